/*
 * Chooses one of three wheels by what the player lacks. The definitions are copied from the
 * component's assets on waking, and remote configuration may then replace them in place, matched
 * by id, so PickWheel hands out whichever version is current.
 */
#include "economy/prize_wheel/prize_selector.h"

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "online/remote_config/remote_config_service.h"
#include "player/player.h"
#include "team/card.h"

namespace PrizeWheel {

namespace {

const Framework::ChannelLogger logger("PrizeWheel");

void Override(Data::PrizeWheelDefinition& wheel, const Data::PrizeWheelDefinitionCollection& overrides) {
  const auto match =
      std::ranges::find_if(overrides.definitions, [&](const Data::PrizeWheelDefinition& other) {
        return Extensions::EqualsIgnoringCase(other.id, wheel.id);
      });
  if (match == overrides.definitions.end()) return;

  // An override replaces the whole definition, not single fields. One that fails validation leaves
  // the wheel as it was.
  if (Data::PrizeWheelDefinition::Validate(*match)) {
    wheel = *match;
  } else {
    logger.Warn("Invalid prize wheel override {}", wheel.id);
  }
}

}  // namespace

bool IsPowerPrizeCandidate(const Vantu::Card& card) { return !card.stats.hasPowerCharged(); }

Data::PrizeWheelDefinition DefaultPrizeWheelPrizeSelector::PickWheel(const Vantu::Player& player) const {
  // Energy comes first: a player with none gets this wheel even when a card also lacks its power.
  if (player.Energy() == 0) return EnergyWheel;
  return player.FindUnlockedCard(IsPowerPrizeCandidate) ? RedealsAndPowersWheel : RedealsWheel;
}

void DefaultPrizeWheelPrizeSelector::OnWake() {
  Framework::InjectServices(this);
  EnergyWheel = _energyWheel.Definition();
  RedealsWheel = _redealsWheel.Definition();
  RedealsAndPowersWheel = _redealsAndPowersWheel.Definition();
}

void DefaultPrizeWheelPrizeSelector::OnEnable() {
  _remoteConfig->Subscribe({this, &DefaultPrizeWheelPrizeSelector::ApplyRemoteOverrides});
}

void DefaultPrizeWheelPrizeSelector::OnDisable() {
  if (_remoteConfig)
    _remoteConfig->Unsubscribe({this, &DefaultPrizeWheelPrizeSelector::ApplyRemoteOverrides});
}

void DefaultPrizeWheelPrizeSelector::ApplyRemoteOverrides() {
  Data::PrizeWheelDefinitionCollection overrides;
  if (!_remoteConfig->TryGetAndParseAs("prizeWheel.definitions", overrides)) return;
  // Each wheel looks for its own id, so one configuration may replace one, two or all three.
  for (auto* wheel : {&EnergyWheel, &RedealsWheel, &RedealsAndPowersWheel}) Override(*wheel, overrides);
}

}  // namespace PrizeWheel
