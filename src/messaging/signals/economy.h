// Signals about gold, lives, gifts, purchases, sales and the prize wheel.
#pragma once

#include <cstdint>
#include <string>

#include "messaging/hub.h"
#include "messaging/records/chest_contents.h"
#include "messaging/records/energy_usages.h"

class PlayerGiftChest;
struct StoreProduct;

namespace PrizeWheel::Data {
struct PrizeWheelDefinition;
}

// The references in these records are valid during the publish only.
namespace Signals {

struct PlayerEarnedGold {
  int amount = 0;
};

struct PlayerSpentGold {
  int amount = 0;
};

// Loot that the player keeps only by winning the battle.
struct PlayerCollectedGold {
  int amount = 0;
};

// A burst of coins has reached the purse.
struct GoldCollected {};

struct PlayerEarnedEnergy {
  int amount = 0;
};

struct PlayerSpentEnergy {
  int amount = 0;
  Vantu::EnergyUsages context = Vantu::EnergyUsages::None;
};

struct PlayerTryClaimGift {};

struct PlayerClaimedGift {
  const PlayerGiftChest& gift;
};

struct PlayerSpentOnRedeal {
  int spendingTier = 0;  // counted from 1
  int quantity = 0;
  int costGold = 0;
};

struct PurchaseAttempted {
  std::string productId;
};

// The payout has been given already.
struct PurchaseApproved {
  const StoreProduct& Product;
};

struct PurchaseFailed {
  std::string productId;
  std::string reason;
};

struct PurchaseEpicFailed {
  std::string productId;
};

struct PlayerSaleEnded {
  std::string saleId;
  bool userPurchased = false;
};

struct PlayerPurchasedProductOnSale {
  std::string saleId;
  const StoreProduct& product;
  int64_t remainingTimeSeconds = 0;  // negative once the sale has run out
};

struct RequestPrizeWheel {
  std::string context;  // where it is asked for, such as "No Lives"
};

struct PrizeWheelPresented {
  std::string context;
};

struct PlayerSpunPrizeWheel {
  const PrizeWheel::Data::PrizeWheelDefinition& definition;
  int winningIndex = 0;
  Vantu::ScriptHelpers::ChestContents prizes;
  std::string context;
};

struct PrizeWheelClosed {};

}  // namespace Signals
