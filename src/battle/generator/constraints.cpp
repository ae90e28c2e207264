/*
 * Scores candidate waves and battles from kRefused to kAccepted, so that repetition and unsuitable
 * health count against them. Wave constraints see a candidate before it joins the battle, while
 * battle constraints see the finished set of waves. Those that look back to the battle before
 * share one search of the log.
 */
#include "battle/generator/constraints.h"

#include <cmath>
#include <map>

#include "platform/math/scalars.h"

using namespace Orvia::BattleGenerator;

namespace {

// An index is generated again each time it is retried, so the latest entry is the one that was won.
const BattleDefinition* FindBattleBefore(const BattleDefinition& battle, const BattleLog& log) {
  // Widened before subtracting, so even the smallest int index cannot overflow. The pointer
  // returned leads into the log and lasts only as long as that entry stays put.
  const std::int64_t wanted = std::int64_t{battle.battleIndex} - 1;
  const auto found = std::find_if(
      log.rbegin(), log.rend(), [&](const BattleDefinition& logged) { return logged.battleIndex == wanted; });
  return found == log.rend() ? nullptr : &*found;
}

}  // namespace

int LimitCreatureAppearancesPerBattle::Evaluate(IRandomGenerator&, const BattleOptions&,
                                                const BattleDefinition& battle, const BattleLog&) const {
  std::map<std::string_view, int> appearances;
  for (const BattleWave& wave : battle.Waves) {
    for (const EnemyDefinition& enemy : wave.Enemies()) {
      // Counts across all waves of the battle. With a limit of 2, the third bat refuses it.
      if (++appearances[enemy.name] > _limit) return kRefused;
    }
  }
  return kAccepted;
}

int SameEnemyWaveConstraint::Evaluate(IRandomGenerator& rng, const BattleOptions&, const BattleDefinition&,
                                      const BattleWave& wave, const BattleLog&) const {
  // Rolled before looking at the wave, so every scoring uses up one random number whatever the
  // candidate is.
  const bool refusesTwins = _probability.Roll(rng);
  const auto& enemies = wave.Enemies();
  return refusesTwins && enemies.size() == 2 && enemies[0] == enemies[1] ? kRefused : kAccepted;
}

int DuplicateConsecutiveWaveConstraint::Evaluate(IRandomGenerator&, const BattleOptions&,
                                                 const BattleDefinition& battle, const BattleWave& wave,
                                                 const BattleLog& log) const {
  // An empty battle means this is the opening wave, so the comparison goes back to the last wave
  // of the battle before.
  const BattleDefinition* foughtLast = battle.Waves.empty() ? FindBattleBefore(battle, log) : &battle;
  if (!foughtLast) return kAccepted;
  // Direction matters here: after "bat bat", "bat beetle" is refused, but after "bat beetle", "bat
  // bat" is accepted.
  return wave.Equals(foughtLast->Waves.at(foughtLast->Waves.size() - 1)) ? kRefused : kAccepted;
}

int Vantu::TargetIdealHealthBattleConstraint::Evaluate(IRandomGenerator&, const BattleOptions& options,
                                                       const BattleDefinition& battle,
                                                       const BattleLog&) const {
  const int ideal = battle.isBossBattle ? options.idealBossEnemyHealth : options.idealEnemyHealth;
  const float distance = std::abs(battle.Health() - static_cast<float>(ideal));
  // With an ideal of 50, a health of 43 scores 93. At 100 or more points away the score is 0, a
  // refusal.
  return Math::FloorToInt(kAccepted - Math::Clamp(distance, 0, kAccepted));
}

int Vantu::IdealEnemyHealthWaveConstraint::Evaluate(IRandomGenerator&, const BattleOptions& options,
                                                    const BattleDefinition& battle, const BattleWave& wave,
                                                    const BattleLog&) const {
  // The wave being judged is not yet in the battle, so two waves already there mean this is the
  // third and last.
  const bool isBossWave = battle.isBossBattle && battle.Waves.size() == BattleDefinition::kWaveCount - 1;
  const auto weight = static_cast<float>(isBossWave ? options.bossWaveHealthMultiplier : 1);
  const auto cap = static_cast<float>(isBossWave ? options.maxBossWaveHealth : options.maxWaveHealth);
  // Health equal to the cap passes. A boss wave of 20 with a multiplier of 3 counts as 60 against
  // its own cap.
  return wave.Health() * weight > cap ? kRefused : kAccepted;
}

int Vantu::NonRepetitiveFirstWaveConstraint::Evaluate(IRandomGenerator&, const BattleOptions&,
                                                      const BattleDefinition& battle,
                                                      const BattleLog& log) const {
  const BattleDefinition* previous = FindBattleBefore(battle, log);
  if (!previous) return kAccepted;

  const BattleWave& before = previous->Waves.at(0);
  const auto& enemies = battle.Waves.at(0).Enemies();
  if (before.Enemies().size() != enemies.size()) return kAccepted;

  int score = kRefused;
  for (std::size_t place = 0; place < enemies.size(); ++place) {
    // Each newcomer earns an equal share. After "bat dodo", "bat beetle" scores 50 for the beetle
    // alone, and "dodo bat" scores 0.
    if (!before.HasAtEitherEnd(enemies[place], place)) score += kAccepted / static_cast<int>(enemies.size());
  }
  return score;
}
