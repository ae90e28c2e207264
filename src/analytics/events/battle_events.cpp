/*
 * Builds the events of a battle by filling in their parameters in the constructors. Win, loss and
 * quit go through BattleEndEvent, which adds the shared figures before the derived constructor
 * adds its own. The team is described in two ways: battle begin and team change use the cards
 * passed in, with cardSuit in the keys, while the end events read the current player's slots and
 * use suit names.
 */
#include "analytics/events/battle_events.h"

#include "core/extensions/text.h"
#include "game/run.h"
#include "player/player.h"
#include "team/card.h"
#include "team/team_slots.h"

namespace Analytics::Events {
namespace {

// Cards with the same cardSuit would share one key. No entry may be null, as each is dereferenced.
void AddTeamBySuitNumber(AnalyticsEvent& event, const Team& team) {
  for (const auto& card : team) event.AddParameter(fmt::format("team_{}", card->cardSuit), card->name);
}

// The slots are read when the event is built, so build it before the team changes. An empty slot
// still sends its key, with "none", and Member() is asked only of an occupied one.
void AddTeamBySuitName(AnalyticsEvent& event) {
  for (const TeamSlot& slot : *Vantu::Game::Player().teamSlots) {
    event.AddParameter("team_" + Extensions::ToLower(EnumName(slot.suit)),
                       slot.IsOccupied() ? slot.Member().character : "none");
  }
}

}  // namespace

BattleBegin::BattleBegin(const Team& team, std::array<std::uint8_t, 4> shardsAtStart,
                         const BattleStats& battleStats)
    : AnalyticsEvent("BATTLE_BEGIN") {
  AddTeamBySuitNumber(*this, team);
  // Each number becomes two hex digits, joined by dashes: 0, 10, 255 and 3 give "00-0A-FF-03".
  AddParameter("team_shards", fmt::format("{:02X}", fmt::join(shardsAtStart, "-")));
  AddParameter("battleAttempts", battleStats.attempts);
}

BattleTeamChanged::BattleTeamChanged(const Team& team) : AnalyticsEvent("BATTLE_TEAM_CHANGED") {
  AddTeamBySuitNumber(*this, team);
}

// The five integers are easy to swap at a call without the compiler noticing, and their order here
// differs from the order in which they are added.
BattleContinueEvent::BattleContinueEvent(int remainingEnemyHealth, int playerLuckAsPercentage, int goldCost,
                                         int startHealth, int currentHealth)
    : AnalyticsEvent("BATTLE_CONTINUE") {
  AddParameter("goldCost", goldCost);
  AddParameter("remainingEnemyHealth", remainingEnemyHealth);
  AddParameter("plPercent", playerLuckAsPercentage);
  AddParameter("playerStartHealth", startHealth);
  AddParameter("playerHealth", currentHealth);
}

BattleEndEvent::BattleEndEvent(std::string_view eventName, const BattleStats& stats,
                               int playerLuckAsPercentage, int startHealth, int currentHealth)
    : AnalyticsEvent(eventName) {
  AddParameter("playerStartHealth", startHealth);
  AddParameter("playerHealth", currentHealth);
  AddParameter("continuesUsed", stats.continues);
  AddParameter("specialsUsed", stats.specials);
  AddParameter("battleAttempts", stats.attempts);
  AddParameter("redeals", stats.redeals);
  AddParameter("turns", stats.turns);
  AddParameter("plPercent", playerLuckAsPercentage);
  AddTeamBySuitName(*this);
}

// The index stays a field and is not sent with the event; RefreshUserProperties reads it from
// there.
BattleWonEvent::BattleWonEvent(const BattleStats& stats, int playerLuckAsPercentage, int battleIndex,
                               int startHealth, int currentHealth)
    : BattleEndEvent("BATTLE_WON", stats, playerLuckAsPercentage, startHealth, currentHealth),
      battleIndex(battleIndex) {}

BattleLostEvent::BattleLostEvent(int remainingEnemyHealth, const BattleStats& stats,
                                 int playerLuckAsPercentage, int startHealth, int currentHealth)
    : BattleEndEvent("BATTLE_LOST", stats, playerLuckAsPercentage, startHealth, currentHealth) {
  AddParameter("remainingEnemyHealth", remainingEnemyHealth);
}

BattleQuit::BattleQuit(const BattleStats& stats, int playerLuckAsPercentage, int remainingEnemyHealth,
                       int startHealth, int currentHealth)
    : BattleEndEvent("BATTLE_QUIT", stats, playerLuckAsPercentage, startHealth, currentHealth) {
  AddParameter("remainingEnemyHealth", remainingEnemyHealth);
}

GenerateBattle::GenerateBattle(int seed, bool bossBattle, const std::array<std::string, 3>& waves)
    : AnalyticsEvent("GENERATE_BATTLE") {
  AddParameter("seed", seed);
  AddParameter("bossBattle", bossBattle);
  // Keys count from 1: "wave 1", "wave 2", "wave 3".
  for (std::size_t i = 0; i < waves.size(); ++i) AddParameter(fmt::format("wave {}", i + 1), waves[i]);
}

}  // namespace Analytics::Events
