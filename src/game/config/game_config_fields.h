// The field names of the balance records, for whoever reads one from JSON. The creature table is not among
// them: its keys need GameConfig::ParseCreatures.
#pragma once

#include "game/config/game_config_data.h"
#include "platform/data/record.h"

namespace Vantu::Luck {
// Each of these lines hands Boost.Describe a struct, its base classes and its members, so that
// generic code can walk the members by name. The empty parentheses mean that no base class is
// described. These two stand inside Vantu::Luck because a description is found by
// argument-dependent lookup and so must be declared in the namespace of its struct. The lists are
// kept by hand: a name that is no member fails to compile, but a member left off compiles and
// stays invisible to whoever walks the description. A new field of Rule therefore has to be added
// here as well.
BOOST_DESCRIBE_STRUCT(Rule::Override, (), (maxTurns, minBattle, maxBattle, worst, best))
BOOST_DESCRIBE_STRUCT(Rule, (), (maxTurns, worst, best, overrides))
}  // namespace Vantu::Luck

// GameConfigData is a global type, so its descriptions come after the namespace is closed. A
// nested struct needs its own line under its full name, since describing the outer one lists only
// the field that holds it: Costs has redealGold, while GameConfigData has just costs. The names
// are the exact C++ spellings, startGold in one record and gold_min in another, so renaming a
// member also changes the name a reader sees. ChestInfo and LootTier share many names but have
// separate lists, and a field added to both structs must be added to both lists. Creature is
// described, yet the last list names no creature table.
BOOST_DESCRIBE_STRUCT(GameConfigData::PrivacyPolicy, (), (latestVersion, privacyPolicyUrl, termsOfServiceUrl))
BOOST_DESCRIBE_STRUCT(GameConfigData::Player, (), (startGold, startRedeals, inactivityShimmerDelay))
BOOST_DESCRIBE_STRUCT(GameConfigData::Prompts::Review, (), (battleIndices))
BOOST_DESCRIBE_STRUCT(GameConfigData::Prompts, (), (review))
BOOST_DESCRIBE_STRUCT(GameConfigData::CostLadder, (), (enabled, costs))
BOOST_DESCRIBE_STRUCT(GameConfigData::Costs, (),
                      (reviveGold, placementGold, redecorationGold, continueGold, continueGoldIncrement,
                       redealGold, battleEnergy))
BOOST_DESCRIBE_STRUCT(GameConfigData::ReviveRewards, (), (lives))
BOOST_DESCRIBE_STRUCT(GameConfigData::ContinueRewards, (), (health, redeals))
BOOST_DESCRIBE_STRUCT(GameConfigData::RedealRewards, (), (redeals))
BOOST_DESCRIBE_STRUCT(GameConfigData::Rewards, (), (revives, continues, redeals))
BOOST_DESCRIBE_STRUCT(GameConfigData::Shop::Item, (), (id, price, coins, pricingTier))
BOOST_DESCRIBE_STRUCT(GameConfigData::Shop::SaleEvent::Discount, (), (discountedItemId, fullPriceItemId))
BOOST_DESCRIBE_STRUCT(GameConfigData::Shop::SaleEvent::Advert::Trigger, (),
                      (enabled, forceBattleIndex, minBattleIndex, minGoldSpent))
BOOST_DESCRIBE_STRUCT(GameConfigData::Shop::SaleEvent::Advert, (), (trigger))
BOOST_DESCRIBE_STRUCT(GameConfigData::Shop::SaleEvent::Reminders, (), (remindMinutesBefore, messages))
BOOST_DESCRIBE_STRUCT(GameConfigData::Shop::SaleEvent, (),
                      (saleId, discounts, durationSeconds, startDateEpoch, endDateEpoch, maxPurchases, advert,
                       reminders, userInstigated))
