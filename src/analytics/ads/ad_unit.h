// An ad unit: one advertising slot of the game, whatever the network and the platform.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/device/device_service.h"
#include "platform/base/enum_names.h"

namespace Services::Ads {
BOOST_DEFINE_ENUM_CLASS(AdNetworks, None, Admob, AppLovin)
}

struct AdUnit {
  Services::Ads::AdNetworks network = Services::Ads::AdNetworks::None;
  Services::Devices::Platforms platform = Services::Devices::Platforms::Undefined;
  std::string id;
};

class AdUnitAsset {
 public:
  AdUnitAsset(std::string name, std::vector<AdUnit> ids) : _name(std::move(name)), _ids(std::move(ids)) {}

  const std::string& Name() const { return _name; }
  // The id that applies now: the remote "ads.units.NAME.PLATFORM", else the listed one, else "".
  std::string AdUnitId() const;
  // Units with one id can share a loaded advert.
  bool Equals(const AdUnitAsset* other) const { return other && AdUnitId() == other->AdUnitId(); }

 private:
  std::string _name;
  std::vector<AdUnit> _ids;
};

// Content gets one with Resources::Load<AdUnitAsset>: "Lives", "PrizeWheel", "AdGift" or "Victory".
using AdUnitHandle = std::shared_ptr<const AdUnitAsset>;
