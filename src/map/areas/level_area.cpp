/*
 * Fills the area's markers from text and sums up the fights they hold. The counts and the enemy
 * search all go through Groups, which asks the markers anew at each call, so the answers follow
 * the battle and nothing needs refreshing. A marker without a group adds nothing, so an area with
 * no groups counts as completed.
 */
#include "map/areas/level_area.h"

#include <algorithm>

#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/sequence/quest_system.h"
#include "core/extensions/text.h"
#include "game/run.h"
#include "map/areas/marker_combat.h"

namespace Vantu {
namespace {

// "name", "name:level" or "speech:tag". A level that is no number counts as left out.
void ApplyEntry(std::string_view entry, MarkerCombat& marker) {
  const std::vector<std::string> parts = Extensions::Words(entry, ':');
  if (parts.empty()) return;

  const std::string& name = parts[0];
  // Needs the tag: "speech" by itself goes on as a creature's name.
  if (parts.size() == 2 && name == "speech") return marker.setCompletionSpeech(parts[1]);

  // "beetle:3" gives level 3, while "beetle" and "beetle:x" take the quest system's level. That
  // level is looked up in either case, as value_or evaluates its argument first.
  const std::optional<int> level = parts.size() == 2 ? Extensions::ParseInt(parts[1]) : std::nullopt;
  marker.addCreatureToCombatMarker(name,
                                   level.value_or(Game::QuestSystem().getUpgradeLevelForCreature(name)));
}

}  // namespace

void LevelArea::addCreaturesToCombatMarkers(const std::vector<std::string>& creatures) {
  std::size_t wave = 0;
  for (const std::string& encounter : creatures) {
    // Running out of markers ends the whole fill: with two markers the third string stops it, and
    // a fourth does not come round to the first wave.
    if (wave >= combatMarkers.size()) return;
    const auto marker = combatMarkers[wave]->Get<MarkerCombat>();
    for (const std::string& entry : Extensions::Words(encounter)) ApplyEntry(entry, *marker);
    wave = (wave + 1) % QuestSystem::waveCount;
  }
}

std::vector<Ref<ObjectiveGroup>> LevelArea::Groups() const {
  std::vector<Ref<ObjectiveGroup>> groups;
  for (const Node marker : combatMarkers) {
    if (const auto group = marker->Get<MarkerCombat>()->getCombatGroup()) groups.push_back(group);
  }
  return groups;
}

int LevelArea::enemyCount() const {
  int count = 0;
  for (const auto& group : Groups()) count += group->getAliveEnemyCount();
  return count;
}

int LevelArea::combatObjectiveCount() const {
  const auto unbeaten = [](Ref<ObjectiveGroup> group) { return !group->combatCompleted(); };
  return static_cast<int>(std::ranges::count_if(Groups(), unbeaten));
}

std::vector<Ref<ObjectiveEnemy>> LevelArea::EnumerateEnemies(
    const std::function<bool(const ObjectiveEnemy&)>& conditions) const {
  std::vector<Ref<ObjectiveEnemy>> found;
  for (const auto& group : Groups()) {
    for (const auto& enemy : group->getCurrentEnemies()) {
      // The condition must hold a function, as an empty one throws std::bad_function_call at the
      // first enemy.
      if (conditions(*enemy)) found.push_back(enemy);
    }
  }
  return found;
}

int LevelArea::CalcRemainingEnemyHealth() const {
  int health = 0;
  // The filter keeps the health of fallen enemies, whatever it reads, out of the sum.
  for (const auto& enemy : EnumerateEnemies(&ObjectiveEnemy::IsAlive)) health += enemy->stats->health;
  return health;
}

}  // namespace Vantu
