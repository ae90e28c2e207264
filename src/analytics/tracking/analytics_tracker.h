// Turns what the game announces on the hub into analytics events and user properties. It also batches the
// many redeals of a battle into one "REDEALS" event, sent after the next other event.
#pragma once

#include "core/services/injection.h"
#include "platform/scene/component.h"

// The types below are named here through references and Ref alone, so declaring them is enough.
// Their full definitions are included by the .cpp, which spares those who include this header from
// rebuilding when a signal changes.
class AnalyticsEvent;

namespace Services {
class IAnalytics;
namespace Pricing {
class IPricing;
}
namespace Purchasing {
class IPurchasing;
}
namespace Authentication {
class IAuthenticationService;
}
}  // namespace Services

namespace Authentication {
class IAuthenticationProvider;
}

namespace Signals {
// A new signal needs a declaration here, a handler in the class and an entry in the Subscribe list
// of OnEnable. Without the last, the code still compiles and the handler stays silent.
struct AppInstalled;
struct AppLaunch;
struct PurchaseAttempted;
struct PurchaseFailed;
struct PurchaseEpicFailed;
struct PurchaseApproved;
struct PlayerCompletedTask;
struct PlayerUsedSpecial;
struct PlayerUsedRedeal;
struct PlayerSpentEnergy;
struct PlayerEarnedEnergy;
struct PlayerSpentOnRedeal;
struct PlayerSpentOnSpecial;
struct PlayerSpentGold;
struct PlayerEarnedGold;
struct PlayerBattleBegin;
struct PlayerBattleTeamChanged;
struct PlayerBattleLost;
struct PlayerBattleContinued;
struct PlayerBattleRetried;
struct PlayerBattleQuit;
struct PlayerBattleEnd;
struct PlayerMapEnter;
struct PlayerMapExit;
struct PlayerClaimedGift;
struct PlayerSaleBegin;
struct PlayerPurchasedProductOnSale;
struct ShowRedealTopUpDialog;
struct UserHelpRequestHandled;
struct PrizeWheelPresented;
struct PlayerSpunPrizeWheel;
struct PlayerRatedGame;
struct UserRedecorated;
struct LevelTransitioned;
struct UserLoggedIn;
struct UserSurveyServed;
struct UserSurveyCompleted;
struct UserChangedPlayerName;
}  // namespace Signals

namespace Orvia {

// Works between OnEnable and OnDisable: the handlers are private and are reached through the
// member pointers that OnEnable registers. They use the injected services without checking them,
// so nothing should call them before OnEnable has run.
class AnalyticsTracker final : public Component {
 public:
  // The names of the user properties that it sets.
  static constexpr const char* installSource = "installSource";
  // These texts are the keys under which analytics stores the values. Changing one starts a new
  // property and leaves the values already collected under the old key.
  static constexpr const char* installUrl = "installUrl";
  static constexpr const char* goldSpent = "goldSpent";
  static constexpr const char* goldEarned = "goldEarned";
  static constexpr const char* promoCode = "promoCode";
  static constexpr const char* authMethod = "authMethod";
  // The key differs from the constant's name, so a search in the analytics data has to use "aid".
  static constexpr const char* uniqueId = "aid";
  static constexpr const char* displayName = "displayName";

  // Every delivered event's name goes to the log.
  bool _logEvents = false;

 private:
  // Injects the services, then subscribes to the hub, to the analytics service and, if there is
  // one, to the authentication provider.
  void OnEnable() override;
  void OnDisable() override;

