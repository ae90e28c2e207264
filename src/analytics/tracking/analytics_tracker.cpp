/*
 * Listens to hub signals while enabled and turns them into analytics events, user properties or
 * counters. Most handlers pass the signal's fields straight to an event factory, and the battle
 * handlers add live state read from the player, the board and the level area. Specials, continues
 * and redeals are also counted here: the first two in the player's battle stats, which later
 * battle events carry, and redeals in a private counter. That counter is emptied by
 * OnAnyEventTracked, which hears the service's events, including those this class did not send.
 */
#include "analytics/tracking/analytics_tracker.h"

#include <algorithm>

#include "analytics/analytics_service.h"
#include "analytics/events/battle_events.h"
#include "analytics/events/events.h"
#include "analytics/purchase_receipt_parser.h"
#include "battle/sequence/quest.h"
#include "board/game_board.h"
#include "core/logging/channel_logger.h"
#include "economy/gifts/player_gift_chest.h"
#include "economy/pricing/pricing_service.h"
#include "economy/pricing/pricing_tiers_asset.h"
#include "economy/sales/sale_signals.h"
#include "economy/store/purchasing.h"
#include "game/config/game_config.h"
#include "game/config/prize_wheel_definition.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/areas/level_area.h"
#include "map/areas/level_area_controller.h"
#include "messaging/hub.h"
#include "messaging/signals/app.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/map.h"
#include "messaging/signals/online.h"
#include "online/account/authentication_provider.h"
#include "online/account/authentication_service.h"
#include "platform/math/scalars.h"
#include "platform/services/store.h"
#include "player/player.h"
#include "team/card.h"

