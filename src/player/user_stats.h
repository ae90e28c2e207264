// What the game remembers about how the player plays, for good (UserStats) and for this run (UserSession).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/observables/properties.h"
#include "core/util/epoch_timestamp.h"
#include "core/util/metrics_counter.h"
#include "platform/base/enum_names.h"
#include "player/battle_stats.h"
#include "player/session_stats.h"

struct LifetimeStats {
  int goldSpent = 0;
  int energySpent = 0;
  int goldEarned = 0;
};
BOOST_DESCRIBE_STRUCT(LifetimeStats, (), (goldSpent, energySpent, goldEarned))

BOOST_DEFINE_ENUM_CLASS(SpecialEventTypes, Undefined, Sale)

struct SpecialEventEngagement {
  std::string eventId;
  SpecialEventTypes eventType = SpecialEventTypes::Undefined;
  std::int64_t epochTime = 0;
  int battleIndex = 0;

  EpochTimestamp EpochTime() const { return epochTime; }
};
BOOST_DESCRIBE_STRUCT(SpecialEventEngagement, (), (eventId, eventType, epochTime, battleIndex))

struct UserEngagementLog {
  std::vector<SpecialEventEngagement> sales;
};
BOOST_DESCRIBE_STRUCT(UserEngagementLog, (), (sales))

struct SalePurchase {
  std::string saleId;
  std::string productId;
  std::int64_t epochTime = 0;
};
BOOST_DESCRIBE_STRUCT(SalePurchase, (), (saleId, productId, epochTime))

struct UserPurchases {
  std::vector<SalePurchase> salesPurchases;
};
BOOST_DESCRIBE_STRUCT(UserPurchases, (), (salesPurchases))

namespace Vantu {
class Player;
}

class UserStats {
 public:
  MetricsCounter<> creatureUsages;
  UserEngagementLog engagementLog;
  // Over every attempt at the battle, and over this one.
  BattleStats currentBattle;
  BattleStats currentBattleAttempt;
  LifetimeStats lifetime;
  bool pushNotificationPromptServed = false;

  bool HasUsedCreature(const std::string& name) const { return creatureUsages[name] != 0; }

  // Time spent in the shop. Setting it has the game saved shortly after.
  float IapAccumEngagementSecsSincePurchase() const { return iapAccumEngagementSecsSincePurchase; }
  void SetIapAccumEngagementSecsSincePurchase(float seconds);

 private:
  friend class Vantu::Player;  // A load sets the field without asking for a save.

  float iapAccumEngagementSecsSincePurchase = 0;
};

struct UserSession {
  SessionStats stats;
  std::optional<std::int64_t> lastClaimedRewardChest;
  Framework::BoolProperty IsBattling;
};
