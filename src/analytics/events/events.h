// The catalogue of analytics events (those of a battle are in battle_events.h). Dashboards are built on
// these names and keys, misspellings included: change none of them.
#pragma once

#include <memory>

#include "analytics/events/analytics_event.h"
#include "messaging/records/energy_usages.h"
#include "messaging/records/reward_contents.h"
#include "player/session_stats.h"

// Declared only: a shared_ptr to an incomplete type is enough here. The full type is needed where
// the object is made, in PurchasedEvent's constructor.
struct StoreProduct;

namespace SocialMedia {
// An enum class with no stated base is an int, so it can be passed by value without its list of
// values.
enum class Platforms;
}

namespace Analytics::Events {

// ---- With no parameters of their own

inline AnalyticsEvent PushNotifyAccepted("PUSH_NOTIFICATIONS_ACCEPTED");
// These are single inline objects shared by the whole program, and not const: a parameter added to
// one stays for later sends, so copy it first. Being plain AnalyticsEvents, they are told apart by
// eventName and not by As.
inline AnalyticsEvent PushNotifyDeclined("PUSH_NOTIFICATIONS_DECLINED");
inline AnalyticsEvent ShopOpen("SHOP_OPEN");
inline AnalyticsEvent BattleRetry("BATTLE_RETRY");
inline AnalyticsEvent RedealShopShow("REDEAL_SHOP_SHOW");
inline AnalyticsEvent ActiveUser("ACTIVE_USER");
inline AnalyticsEvent LaunchGame("LAUNCH_GAME");
inline AnalyticsEvent PlayGame("PLAY_GAME");
inline AnalyticsEvent SupportRequested("SUPPORT_REQUESTED");
inline AnalyticsEvent EngagedAd("AD_ENGAGED");

// ---- Installing and the app

struct AppInstalled : AnalyticsEvent {
  AppInstalled(const std::string& source, const std::string& url,
               const std::optional<std::string>& promoCode);
};

struct LevelTransition : AnalyticsEvent {
  LevelTransition(const std::string& toScene, float duration);
};

struct LowMemoryWarning : AnalyticsEvent {
  LowMemoryWarning(std::int64_t allocated, std::int64_t reserved);
};

struct Onboarding : AnalyticsEvent {
  Onboarding(const std::string& phase, int index, const std::string& step);
};

struct PotentialBug : AnalyticsEvent {
  // Leaving out miscData gives the empty string, for which no misc key is sent.
  explicit PotentialBug(const std::string& bugId, const std::string& miscData = {});
};

struct ChangeUsernameShow : AnalyticsEvent {
  // A static id lets code name the event without building one.
  static constexpr std::string_view id = "USERNAME_SHOW";
  explicit ChangeUsernameShow(const std::string& intent);
};

struct UserVisitedSocialMediaPlatform : AnalyticsEvent {
  explicit UserVisitedSocialMediaPlatform(SocialMedia::Platforms platform);
};

struct RateUsShow : AnalyticsEvent {
  static constexpr std::string_view id = "RATE_US_SHOW";
  // Adds no parameters, but has its own type, so As can recognise it, unlike the ready-made
  // objects above.
  RateUsShow();
};

struct UserRatedApp : AnalyticsEvent {
  explicit UserRatedApp(int score);
};

struct SurveyShow : AnalyticsEvent {
  explicit SurveyShow(const std::string& id);
};

struct SurveyBegin : AnalyticsEvent {
  explicit SurveyBegin(const std::string& id);
};

struct SurveyEnd : AnalyticsEvent {
  SurveyEnd(const std::string& id, const RewardContents& rewardContents);
};

// ---- The map

struct TaskCompleteEvent : AnalyticsEvent {
  TaskCompleteEvent(const std::string& taskName, int choiceIndex, const std::string& choiceId,
                    int choiceCost);
};

struct Redecorated : AnalyticsEvent {
  static constexpr std::string_view id = "REDECORATE";
  // The pairs run old, new for the index and again for the id; swapped arguments of one type still
  // compile.
  Redecorated(const std::string& taskId, int oldBuildingIndex, int newBuildingIndex,
              const std::string& oldBuildingId, const std::string& newBuildingId);
};

struct CreatureUpgradeEvent : AnalyticsEvent {
  CreatureUpgradeEvent(const std::string& creature, int level);
};

struct MapExitEvent : AnalyticsEvent {
  // The type matters here: RefreshUserProperties finds it by As and then updates gold, redeals and
  // energy, and the developer and ad flags, which no other event refreshes.
  explicit MapExitEvent(const SessionStats::MapStats& stats);
};

// ---- Gold, energy, redeals and prizes

// Muted.
struct SpentEnergy : AnalyticsEvent {
  // The spentEnergy user property is the player's lifetime total, not this amount.
  SpentEnergy(int amount, Vantu::EnergyUsages reason);
};

// Muted.
struct EarnedEnergy : AnalyticsEvent {
  explicit EarnedEnergy(int amount);
};

struct EnergyShopShow : AnalyticsEvent {
  static constexpr std::string_view id = "ENERGY_SHOP_SHOW";
  explicit EnergyShopShow(bool forced);
};

struct LivesRefillEvent : AnalyticsEvent {
  explicit LivesRefillEvent(int goldCost);
};

struct RedealEvent : AnalyticsEvent {
  RedealEvent(int tally, int payTier);
};

struct RedealsEvent : AnalyticsEvent {
  explicit RedealsEvent(int quantity);
};

struct BuyRedealsEvent : AnalyticsEvent {
  // Three ints in a row: the compiler will not catch a tier passed as a quantity.
  BuyRedealsEvent(int payTier, int quantity, int costGold);
};

struct BuySpecialPowerEvent : AnalyticsEvent {
  BuySpecialPowerEvent(const std::string& creatureName, int costGold);
};

struct ChestOpenEvent : AnalyticsEvent {
  explicit ChestOpenEvent(const std::string& chestType);
};

struct ChestForceOpenEvent : AnalyticsEvent {
  ChestForceOpenEvent(const std::string& chestType, int goldCost);
};

struct ChestUnlockEvent : AnalyticsEvent {
  explicit ChestUnlockEvent(const std::string& chestType);
};

struct ClaimedGiftEvent : AnalyticsEvent {
  ClaimedGiftEvent(int gold, int redeals);
};

struct PrizeWheelOpened : AnalyticsEvent {
  // The event name says SHOW where the type says Opened; the back ends get the name.
  static constexpr std::string_view id = "PRIZE_WHEEL_SHOW";
  explicit PrizeWheelOpened(const std::string& context);
};

struct PrizeWheelUsed : AnalyticsEvent {
  static constexpr std::string_view id = "PRIZE_WHEEL_USED";
  // The winning reward goes out as category and quantity, and definitionId as id.
  PrizeWheelUsed(const std::string& definitionId, const std::string& winningRewardType,
                 int winningRewardAmount, int gold, int redeals, int energy, int creaturesCount,
                 const std::string& context);
};

// ---- The shop and adverts

struct IapShow : AnalyticsEvent {
  static constexpr std::string_view id = "IAP_SHOW";
  explicit IapShow(const std::string& intent);
};

struct ShopCloseEvent : AnalyticsEvent {
  explicit ShopCloseEvent(std::int64_t secondsEpoch);
};

struct AttemptPurchaseEvent : AnalyticsEvent {
  AttemptPurchaseEvent(const std::string& productId, float engagementSecsAcc);
};

struct PurchaseFailedEvent : AnalyticsEvent {
  explicit PurchaseFailedEvent(const std::string& productId);
};

struct PurchaseEpicFailedEvent : AnalyticsEvent {
  explicit PurchaseEpicFailedEvent(const std::string& productId);
};

struct SaleBegin : AnalyticsEvent {
  explicit SaleBegin(const std::string& saleId);
};

struct SaleBuy : AnalyticsEvent {
  SaleBuy(const std::string& saleId, const std::string& itemId, std::int64_t remainingMinutes, int occurence);
};

struct AdServed : AnalyticsEvent {
  // Leave networkName out when there is none, and do not pass an empty string: that counts as
  // present and sends an empty network.
  AdServed(const std::string& placementId, const std::string& adType, const std::string& context,
           const std::optional<std::string>& networkName = {});
};

struct WatchedAd : AnalyticsEvent {
  // AdServed has placementId ahead of these strings, so a call changed from one event to the other
  // can compile with its arguments shifted.
  WatchedAd(const std::string& adType, const std::string& context,
            const std::optional<std::string>& networkName = {});
};

struct PurchasedEvent : AnalyticsEvent {
  // Unlike networkName in the ad events, store has no default; pass std::nullopt for none.
  PurchasedEvent(const StoreProduct& product, int pricingTier, float dollarGrossPrice, float dollarNetPrice,
                 const std::optional<std::string>& store);

  // Set by the constructor to a new object, so it is not null in a fresh event; copies of the
  // event share the one const product.
  std::shared_ptr<const StoreProduct> product;
  // The tier and the prices are also parameters, copied in the constructor. Changing a field later
  // does not change the parameter.
  int pricingTier;
  float dollarGrossPrice;
  float dollarNetPrice;
};

}  // namespace Analytics::Events
