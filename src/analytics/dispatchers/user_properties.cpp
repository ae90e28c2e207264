/*
 * Sets user properties on the given dispatcher according to the concrete type of an event. Apart
 * from battleIndex, the values come from the current player and GameFlags, so they show the state
 * at the time of the call, not when the event was built. Events of other types change nothing.
 */
#include "analytics/dispatchers/user_properties.h"

#include "analytics/analytics_service.h"
#include "analytics/events/battle_events.h"
#include "analytics/events/events.h"
#include "game/game_flags.h"
#include "game/run.h"
#include "platform/math/scalars.h"
#include "player/player.h"

void RefreshUserProperties(IAnalyticsDispatcher& dispatcher, const AnalyticsEvent& analyticsEvent) {
  using namespace Analytics::Events;
  const Vantu::Player& player = Vantu::Game::Player();
  // The dashboards have always had gold as text.
  const auto gold = [&] { dispatcher.SetUserProperty("gold", std::to_string(player.getGold())); };
  const auto redeals = [&] { dispatcher.SetUserProperty("redeals", player.Redeals()); };
  const auto energy = [&] { dispatcher.SetUserProperty("energy", player.Energy()); };

  // The tests use dynamic_cast, so the event must arrive as its original object: a copy made as
  // plain AnalyticsEvent matches no branch.
  if (analyticsEvent.As<PurchasedEvent>()) {
    gold();
  } else if (const auto* won = analyticsEvent.As<BattleWonEvent>()) {
    // An index of 0 is sent as 1, and the largest index stays put instead of overflowing.
    dispatcher.SetUserProperty("battleIndex", Math::SaturatingAdd(won->battleIndex, 1));
    gold();
    redeals();
  } else if (analyticsEvent.As<MapExitEvent>()) {
    gold();
    redeals();
    energy();
    dispatcher.SetUserProperty("developer", GameFlags::Developer());
    dispatcher.SetUserProperty("adsEnabled", GameFlags::AdsEnabled());
  } else if (analyticsEvent.As<RedealEvent>() || analyticsEvent.As<BuyRedealsEvent>()) {
    redeals();
  } else if (analyticsEvent.As<SpentEnergy>()) {
    energy();
    dispatcher.SetUserProperty("spentEnergy", player.stats.lifetime.energySpent);
  } else if (analyticsEvent.As<EarnedEnergy>()) {
    energy();
  }
}
