// The analytics events of a battle.
#pragma once

#include <array>

#include "analytics/events/analytics_event.h"
#include "platform/base/ref.h"

struct BattleStats;

namespace Vantu {
class Card;
}

namespace Analytics::Events {

using Team = std::vector<Ref<Vantu::Card>>;

struct BattleBegin : AnalyticsEvent {
  BattleBegin(const Team& team, std::array<std::uint8_t, 4> shardsAtStart, const BattleStats& battleStats);
};

struct BattleTeamChanged : AnalyticsEvent {
  explicit BattleTeamChanged(const Team& team);
};

struct BattleContinueEvent : AnalyticsEvent {
  BattleContinueEvent(int remainingEnemyHealth, int playerLuckAsPercentage, int goldCost, int startHealth,
                      int currentHealth);
};

// What a win, a loss and a quit have in common, the player's team included.
struct BattleEndEvent : AnalyticsEvent {
  BattleEndEvent(std::string_view eventName, const BattleStats& stats, int playerLuckAsPercentage,
                 int startHealth, int currentHealth);
};

struct BattleWonEvent : BattleEndEvent {
  BattleWonEvent(const BattleStats& stats, int playerLuckAsPercentage, int battleIndex, int startHealth,
                 int currentHealth);

  int battleIndex;
};

struct BattleLostEvent : BattleEndEvent {
  BattleLostEvent(int remainingEnemyHealth, const BattleStats& stats, int playerLuckAsPercentage,
                  int startHealth, int currentHealth);
};

struct BattleQuit : BattleEndEvent {
  BattleQuit(const BattleStats& stats, int playerLuckAsPercentage, int remainingEnemyHealth, int startHealth,
             int currentHealth);
};

// The waves are the first three of the battle, as text.
struct GenerateBattle : AnalyticsEvent {
  GenerateBattle(int seed, bool bossBattle, const std::array<std::string, 3>& waves);
};

}  // namespace Analytics::Events