  void OnAppInstalled(const Signals::AppInstalled& signal);
  void OnAppLaunch(const Signals::AppLaunch& signal);
  void OnPurchaseAttempted(const Signals::PurchaseAttempted& signal);
  void OnPurchaseFailed(const Signals::PurchaseFailed& signal);
  void OnPurchaseEpicFailed(const Signals::PurchaseEpicFailed& signal);
  void OnPurchaseApproved(const Signals::PurchaseApproved& signal);
  void OnPlayerCompletedTask(const Signals::PlayerCompletedTask& signal);
  // Adds to the session metrics and the battle stats without tracking an event.
  void OnPlayerUsedSpecial(const Signals::PlayerUsedSpecial& signal);
  // Adds to _batchedRedealCount alone. FlushRedeals sends the sum.
  void OnPlayerUsedRedeal(const Signals::PlayerUsedRedeal& signal);
  void OnPlayerSpentEnergy(const Signals::PlayerSpentEnergy& signal);
  void OnPlayerEarnedEnergy(const Signals::PlayerEarnedEnergy& signal);
  void OnPlayerSpentOnRedeal(const Signals::PlayerSpentOnRedeal& signal);
  void OnPlayerSpentOnSpecial(const Signals::PlayerSpentOnSpecial& signal);
  void OnPlayerSpentGold(const Signals::PlayerSpentGold& signal);
  void OnPlayerEarnedGold(const Signals::PlayerEarnedGold& signal);
  void OnPlayerBattleBegin(const Signals::PlayerBattleBegin& signal);
  void OnPlayerBattleTeamChanged(const Signals::PlayerBattleTeamChanged& signal);
  void OnPlayerBattleLost(const Signals::PlayerBattleLost& signal);
  void OnPlayerBattleContinued(const Signals::PlayerBattleContinued& signal);
  void OnPlayerBattleRetried(const Signals::PlayerBattleRetried& signal);
  void OnPlayerBattleQuit(const Signals::PlayerBattleQuit& signal);
  void OnPlayerBattleEnd(const Signals::PlayerBattleEnd& signal);
  void OnPlayerMapEnter(const Signals::PlayerMapEnter& signal);
  void OnPlayerMapExit(const Signals::PlayerMapExit& signal);
  void OnPlayerClaimedGift(const Signals::PlayerClaimedGift& signal);
  void OnPlayerSaleBegin(const Signals::PlayerSaleBegin& signal);
  void OnPlayerPurchasedProductOnSale(const Signals::PlayerPurchasedProductOnSale& signal);
  void OnShowRedealTopUpDialog(const Signals::ShowRedealTopUpDialog& signal);
  void OnUserHelpRequestHandled(const Signals::UserHelpRequestHandled& signal);
  void OnPrizeWheelPresented(const Signals::PrizeWheelPresented& signal);
  void OnPlayerSpunPrizeWheel(const Signals::PlayerSpunPrizeWheel& signal);
  void OnPlayerRatedGame(const Signals::PlayerRatedGame& signal);
  void OnUserRedecorated(const Signals::UserRedecorated& signal);
  void OnLevelTransitioned(const Signals::LevelTransitioned& signal);
  void OnUserLoggedIn(const Signals::UserLoggedIn& signal);
  void OnUserSurveyServed(const Signals::UserSurveyServed& signal);
  void OnUserSurveyCompleted(const Signals::UserSurveyCompleted& signal);
  void OnUserChangedPlayerName(const Signals::UserChangedPlayerName& signal);

  // Runs for events from any sender, including the RedealsEvent that FlushRedeals tracks from
  // within it, so it has to tell that one apart to end the recursion.
  void OnAnyEventTracked(const AnalyticsEvent& analyticsEvent);
  void OnLinkChanged();
  // Sends the waiting redeals as one event and does nothing when there are none.
  void FlushRedeals();

  // Redeals used since the last flush. OnPlayerUsedRedeal raises it and FlushRedeals returns it to
  // 0.
  int _batchedRedealCount = 0;
  Ref<::Authentication::IAuthenticationProvider> _provider;  // whose Linked and Unlinked it hears

  // The leading :: picks the global namespaces declared above, even if Orvia should gain a nested
  // Services or Authentication of its own.
  Ref<::Services::Pricing::IPricing> _pricing;
  Ref<::Services::IAnalytics> _analytics;
  Ref<::Services::Authentication::IAuthenticationService> _authenticationService;
  Ref<::Services::Purchasing::IPurchasing> _purchasingService;  // held, and not read
  // Lists the fields that InjectServices fills, so a new service has to be added here as well.
  // _provider is left out because OnEnable gets it from _authenticationService.
  INJECTED_SERVICES(_pricing, _analytics, _authenticationService, _purchasingService)
};

}  // namespace Orvia
