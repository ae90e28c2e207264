/*
 * Works out a unit's id afresh at each call, from the remote configuration first and the listed
 * ids second. Nothing is cached, so a remote change also alters which units compare as equal.
 */
#include "analytics/ads/ad_unit.h"

#include "analytics/ads/ads_service.h"
#include "core/extensions/text.h"
#include "core/services/service.h"
#include "online/remote_config/remote_config_service.h"

namespace {

std::string RemoteText(const std::string& key) {
  const auto config = Framework::Service::Get<IRemoteConfigService>();
  const auto store = config ? config->DataStore() : nullptr;
  return store ? store->Get(key, "") : "";
}

}  // namespace

std::string AdUnitAsset::AdUnitId() const {
  const auto platform = Framework::Service::Get<Services::Devices::IDevice>()->Platform();
  // The unit's name keeps its case and only the platform is lowered: "Lives" asks for
  // "ads.units.Lives." and the lowercase platform.
  auto remote = RemoteText(fmt::format("ads.units.{}.{}", _name, Extensions::ToLower(EnumName(platform))));
  if (!Extensions::IsBlank(remote)) return remote;

  const auto network = Framework::Service::Get<Services::Ads::IAdsService>()->Mediator();
  // Network and platform must both match, and the first match wins.
  const auto listed = std::ranges::find_if(
      _ids, [&](const AdUnit& unit) { return unit.network == network && unit.platform == platform; });
  return listed != _ids.end() ? listed->id : "";
}
