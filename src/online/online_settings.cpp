/*
 * Reads the shipped JSON file into an OnlineSettings on first use and hands out that same constant
 * object from then on.
 */
#include "online/online_settings.h"

#include "platform/data/record.h"
#include "platform/device/content_folder.h"
#include "platform/scene/resources.h"

BOOST_DESCRIBE_STRUCT(OnlineSettings::Survey, (), (id, url, encodeKey, decodeKey))
BOOST_DESCRIBE_STRUCT(OnlineSettings, (),
                      (titleId, developerEnvironmentId, productionEnvironmentId, appLinkSchemes,
                       smallNotificationIcon, largeNotificationIcon, survey))

namespace {

constexpr const char* kFile = "data/online.json";

OnlineSettings Load() {
  const std::optional<Json> json = ContentFolder::ReadJson(kFile);
  // A missing file is noted, and an empty Json is then converted in its place.
  if (!json) Resources::NoteMissing("data", kFile);
  return FromJson<OnlineSettings>(json.value_or(Json()));
}

}  // namespace

const OnlineSettings& OnlineSettings::Shipped() {
  // Initialised once, on the first call, so a file changed later in the run is not seen.
  static const OnlineSettings settings = Load();
  return settings;
}
