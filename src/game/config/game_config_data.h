// The balance file as records, whose fields are named as its keys. To read one of them from other JSON,
// include game_config_fields.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/luck_rule.h"
#include "core/util/epoch_timestamp.h"
#include "core/util/ranges.h"
#include "game/config/prize_wheel_definition.h"
#include "platform/data/ordered_map.h"

namespace SocialMedia {
// Declared without its values, which is enough to return it by value: a scoped enum has int
// beneath it unless told otherwise.
enum class Platforms;
}

// Every look-up gives null when it finds nothing.
struct GameConfigData {
  struct PrivacyPolicy {
    int latestVersion = 0;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
  };

  struct Player {
    int startGold = 0;
    int startRedeals = 0;
    float inactivityShimmerDelay = 0;  // seconds
  };

  struct Prompts {
    struct Review {
      std::vector<int> battleIndices;
    };

    Review review;
  };

  // On unless the file says otherwise, even when `costs` is empty, so check the list before
  // indexing it.
  struct CostLadder {
    bool enabled = true;
    std::vector<int> costs;
  };

  // A price that the file leaves out stays 0, and a list stays empty.
  struct Costs {
    int reviveGold = 0;
    // An object with a switch of its own, unlike redealGold, which is a bare list.
    CostLadder placementGold;
    int redecorationGold = 0;
    int continueGold = 0;
    int continueGoldIncrement = 0;
    std::vector<int> redealGold;
    int battleEnergy = 0;
  };

  struct ReviveRewards {
    int lives = 0;
  };

  struct ContinueRewards {
    int health = 0;
    int redeals = 0;
  };

  struct RedealRewards {
    std::vector<int> redeals;
  };

  // Each kind has a record of its own, so the list of redeals is found under rewards, redeals,
  // redeals in the file.
  struct Rewards {
    ReviveRewards revives;
    ContinueRewards continues;
    RedealRewards redeals;
  };

  struct Shop {
    struct Item {
      std::string id;
      float price = 0;
      int coins = 0;
      int pricingTier = 0;
    };

    struct SaleEvent {
      // Holds ids as plain text. Nothing in this record checks that such items exist.
      struct Discount {
        std::string discountedItemId;
        std::string fullPriceItemId;
      };

      struct Advert {
        // Off by default, unlike CostLadder.
        struct Trigger {
          bool enabled = false;
          // With -1 as the default, a missing index can be told from battle 0. The same goes for
          // minBattleIndex.
          int forceBattleIndex = -1;
          int minBattleIndex = -1;
          int minGoldSpent = 0;
        };

        Trigger trigger;
      };

      struct Reminders {
        int remindMinutesBefore = 60;
        std::vector<std::string> messages;
      };

      std::string saleId;
      std::vector<Discount> discounts;
      int durationSeconds = 0;
      // Kept as the plain number from the file. StartDateEpoch and EndDateEpoch wrap the two dates
      // anew at each call.
      std::int64_t startDateEpoch = 0;
      std::int64_t endDateEpoch = 0;
      int maxPurchases = 0;
      Advert advert;
      std::vector<Reminders> reminders;
      bool userInstigated = false;

      EpochTimestamp StartDateEpoch() const { return startDateEpoch; }
      EpochTimestamp EndDateEpoch() const { return endDateEpoch; }
    };

    struct Sales {
      std::string available;  // sale ids, with commas between
      std::vector<SaleEvent> definitions;
    };

    std::vector<std::string> standardCatalog;
    std::vector<Item> items;
    Sales sales;
  };

  // The underscored names are the file's keys, so a field renamed here needs the same change
  // there.
  struct ChestInfo {
    int keys = 0;
    int keygold_mins = 0;
    int gold_min = 0;
    int gold_max = 0;
    // This and gold_upper are the only fields here that do not start at 0, so a chest without
    // these keys still has the range 200 to 700.
    int gold_lower = 200;
    int gold_upper = 700;
    int cards_min = 0;
    int cards_max = 0;
    int redeals_min = 0;
    int redeals_max = 0;
    int gold_cost = 0;
    int unique_cards = 0;
    int cards = 0;
    int rare_cards = 0;
    int rare_unique_guaranteed = 0;
    int epic_cards = 0;
    int epic_unique_guaranteed = 0;
    int legendary_cards = 0;
    int card_bonus_chance = 0;
    int unlock_time = 0;
    int energy_min = 0;
    int energy_max = 0;
  };

  // A new kind of chest needs a field here and an entry in operator[]; without the entry, a
  // look-up by name gives null.
  struct Chests {
    std::vector<std::string> unlock_chance;  // the order in which chests are handed out
    ChestInfo basic;
    ChestInfo rewardedAdGift;
    ChestInfo silver;
    ChestInfo bronze;
    ChestInfo gold;
    ChestInfo wonderful;

    // By the exact name of its field.
    const ChestInfo* operator[](std::string_view name) const;
  };

  // Shares many keys with ChestInfo but has no name, so a tier can be told only by its place in
  // `loot`.
  struct LootTier {
    int gold_min = 0;
    int gold_max = 0;
    int unique_cards = 0;
    int cards = 0;
    int rare_cards = 0;
    int rare_unique_guaranteed = 0;
    int epic_cards = 0;
    int epic_unique_guaranteed = 0;
    int legendary_cards = 0;
    int card_bonus_chance = 0;
    int unlock_time = 0;
  };

