// Which wheel a player is shown: the one with what they are short of.
#pragma once

#include "core/services/injection.h"
#include "economy/prize_wheel/prize_wheel_definition_asset.h"
#include "platform/scene/component.h"

class IRemoteConfigService;

namespace Vantu {
class Card;
class Player;
}  // namespace Vantu

namespace PrizeWheel {

bool IsPowerPrizeCandidate(const Vantu::Card& card);

class IPrizeSelector {
 public:
  virtual ~IPrizeSelector() = default;
  virtual Data::PrizeWheelDefinition PickWheel(const Vantu::Player& player) const = 0;
};

class DefaultPrizeWheelPrizeSelector : public Component, public IPrizeSelector {
 public:
  Data::PrizeWheelDefinition PickWheel(const Vantu::Player& player) const override;

  Data::PrizeWheelDefinitionAsset _energyWheel, _redealsWheel, _redealsAndPowersWheel;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ApplyRemoteOverrides();

  // An override stays, even when a later configuration leaves it out.
  Data::PrizeWheelDefinition EnergyWheel, RedealsWheel, RedealsAndPowersWheel;

  Ref<IRemoteConfigService> _remoteConfig;
  INJECTED_SERVICES(_remoteConfig)
};

}  // namespace PrizeWheel