namespace Orvia {
namespace {

namespace Events = Analytics::Events;
using Vantu::Game::Player;

const Framework::ChannelLogger logger("Analytics");

// Returns a reference, so the handlers that increment through it change the player's own record
// and not a copy.
BattleStats& BattleStatsNow() { return Player().stats.currentBattle; }

// Reads 0 when there is no board, which an event cannot tell from a real luck of 0.
int Luck() {
  const auto board = Vantu::Game::Board();
  return board ? board->playerLuckAsPercentage() : 0;
}

// Gives -1 when there is no controller or no level area, so that 0 can still mean that the enemies
// have no health left.
int RemainingEnemyHealth() {
  const auto areas = Vantu::LevelAreaController::instance;
  const auto area = areas ? areas->LevelArea() : nullptr;
  return area ? area->CalcRemainingEnemyHealth() : -1;
}

// A battle without a quest reports a start health of 0.
int StartHealth(const Ref<Vantu::Quest>& quest) { return quest ? quest->health : 0; }

}  // namespace

void AnalyticsTracker::OnEnable() {
  // Must come first, because the lines below already use _analytics and _authenticationService.
  Framework::InjectServices(this);
  // The list names no signals: each handler's parameter type ties it to its own. A handler that is
  // declared but left out here is not called by the hub.
  Hub::Subscribe(this, &AnalyticsTracker::OnAppInstalled, &AnalyticsTracker::OnAppLaunch,
                 &AnalyticsTracker::OnPurchaseAttempted, &AnalyticsTracker::OnPurchaseFailed,
                 &AnalyticsTracker::OnPurchaseEpicFailed, &AnalyticsTracker::OnPurchaseApproved,
                 &AnalyticsTracker::OnPlayerCompletedTask, &AnalyticsTracker::OnPlayerUsedSpecial,
                 &AnalyticsTracker::OnPlayerUsedRedeal, &AnalyticsTracker::OnPlayerSpentEnergy,
                 &AnalyticsTracker::OnPlayerEarnedEnergy, &AnalyticsTracker::OnPlayerSpentOnRedeal,
                 &AnalyticsTracker::OnPlayerSpentOnSpecial, &AnalyticsTracker::OnPlayerSpentGold,
                 &AnalyticsTracker::OnPlayerEarnedGold, &AnalyticsTracker::OnPlayerBattleBegin,
                 &AnalyticsTracker::OnPlayerBattleTeamChanged, &AnalyticsTracker::OnPlayerBattleLost,
                 &AnalyticsTracker::OnPlayerBattleContinued, &AnalyticsTracker::OnPlayerBattleRetried,
                 &AnalyticsTracker::OnPlayerBattleQuit, &AnalyticsTracker::OnPlayerBattleEnd,
                 &AnalyticsTracker::OnPlayerMapEnter, &AnalyticsTracker::OnPlayerMapExit,
                 &AnalyticsTracker::OnPlayerClaimedGift, &AnalyticsTracker::OnPlayerSaleBegin,
                 &AnalyticsTracker::OnPlayerPurchasedProductOnSale,
                 &AnalyticsTracker::OnShowRedealTopUpDialog, &AnalyticsTracker::OnUserHelpRequestHandled,
                 &AnalyticsTracker::OnPrizeWheelPresented, &AnalyticsTracker::OnPlayerSpunPrizeWheel,
                 &AnalyticsTracker::OnPlayerRatedGame, &AnalyticsTracker::OnUserRedecorated,
                 &AnalyticsTracker::OnLevelTransitioned, &AnalyticsTracker::OnUserLoggedIn,
                 &AnalyticsTracker::OnUserSurveyServed, &AnalyticsTracker::OnUserSurveyCompleted,
                 &AnalyticsTracker::OnUserChangedPlayerName);
  // Hears the service itself rather than the hub, so events tracked elsewhere can also trigger the
  // flush of batched redeals.
  _analytics->AnyEventTracked += {this, &AnalyticsTracker::OnAnyEventTracked};
  // Kept in a field so that OnDisable unsubscribes from this same object, even if the service
  // would hand out another provider by then. There may be none, and then link changes go unheard.
  _provider = _authenticationService->Provider();
  if (_provider) {
    _provider->Linked += {this, &AnalyticsTracker::OnLinkChanged};
    _provider->Unlinked += {this, &AnalyticsTracker::OnLinkChanged};
  }
}

// Undoes each subscription of OnEnable, so that a later enable does not leave a handler registered
// twice and its events counted double.
void AnalyticsTracker::OnDisable() {
  Hub::UnsubscribeAll(this);
  if (_analytics) _analytics->AnyEventTracked -= {this, &AnalyticsTracker::OnAnyEventTracked};
  if (_provider) {
    _provider->Linked -= {this, &AnalyticsTracker::OnLinkChanged};
    _provider->Unlinked -= {this, &AnalyticsTracker::OnLinkChanged};
  }
  // Dropped after the unsubscribing, which still needs it. OnEnable asks for the provider afresh.
  _provider = nullptr;
}

void AnalyticsTracker::OnAppInstalled(const Signals::AppInstalled& signal) {
  // An empty code becomes an absent one here, once, so that the property and the event agree on
  // it.
  const std::optional<std::string> code =
      signal.promoCode.empty() ? std::nullopt : std::optional<std::string>(signal.promoCode);
  _analytics->SetUserProperty(installSource, signal.source);
  _analytics->SetUserProperty(installUrl, signal.url);
  _analytics->SetUserProperty(promoCode, code);  // "null" when there is none
  _analytics->TrackEvent(Events::AppInstalled(signal.source, signal.url, code));
}

void AnalyticsTracker::OnAppLaunch(const Signals::AppLaunch&) { _analytics->TrackEvent(Events::LaunchGame); }

// The engagement time is read at the moment of the attempt, so it covers the stretch since the
// previous purchase and not since this one.
void AnalyticsTracker::OnPurchaseAttempted(const Signals::PurchaseAttempted& signal) {
  _analytics->TrackEvent(
      Events::AttemptPurchaseEvent(signal.productId, Player().stats.IapAccumEngagementSecsSincePurchase()));
}

void AnalyticsTracker::OnPurchaseFailed(const Signals::PurchaseFailed& signal) {
  _analytics->TrackEvent(Events::PurchaseFailedEvent(signal.productId));
}

void AnalyticsTracker::OnPurchaseEpicFailed(const Signals::PurchaseEpicFailed& signal) {
  _analytics->TrackEvent(Events::PurchaseEpicFailedEvent(signal.productId));
}

// The gross is the dollar price of the item's tier, looked up in the pricing table, and not an
// amount taken from the product. The net follows from that gross, the product's currency code and
// the store named in the receipt.
void AnalyticsTracker::OnPurchaseApproved(const Signals::PurchaseApproved& signal) {
  const StoreProduct& product = signal.Product;
  const auto& items = Vantu::Game::Config().Data().shop.items;
  const auto item =
      std::ranges::find(items, product.definition.id, [](const auto& entry) { return entry.id; });
  // A product that the shop's config does not list is priced and reported as tier 0. If two items
  // share an id, the first one decides.
  const int tier = item == items.end() ? 0 : item->pricingTier;
  const auto gross = static_cast<float>(_pricing->DollarPricing()[tier].price);
  std::optional<std::string> store;
  // The result can be ignored, since the call sets store either way: to a name, to "unknown", or
  // to nothing when the text is no receipt.
  PurchaseReceiptParser::TryParseStore(product.receipt, store);
  // An absent store goes to the tax step as an empty string, while the event below still receives
  // it as absent.
  const float net = _pricing->DeductTaxes(gross, product.currencyCode, store.value_or(""));
  _analytics->TrackEvent(Events::PurchasedEvent(product, tier, gross, net, store));
}

void AnalyticsTracker::OnPlayerCompletedTask(const Signals::PlayerCompletedTask& signal) {
  _analytics->TrackEvent(
      Events::TaskCompleteEvent(signal.taskName, signal.choiceIndex, signal.choiceId, signal.choiceCost));
}

// Sends no event of its own. The count reaches analytics with the battle events that are given
// BattleStatsNow().
void AnalyticsTracker::OnPlayerUsedSpecial(const Signals::PlayerUsedSpecial&) {
  Vantu::Game::metrics.session.Increment("specialsUsed");
  // Saturating, so a full counter stays at its maximum instead of wrapping round to a small
  // number.
  BattleStatsNow().specials = Math::SaturatingAdd(BattleStatsNow().specials, 1);
}

// Counts and sends nothing. Three redeals followed by an energy event go out as that event and
// then one RedealsEvent(3).
void AnalyticsTracker::OnPlayerUsedRedeal(const Signals::PlayerUsedRedeal&) { ++_batchedRedealCount; }

void AnalyticsTracker::OnPlayerSpentEnergy(const Signals::PlayerSpentEnergy& signal) {
  _analytics->TrackEvent(Events::SpentEnergy(signal.amount, signal.context));
}

void AnalyticsTracker::OnPlayerEarnedEnergy(const Signals::PlayerEarnedEnergy& signal) {
  _analytics->TrackEvent(Events::EarnedEnergy(signal.amount));
}

void AnalyticsTracker::OnPlayerSpentOnRedeal(const Signals::PlayerSpentOnRedeal& signal) {
  _analytics->TrackEvent(Events::BuyRedealsEvent(signal.spendingTier, signal.quantity, signal.costGold));
}

void AnalyticsTracker::OnPlayerSpentOnSpecial(const Signals::PlayerSpentOnSpecial& signal) {
  _analytics->TrackEvent(Events::BuySpecialPowerEvent(signal.creatureName, signal.costGold));
}

// Overwrites the property with the lifetime total instead of adding this spend to it, so a
// repeated signal does no harm. The value is the total as it stands when the signal arrives.
void AnalyticsTracker::OnPlayerSpentGold(const Signals::PlayerSpentGold&) {
  _analytics->SetUserProperty(goldSpent, Player().stats.lifetime.goldSpent);
}

void AnalyticsTracker::OnPlayerEarnedGold(const Signals::PlayerEarnedGold&) {
  _analytics->SetUserProperty(goldEarned, Player().stats.lifetime.goldEarned);
}

void AnalyticsTracker::OnPlayerBattleBegin(const Signals::PlayerBattleBegin& signal) {
  // Slots start at 0 and keep it where the team is shorter than four or has an empty place. A team
  // of two cards fills slots 0 and 1 and leaves 2 and 3 at 0.
  std::array<std::uint8_t, 4> shards{};
  // Bounded by the smaller of both sizes, so a team of more than four does not write past the
  // array.
  for (std::size_t i = 0; i < std::min(signal.team.size(), shards.size()); ++i) {
    if (signal.team[i]) shards[i] = static_cast<std::uint8_t>(signal.team[i]->Stats().powerShardsCollected);
  }
  _analytics->TrackEvent(Events::BattleBegin(signal.team, shards, BattleStatsNow()));
}

void AnalyticsTracker::OnPlayerBattleTeamChanged(const Signals::PlayerBattleTeamChanged& signal) {
  _analytics->TrackEvent(Events::BattleTeamChanged(signal.team));
}

void AnalyticsTracker::OnPlayerBattleLost(const Signals::PlayerBattleLost& signal) {
  // The loss, continue, quit and win events take health, luck and stats in different orders.
  // Remaining health and luck are both int, so swapping them would compile and quietly mix up the
  // figures.
  _analytics->TrackEvent(Events::BattleLostEvent(RemainingEnemyHealth(), BattleStatsNow(), Luck(),
                                                 StartHealth(signal.quest), Player().health));
}

void AnalyticsTracker::OnPlayerBattleContinued(const Signals::PlayerBattleContinued& signal) {
  Vantu::Game::metrics.session.Increment("continuesUsed");
  // A continue counts for the whole battle and for the current attempt. The list holds pointers so
  // that the loop changes both stored records and not copies.
  for (BattleStats* stats : {&BattleStatsNow(), &Player().stats.currentBattleAttempt}) {
    stats->continues = Math::SaturatingAdd(stats->continues, 1);
  }
  _analytics->TrackEvent(Events::BattleContinueEvent(RemainingEnemyHealth(), Luck(), signal.GoldSpent,
                                                     StartHealth(signal.quest), Player().health));
}

void AnalyticsTracker::OnPlayerBattleRetried(const Signals::PlayerBattleRetried&) {
  Vantu::Game::metrics.session.Increment("attemptsUsed");
  _analytics->TrackEvent(Events::BattleRetry);
}

void AnalyticsTracker::OnPlayerBattleQuit(const Signals::PlayerBattleQuit& signal) {
  _analytics->TrackEvent(Events::BattleQuit(BattleStatsNow(), Luck(), RemainingEnemyHealth(),
                                            StartHealth(signal.quest), Player().health));
}

void AnalyticsTracker::OnPlayerBattleEnd(const Signals::PlayerBattleEnd& signal) {
  // Losses and quits have handlers of their own, so an end that was not won is skipped here.
  if (!signal.won) return;
  _analytics->TrackEvent(Events::BattleWonEvent(BattleStatsNow(), Luck(), signal.battleIndex,
                                                StartHealth(signal.quest), Player().health));
}

void AnalyticsTracker::OnPlayerMapEnter(const Signals::PlayerMapEnter&) {}

void AnalyticsTracker::OnPlayerMapExit(const Signals::PlayerMapExit&) {
  _analytics->TrackEvent(Events::MapExitEvent(Player().session.stats.map));
}

void AnalyticsTracker::OnPlayerClaimedGift(const Signals::PlayerClaimedGift& signal) {
  _analytics->TrackEvent(Events::ClaimedGiftEvent(signal.gift.gold, signal.gift.redeals));
}

void AnalyticsTracker::OnPlayerSaleBegin(const Signals::PlayerSaleBegin& signal) {
  _analytics->TrackEvent(Events::SaleBegin(signal.saleEvent.saleId));
}

void AnalyticsTracker::OnPlayerPurchasedProductOnSale(const Signals::PlayerPurchasedProductOnSale& signal) {
  const auto& purchases = Player().purchases.salesPurchases;
  // Counts the stored purchases with this sale's id: with stored ids a, b, a and a signal for a,
  // the result is 2. It reads the list as it is when the signal arrives, so the number depends on
  // whether this purchase has been stored by then.
  const auto occurence = static_cast<int>(std::ranges::count(
      purchases, signal.saleId, [](const SalePurchase& purchase) { return purchase.saleId; }));
  _analytics->TrackEvent(Events::SaleBuy(signal.saleId, signal.product.definition.id,
                                         signal.remainingTimeSeconds / 60, occurence));
}

void AnalyticsTracker::OnShowRedealTopUpDialog(const Signals::ShowRedealTopUpDialog&) {
  _analytics->TrackEvent(Events::RedealShopShow);
}

void AnalyticsTracker::OnUserHelpRequestHandled(const Signals::UserHelpRequestHandled&) {
  _analytics->TrackEvent(Events::SupportRequested);
}

void AnalyticsTracker::OnPrizeWheelPresented(const Signals::PrizeWheelPresented& signal) {
  _analytics->TrackEvent(Events::PrizeWheelOpened(signal.context));
}

void AnalyticsTracker::OnPlayerSpunPrizeWheel(const Signals::PlayerSpunPrizeWheel& signal) {
  // The event carries both the winning entry, with its type and amount, and the prizes given,
  // which are totalled by kind.
  const auto& winner = signal.definition.composition.at(signal.winningIndex);
  const auto& prizes = signal.prizes;
  _analytics->TrackEvent(Events::PrizeWheelUsed(signal.definition.id, winner.type, winner.amount, prizes.gold,
                                                prizes.redeals, prizes.energy,
                                                static_cast<int>(prizes.creatures.size()), signal.context));
}

void AnalyticsTracker::OnPlayerRatedGame(const Signals::PlayerRatedGame& signal) {
  _analytics->SetUserProperty("starRating", signal.rating);
  _analytics->TrackEvent(Events::UserRatedApp(signal.rating));
}

void AnalyticsTracker::OnUserRedecorated(const Signals::UserRedecorated& signal) {
  _analytics->TrackEvent(Events::Redecorated(signal.taskId, signal.oldBuildingIndex, signal.newBuildingIndex,
                                             signal.oldBuildingId, signal.newBuildingId));
}

void AnalyticsTracker::OnLevelTransitioned(const Signals::LevelTransitioned& signal) {
  _analytics->TrackEvent(Events::LevelTransition(signal.to, signal.duration));
}

// Sets properties and sends no event. The display name comes from the player, not from the signal,
// and OnUserChangedPlayerName keeps it current afterwards.
void AnalyticsTracker::OnUserLoggedIn(const Signals::UserLoggedIn& signal) {
  _analytics->SetUserProperty(authMethod, signal.authMethod);
  _analytics->SetUserProperty(uniqueId, signal.uniqueId);
  _analytics->SetUserProperty(displayName, Player().DisplayName());
}

void AnalyticsTracker::OnUserSurveyServed(const Signals::UserSurveyServed& signal) {
  _analytics->TrackEvent(Events::SurveyBegin(signal.surveyId));
}

void AnalyticsTracker::OnUserSurveyCompleted(const Signals::UserSurveyCompleted& signal) {
  _analytics->TrackEvent(Events::SurveyEnd(signal.surveyId, signal.rewardContents));
}

void AnalyticsTracker::OnUserChangedPlayerName(const Signals::UserChangedPlayerName& signal) {
  _analytics->SetUserProperty(displayName, signal.playerName);
}

void AnalyticsTracker::OnAnyEventTracked(const AnalyticsEvent& analyticsEvent) {
  if (_logEvents) logger.Info("{}", analyticsEvent.eventName);
  // A redeals event must not flush again, since it is the flush. Any other event has already been
  // tracked at this point, so the batch follows it.
  if (!analyticsEvent.As<Events::RedealsEvent>()) FlushRedeals();
}

// Takes no argument and asks the provider for its present method, so one handler serves both
// linking and unlinking.
void AnalyticsTracker::OnLinkChanged() {
  if (_provider) _analytics->SetUserProperty(authMethod, _provider->AuthMethod());
}

void AnalyticsTracker::FlushRedeals() {
  // With nothing waiting there is no event, so a RedealsEvent never reports 0.
  if (_batchedRedealCount == 0) return;
  // Zeroed before tracking, because TrackEvent can lead back into OnAnyEventTracked. The batch is
  // then already taken and cannot be sent twice.
  const int count = std::exchange(_batchedRedealCount, 0);
  _analytics->TrackEvent(Events::RedealsEvent(count));
}

}  // namespace Orvia