BOOST_DESCRIBE_STRUCT(GameConfigData::Shop::Sales, (), (available, definitions))
BOOST_DESCRIBE_STRUCT(GameConfigData::Shop, (), (standardCatalog, items, sales))
BOOST_DESCRIBE_STRUCT(GameConfigData::ChestInfo, (),
                      (keys, keygold_mins, gold_min, gold_max, gold_lower, gold_upper, cards_min, cards_max,
                       redeals_min, redeals_max, gold_cost, unique_cards, cards, rare_cards,
                       rare_unique_guaranteed, epic_cards, epic_unique_guaranteed, legendary_cards,
                       card_bonus_chance, unlock_time, energy_min, energy_max))
BOOST_DESCRIBE_STRUCT(GameConfigData::Chests, (),
                      (unlock_chance, basic, rewardedAdGift, silver, bronze, gold, wonderful))
BOOST_DESCRIBE_STRUCT(GameConfigData::LootTier, (),
                      (gold_min, gold_max, unique_cards, cards, rare_cards, rare_unique_guaranteed,
                       epic_cards, epic_unique_guaranteed, legendary_cards, card_bonus_chance, unlock_time))
BOOST_DESCRIBE_STRUCT(GameConfigData::Creature::Attack, (), (attackType, turns))
BOOST_DESCRIBE_STRUCT(GameConfigData::Creature, (),
                      (name, alignment, affinity, healthMeter, attackBase, enemyAttackBase, healthBase,
                       unlockLevel, summonCost, specialIcon, attack))
BOOST_DESCRIBE_STRUCT(GameConfigData::FreeGifts::Reminders, (), (delayMinutes, messages))
BOOST_DESCRIBE_STRUCT(GameConfigData::FreeGifts, (),
                      (intervalMinutes, reminders, dropTableKeys, adIntervalMinutes))
BOOST_DESCRIBE_STRUCT(GameConfigData::Redeals::Tier, (), (quantity, goldCost))
BOOST_DESCRIBE_STRUCT(GameConfigData::Redeals, (), (tiers))
BOOST_DESCRIBE_STRUCT(GameConfigData::SocialMedia::PlatformUrlsData::PlatformUrls, (), (page, hashtag))
BOOST_DESCRIBE_STRUCT(GameConfigData::SocialMedia::PlatformUrlsData, (), (name, urls))
BOOST_DESCRIBE_STRUCT(GameConfigData::SocialMedia::NamedPages, (), (name, id))
BOOST_DESCRIBE_STRUCT(GameConfigData::SocialMedia::PlatformLinkData, (), (platform, pages))
BOOST_DESCRIBE_STRUCT(GameConfigData::SocialMedia, (),
                      (platforms, links, showLinksDuringLoading, showAfterBattle))
BOOST_DESCRIBE_STRUCT(GameConfigData::Zendesk, (), (supportUrl))
BOOST_DESCRIBE_STRUCT(GameConfigData::Luck, (), (discard, redeal))
BOOST_DESCRIBE_STRUCT(GameConfigData::Ads::Ad, (), (id, frequency, minBattle))
BOOST_DESCRIBE_STRUCT(GameConfigData::Ads, (), (interstitials))
BOOST_DESCRIBE_STRUCT(GameConfigData::PrizeWheel, (), (definitions))
BOOST_DESCRIBE_STRUCT(GameConfigData::Tax, (), (regionsCsv, storesCsv))
BOOST_DESCRIBE_STRUCT(GameConfigData::CompoundRewards, (), (gold, redeals, lives))
BOOST_DESCRIBE_STRUCT(GameConfigData::Survey, (), (id, minBattleIndex, rewards))
BOOST_DESCRIBE_STRUCT(GameConfigData::Surveys, (), (surveys))
BOOST_DESCRIBE_STRUCT(GameConfigData::Timing, (), (timeScale))
BOOST_DESCRIBE_STRUCT(GameConfigData, (),
                      (version, defaultSpecialGoldCost, maxLives, secondsPerLife, minHealthToGoldPercent,
                       maxHealthToGoldPercent, goldMultiplierDefault, goldMultiplierBoss, privacyPolicy,
                       player, prompts, costs, rewards, shop, chests, freeGifts, loot, redeals, socialMedia,
                       zendesk, luck, ads, prizeWheel, tax, surveys, timing))
