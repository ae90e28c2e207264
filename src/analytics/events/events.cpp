/*
 * Fills in the names and parameters of the events outside battles. The constructors pass a name to
 * AnalyticsEvent and add their arguments, whose C++ type decides the list they land in: integers,
 * reals, or texts and flags. Parameters are copies of what was passed, so later changes in the
 * game do not reach an event. The two energy events also mute themselves, and a purchase keeps its
 * product and prices as fields.
 */
#include "analytics/events/events.h"

#include "online/social/platforms.h"
#include "platform/services/store.h"

namespace Analytics::Events {

AppInstalled::AppInstalled(const std::string& source, const std::string& url,
                           const std::optional<std::string>& promoCode)
    : AnalyticsEvent("APP_INSTALL") {
  AddParameter("source", source);
  AddParameter("url", url);
  // A missing code is sent as "NA", so the key is present either way.
  AddParameter("promoCode", promoCode.value_or("NA"));
}

LevelTransition::LevelTransition(const std::string& toScene, float duration)
    : AnalyticsEvent("LEVEL_TRANSITION") {
  AddParameter("to", toScene);
  // The float is widened to double, so its rounding shows in text form: 0.1f comes out as
  // 0.100000001490116.
  AddParameter("duration", duration);
}

LowMemoryWarning::LowMemoryWarning(std::int64_t allocated, std::int64_t reserved)
    : AnalyticsEvent("PERF_LOW_MEMORY") {
  AddParameter("memoryAllocated", allocated);
  AddParameter("memoryReserved", reserved);
}

Onboarding::Onboarding(const std::string& phase, int index, const std::string& step)
    : AnalyticsEvent("ONBOARDING") {
  AddParameter("phase", phase);
  AddParameter("index", index);
  AddParameter("step", step);
}

PotentialBug::PotentialBug(const std::string& bugId, const std::string& miscData)
    : AnalyticsEvent("POTENTIAL_BUG") {
  AddParameter("bugId", bugId);
  // Empty data adds no key at all, rather than an empty text.
  if (!miscData.empty()) AddParameter("misc", miscData);
}

// Here id is the static member, not an argument; being static, it can be read before the base is
// built.
ChangeUsernameShow::ChangeUsernameShow(const std::string& intent) : AnalyticsEvent(id) {
  AddParameter("intent", intent);
}

UserVisitedSocialMediaPlatform::UserVisitedSocialMediaPlatform(SocialMedia::Platforms platform)
    : AnalyticsEvent("VISIT_SOCIAL_MEDIA") {
  // The enum goes by its name, not its number, so reordering the values does not change what is
  // sent.
  AddParameter("platform", EnumName(platform));
}

RateUsShow::RateUsShow() : AnalyticsEvent(id) {}

UserRatedApp::UserRatedApp(int score) : AnalyticsEvent("RATE_APP") { AddParameter("score", score); }

// In the survey events id is the argument, and the event name is a literal.
SurveyShow::SurveyShow(const std::string& id) : AnalyticsEvent("SURVEY_SHOW") { AddParameter("id", id); }

SurveyBegin::SurveyBegin(const std::string& id) : AnalyticsEvent("SURVEY_BEGIN") { AddParameter("id", id); }

SurveyEnd::SurveyEnd(const std::string& id, const RewardContents& rewardContents)
    : AnalyticsEvent("SURVEY_END") {
  AddParameter("id", id);
  // Rewards of 0 are sent as well, so these three keys are there in each SURVEY_END.
  AddParameter("gold", rewardContents.gold);
  AddParameter("lives", rewardContents.lives);
  AddParameter("redeals", rewardContents.redeals);
}

TaskCompleteEvent::TaskCompleteEvent(const std::string& taskName, int choiceIndex,
                                     const std::string& choiceId, int choiceCost)
    : AnalyticsEvent("TASK_COMPLETE") {
  AddParameter("taskName", taskName);
  AddParameter("choiceIndex", choiceIndex);
  AddParameter("choiceId", choiceId);
  // The cost goes under goldCost, the key that LIVES_REFILL and BUY_REDEAL use too.
  AddParameter("goldCost", choiceCost);
}

Redecorated::Redecorated(const std::string& taskId, int oldBuildingIndex, int newBuildingIndex,
                         const std::string& oldBuildingId, const std::string& newBuildingId)
    : AnalyticsEvent(id) {
  // The task id is sent under taskName, as the key is called in TASK_COMPLETE.
  AddParameter("taskName", taskId);
  AddParameter("oldIndex", oldBuildingIndex);
  AddParameter("newIndex", newBuildingIndex);
  AddParameter("oldId", oldBuildingId);
  AddParameter("newId", newBuildingId);
}

CreatureUpgradeEvent::CreatureUpgradeEvent(const std::string& creature, int level)
    : AnalyticsEvent("CREATURE_UPGRADE") {
  AddParameter("creature", creature);
  AddParameter("level", level);
}

// The figures are copied out of the stats here, so build the event before the stats are reset; a
// later reset does not touch it.
MapExitEvent::MapExitEvent(const SessionStats::MapStats& stats) : AnalyticsEvent("MAP_EXIT") {
  AddParameter("giftsClaimed", stats.giftsClaimed);
  AddParameter("pagesSpent", stats.pagesSpent);
  AddParameter("specialsEarned", stats.specialsEarned);
  AddParameter("tasksCompleted", stats.tasksCompleted);
  AddParameter("teaBreaks", stats.teaBreaks);
  AddParameter("shardsEarned", stats.shardsEarned);
  AddParameter("goldEarned", stats.goldEarned);
  AddParameter("goldSpent", stats.goldSpent);
}

SpentEnergy::SpentEnergy(int amount, Vantu::EnergyUsages reason) : AnalyticsEvent("SPENT_ENERGY") {
  // The flag belongs to the base class, so it is set in the body and not in the initialiser list.
  // The event still has a use when muted: RefreshUserProperties looks for this type.
  _isMuted = true;
  AddParameter("energy", amount);
  AddParameter("reason", EnumName(reason));
}

EarnedEnergy::EarnedEnergy(int amount) : AnalyticsEvent("EARNED_ENERGY") {
  _isMuted = true;
  // This is the amount earned; the user property of the same name is the player's current energy.
  AddParameter("energy", amount);
}

EnergyShopShow::EnergyShopShow(bool forced) : AnalyticsEvent(id) { AddParameter("forced", forced); }

LivesRefillEvent::LivesRefillEvent(int goldCost) : AnalyticsEvent("LIVES_REFILL") {
  AddParameter("goldCost", goldCost);
}

// Differs by one letter from RedealsEvent below, in type and in name. This one makes
// RefreshUserProperties update the redeals property; RedealsEvent does not.
RedealEvent::RedealEvent(int tally, int payTier) : AnalyticsEvent("REDEAL") {
  AddParameter("tally", tally);
  AddParameter("payTier", payTier);
}

RedealsEvent::RedealsEvent(int quantity) : AnalyticsEvent("REDEALS") { AddParameter("quantity", quantity); }

BuyRedealsEvent::BuyRedealsEvent(int payTier, int quantity, int costGold) : AnalyticsEvent("BUY_REDEAL") {
  AddParameter("payTier", payTier);
  AddParameter("quantity", quantity);
  AddParameter("goldCost", costGold);
}

BuySpecialPowerEvent::BuySpecialPowerEvent(const std::string& creatureName, int costGold)
    : AnalyticsEvent("BUY_SPECIAL_POWER") {
  AddParameter("creature", creatureName);
  AddParameter("goldCost", costGold);
}

ChestOpenEvent::ChestOpenEvent(const std::string& chestType) : AnalyticsEvent("CHEST_OPEN") {
  AddParameter("chestType", chestType);
}

ChestForceOpenEvent::ChestForceOpenEvent(const std::string& chestType, int goldCost)
    : AnalyticsEvent("CHEST_FORCE_OPEN") {
  AddParameter("chestType", chestType);
  AddParameter("goldCost", goldCost);
}

ChestUnlockEvent::ChestUnlockEvent(const std::string& chestType) : AnalyticsEvent("CHEST_UNLOCK") {
  AddParameter("chestType", chestType);
}

ClaimedGiftEvent::ClaimedGiftEvent(int gold, int redeals) : AnalyticsEvent("CLAIM_GIFT") {
  AddParameter("gold", gold);
  AddParameter("redeals", redeals);
}

PrizeWheelOpened::PrizeWheelOpened(const std::string& context) : AnalyticsEvent(id) {
  AddParameter("context", context);
}

PrizeWheelUsed::PrizeWheelUsed(const std::string& definitionId, const std::string& winningRewardType,
                               int winningRewardAmount, int gold, int redeals, int energy, int creaturesCount,
                               const std::string& context)
    : AnalyticsEvent(id) {
  // Texts are added first, but a conversion puts the integers ahead: quantity, gold, redeals,
  // energy, creature, then context, id, category.
  AddParameter("context", context);
  AddParameter("id", definitionId);
  AddParameter("category", winningRewardType);
  AddParameter("quantity", winningRewardAmount);
  AddParameter("gold", gold);
  AddParameter("redeals", redeals);
  AddParameter("energy", energy);
  // A number here, while CREATURE_UPGRADE and BUY_SPECIAL_POWER send a text under the same key.
  AddParameter("creature", creaturesCount);
}

IapShow::IapShow(const std::string& intent) : AnalyticsEvent(id) { AddParameter("intent", intent); }

ShopCloseEvent::ShopCloseEvent(std::int64_t secondsEpoch) : AnalyticsEvent("SHOP_CLOSE") {
  AddParameter("shopTime", secondsEpoch);
}

AttemptPurchaseEvent::AttemptPurchaseEvent(const std::string& productId, float engagementSecsAcc)
    : AnalyticsEvent("PURCHASE_ATTEMPTED") {
  AddParameter("productId", productId);
  AddParameter("engagementSecsAcc", engagementSecsAcc);
}

PurchaseFailedEvent::PurchaseFailedEvent(const std::string& productId) : AnalyticsEvent("PURCHASE_FAILED") {
  AddParameter("productId", productId);
}

// Carries the same single key as PURCHASE_FAILED; the event name alone tells the two apart once
// sent.
PurchaseEpicFailedEvent::PurchaseEpicFailedEvent(const std::string& productId)
    : AnalyticsEvent("PURCHASE_EPIC_FAILED") {
  AddParameter("productId", productId);
}

SaleBegin::SaleBegin(const std::string& saleId) : AnalyticsEvent("SALE_BEGIN") {
  AddParameter("saleId", saleId);
}

SaleBuy::SaleBuy(const std::string& saleId, const std::string& itemId, std::int64_t remainingMinutes,
                 int occurence)
    : AnalyticsEvent("SALE_BUY") {
  AddParameter("saleId", saleId);
  AddParameter("itemId", itemId);
  AddParameter("remainingMinutes", remainingMinutes);
  AddParameter("occurence", occurence);
}

AdServed::AdServed(const std::string& placementId, const std::string& adType, const std::string& context,
                   const std::optional<std::string>& networkName)
    : AnalyticsEvent("AD_SERVED") {
  AddParameter("placementId", placementId);
  AddParameter("adType", adType);
  AddParameter("context", context);
  // Without the test an absent name would still add the key, with no value, and show up as JSON
  // null.
  if (networkName) AddParameter("network", networkName);
}

WatchedAd::WatchedAd(const std::string& adType, const std::string& context,
                     const std::optional<std::string>& networkName)
    : AnalyticsEvent("AD_WATCHED") {
  AddParameter("context", context);
  AddParameter("adType", adType);
  if (networkName) AddParameter("network", networkName);
}

// The product is copied to the heap, so the event does not depend on the caller's object, and
// copies of the event share it. In the body, product means the argument and not the field of the
// same name, hence the dot.
PurchasedEvent::PurchasedEvent(const StoreProduct& product, int pricingTier, float dollarGrossPrice,
                               float dollarNetPrice, const std::optional<std::string>& store)
    : AnalyticsEvent("PURCHASE_SUCCESS"),
      product(std::make_shared<StoreProduct>(product)),
      pricingTier(pricingTier),
      dollarGrossPrice(dollarGrossPrice),
      dollarNetPrice(dollarNetPrice) {
  AddParameter("productId", product.definition.id);
  AddParameter("pricingTier", pricingTier);
  AddParameter("dollarGrossPrice", dollarGrossPrice);
  AddParameter("dollarNetPrice", dollarNetPrice);
  // The net price is sent a second time under this key: with a gross of 10 and a net of 7,
  // dollarPrice is 7.
  AddParameter("dollarPrice", dollarNetPrice);
  // Unlike the ad network, an absent store keeps its key: null in JSON, empty in text.
  AddParameter("store", store);
}

}  // namespace Analytics::Events
