/*
 * Holds the switch for injection and does the untemplated work of ServiceInjector: cutting member
 * names off the macro's list and reporting a missing service.
 */
#include "core/services/injection.h"

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "platform/base/type_name.h"

namespace Framework {
namespace {

bool appIsRunning = true;

}  // namespace

bool IsAppRunning() { return appIsRunning; }

void SetAppRunning(bool running) { appIsRunning = running; }

std::string_view ServiceInjector::TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  // From "_scheduler, _randomService" this removes 11 characters, the name and its comma; the
  // space stays until ReportMissing trims it. The last name has no comma, so min stops at the end.
  names.remove_prefix(std::min(name.size() + 1, names.size()));
  return name;
}

void ServiceInjector::ReportMissing(const std::type_info& serviceType, std::string_view member) const {
  const ChannelLogger logger("Services");
  const std::string message =
      fmt::format(R"(Missing service "{}" in field "{}" of script "{}")", TypeName(serviceType),
                  Extensions::Trim(member), ShortTypeName(_scriptType));
  if (_mode == Injection::Lenient) {
    logger.Warn(message);
    return;
  }
  logger.Error(message);
  throw MissingServiceException(serviceType);
}

}  // namespace Framework