  struct Creature {
    // The type is the member name under "attacks" and the turns come from inside it.
    // ParseCreatures overwrites the pair for each member: one "a" with 2 turns and then one "b"
    // with 3 leave "b" and 3.
    struct Attack {
      std::string attackType;
      int turns = 0;
    };

    // Filled from the cleaned member name by ParseCreatures, which overwrites whatever was read
    // before. It is also the key in Creatures.
    std::string name;
    std::string alignment;
    std::string affinity;
    std::string healthMeter;
    int attackBase = 0;
    int enemyAttackBase = 0;
    int healthBase = 0;
    int unlockLevel = 0;
    int summonCost = 0;
    std::string specialIcon;
    Attack attack;  // the last of its "attacks"
  };
  // By lower-case name, without "creature_".
  using Creatures = OrderedMap<std::string, Creature>;

  struct FreeGifts {
    struct Reminders {
      // The same four hours as the default of intervalMinutes, but not tied to it: a file that
      // sets only the interval to 120 leaves this at 240.
      float delayMinutes = 240;
      std::vector<std::string> messages;
    };

    int intervalMinutes = 240;
    std::vector<Reminders> reminders;
    std::vector<MinMaxKey> dropTableKeys;
    int adIntervalMinutes = 0;
  };

  struct Redeals {
    struct Tier {
      int quantity = 0;
      int goldCost = 0;
    };

    std::vector<Tier> tiers;
  };

  // Inside GameConfigData this name hides the global namespace SocialMedia, which is why the enum
  // is written with a leading `::`.
  struct SocialMedia {
    struct PlatformUrlsData {
      struct PlatformUrls {
        std::vector<std::string> page;
        std::vector<std::string> hashtag;
      };

      std::string name;
      PlatformUrls urls;

      ::SocialMedia::Platforms Platform() const;
    };

    struct NamedPages {
      std::string name;
      std::string id;
    };

    struct PlatformLinkData {
      std::string platform;
      std::vector<NamedPages> pages;

      ::SocialMedia::Platforms Platform() const;
    };

    std::vector<PlatformUrlsData> platforms;
    std::vector<PlatformLinkData> links;
    bool showLinksDuringLoading = false;
    int showAfterBattle = 0;
  };

  struct Zendesk {
    std::string supportUrl;
  };

  // Discard and Redeal are two names for one type, so overloads cannot tell them apart; only the
  // fields keep them separate.
  struct Luck {
    using Rule = Vantu::Luck::Rule;
    using Discard = Rule;
    using Redeal = Rule;

    Discard discard;
    Redeal redeal;
  };

  struct Ads {
    // FindInterstitial applies neither `frequency` nor `minBattle` itself. A caller that wants
    // them respected must test them in `accepts`.
    struct Ad {
      std::string id;
      float frequency = 0;
      int minBattle = 0;
    };

    std::vector<Ad> interstitials;

    // Gives the first ad in file order that passes. An empty std::function throws as soon as there
    // is an ad to test.
    const Ad* FindInterstitial(const std::function<bool(const Ad&)>& accepts) const;
  };

  // Hides the global namespace PrizeWheel in the same way, hence the `::` below.
  struct PrizeWheel {
    std::vector<::PrizeWheel::Data::PrizeWheelDefinition> definitions;
  };

  struct Tax {
    // Both lists stay as the text from the file; a reader has to split them.
    std::string regionsCsv;
    std::string storesCsv;
  };

  // One bundle of several goods, where Rewards above keeps a record for each occasion.
  struct CompoundRewards {
    int gold = 0;
    int redeals = 0;
    int lives = 0;
  };

  struct Survey {
    std::string id;
    int minBattleIndex = 0;
    CompoundRewards rewards;
  };

  // Wraps the list, so the file has it under surveys, surveys.
  struct Surveys {
    std::vector<Survey> surveys;
  };

  struct Timing {
    float timeScale = 1;
  };

  int version = 0;
  int defaultSpecialGoldCost = 500;
  int maxLives = 0;
  // Half an hour.
  int secondsPerLife = 1800;
  float minHealthToGoldPercent = 0;
  float maxHealthToGoldPercent = 0;
  // Both multipliers start at 1, so a missing key leaves an amount as it was instead of turning it
  // into 0.
  float goldMultiplierDefault = 1;
  float goldMultiplierBoss = 1;
  PrivacyPolicy privacyPolicy;
  Player player;
  Prompts prompts;
  Costs costs;
  Rewards rewards;
  Shop shop;
  Chests chests;
  // CacheConfigData fills this by ParseCreatures, after the general read of the document.
  Creatures creatures;
  FreeGifts freeGifts;
  std::vector<LootTier> loot;
  Redeals redeals;
  SocialMedia socialMedia;
  Zendesk zendesk;
  Luck luck;
  Ads ads;
  PrizeWheel prizeWheel;
  Tax tax;
  Surveys surveys;
  Timing timing;

  // In any letter case.
  const Creature* GetCreature(std::string_view name) const;
};
