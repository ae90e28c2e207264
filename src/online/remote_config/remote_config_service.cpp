/*
 * Holds the parts of TryGetAndParseAs that do not depend on the record type: finding the text and
 * reporting text that fails to parse.
 */
#include "online/remote_config/remote_config_service.h"

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "platform/base/log.h"

std::optional<std::string> IRemoteConfigService::FindText(std::string_view key) const {
  const auto store = DataStore();
  std::string text;
  // The store can still be null, so it is tested first. Blank text counts as absent and is not
  // reported.
  if (!store || !store->TryGet(key, text) || Extensions::IsBlank(text)) return std::nullopt;
  return text;
}

void IRemoteConfigService::ReportUnreadable(std::string_view key, const std::type_info& type,
                                            const std::string& error) {
  Framework::ChannelLogger("Remote Config")
      .Warn("Suppressing exception when parsing json key:'{}' as '{}'", key, TypeName(type));
  // The exception is built only to be logged, not thrown.
  Log::Exception(std::invalid_argument("JSON parse error: " + error));
}
