/*
 * Gathers a wave at a marker and starts the fight once the player comes within range. Creatures
 * come from addCreatureToCombatMarker or, if no group exists by OnStart, from the marker's own
 * lists; both ways go through EnsureGroup and AddEnemy. OnFixedStep then watches the distance, and
 * performCombat hands the group to the objective controller and a standing point to the walk.
 * performingCombat and readyForCombat decide whether that watch is on.
 */
#include "map/areas/marker_combat.h"

#include <algorithm>

#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "core/util/interpolate.h"
#include "game/scene.h"
#include "game/scenes/scene_utilities.h"
#include "map/paths/polyline.h"
#include "map/props/invisible.h"
#include "map/walk/free_roam_controller.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"

namespace Vantu {

void MarkerCombat::OnStart() {
  constexpr float kStandOff = 4;

  // Set before AddOwnEnemies, which takes it back when the enemies are to drop in.
  readyForCombat = true;
  if (!combatGroup && EnsureGroup()) AddOwnEnemies();
  const Vec3 position = Object()->Position();
  if (combatGroup) combatGroup->setPosition(position, Facing());
  HideMesh(Object());
  combatPosForward = position + Facing() * kStandOff;
  combatPosBackward = position - Facing() * kStandOff;
}

Vec3 MarkerCombat::Facing() const { return Heading({}, Object()->Forward()); }

// ---- Gathering the wave

bool MarkerCombat::EnsureGroup() {
  if (combatGroup) return true;
  const Node object = Template::Load("ObjectiveStandard").Instantiate();
  if (!object) return false;
  combatGroup = object->Get<ObjectiveGroup>();
  // The speech may have been set before there was a group to hold it.
  combatGroup->setCompletionSpeech(completionSpeech);
  return true;
}

Ref<ObjectiveEnemy> MarkerCombat::AddEnemy(const std::string& name, int level) {
  const auto enemy = combatGroup->addEntity(name, level, /*evolutionLevel=*/1);
  if (!enemy) return {};
  enemies.push_back(enemy);

  // One enemy with this clip is enough to set playSpawnAnimation, and then SpawnOneByOne calls
  // enemySpawn on the whole wave.
  if (enemy->skeletonAnimation && enemy->skeletonAnimation->HasClip("spawn_idle")) {
    enemy->playAnimation("spawn_idle", false);
    if (enemy->shadow) enemy->shadow->SetActive(false);
    playSpawnAnimation = true;
  }
  return enemy;
}

void MarkerCombat::AddOwnEnemies() {
  for (std::size_t i = 0; i < creatureTemplate.size(); ++i) {
    const auto enemy = AddEnemy(creatureTemplate[i], creatureLevel.at(i));
    if (!enemy) continue;
    // Indexed by the place in creatureTemplate, not in enemies, so a creature left out does not
    // shift the healths of those after it.
    if (i < healthOverride.size()) {
      enemy->stats->health = healthOverride[i];
      enemy->updateStartingHealth();
    }
    if (!cinematicDropIn.empty()) {
      readyForCombat = false;
      enemy->Object()->SetActive(false);
    }
  }
}

void MarkerCombat::addCreatureToCombatMarker(const std::string& creatureName, int level) {
  const auto enemy = EnsureGroup() ? AddEnemy(creatureName, level) : nullptr;
  if (!enemy) return;
  combatGroup->setPosition(Object()->Position(), Facing());
  // Only the first entity in the group is turned left: three creatures added in turn get true,
  // false, false.
  enemy->setFacingLeft(combatGroup->entityCount() == 1);
}

void MarkerCombat::setCompletionSpeech(std::string speech) {
  completionSpeech = std::move(speech);
  if (combatGroup) combatGroup->setCompletionSpeech(completionSpeech);
}

// ---- The party arrives

void MarkerCombat::OnFixedStep() {
  if (performingCombat || !readyForCombat) return;
  if (ScriptHelpers::distanceToPlayer(Object()->Position()) >= combatRadius) return;
  // Sorted first, because SpawnOneByOne gives out its delays in list order: 0, 0.35 and 0.7
  // seconds for three enemies.
  sortEnemiesLeftToRight();
  if (playSpawnAnimation) SpawnOneByOne();
  performCombat();
}

void MarkerCombat::sortEnemiesLeftToRight() {
  std::erase(enemies, Ref<ObjectiveEnemy>());
  std::ranges::stable_sort(enemies, {}, [camera = Camera::Main()](Ref<ObjectiveEnemy> enemy) {
    return camera->WorldToScreen(enemy->Object()->Position()).x;
  });
}

void MarkerCombat::SpawnOneByOne() {
  constexpr float kInterval = 0.35f;
  float delay = 0;
  for (const auto& enemy : enemies) {
    enemy->healthBarDelay = delay;
    enemy->After(delay, {enemy, &ObjectiveEnemy::enemySpawn});
    delay += kInterval;
  }
}

void MarkerCombat::performCombat() {
  // An empty marker leaves performingCombat false, so a creature added later can still start the
  // fight.
  if (cinematicDropIn.empty() && enemies.empty()) return;
  performingCombat = true;

  // With the marker at z 0 facing +z, the standing points are z 4 and z -4. A party at z -3 is 7
  // and 1 away from them, so it fights from the backward one; a tie goes to the forward one.
  const bool behind =
      ScriptHelpers::distanceToPlayer(combatPosBackward) < ScriptHelpers::distanceToPlayer(combatPosForward);
  Game::getObjectiveController()->beginFreeRoamCombat(combatGroup);
  Game::getFreeRoamController()->beginFreeRoamCombat(behind ? combatPosBackward : combatPosForward, Object());
}

// A card swoops in from far ahead, climbs over the marker, drops on to it and lets the enemies out.
Routine MarkerCombat::cinematicDropInAnimation(Vec3 combatPosition) {
  constexpr float kApproach = 20;
  constexpr float kCruisingHeight = 2, kClimb = 10;
  constexpr float kHang = 0.25f;

  co_await NextFrame();
  const Vec3 spot = Object()->Position();
  // On the far side of the marker from combatPosition, so the card flies in towards that position.
  const Vec3 afar = spot + Heading(combatPosition, spot) * kApproach;
  const Node card = Template::Load("CardPrison").Instantiate();

  co_await Over(1, [&](float t) {
    const float height = kCruisingHeight + Interpolate::easeInExpo(0, kClimb, t);
    card->SetPosition(Math::Lerp(afar, spot, t) + Axis::Up * height);
  });
  co_await Seconds(kHang);
  co_await Over(
      1, [&](float t) { card->SetPosition(spot + Axis::Up * Interpolate::easeInQuart(kClimb, 0, t)); });
  co_await Seconds(1);

  Destroy(card);
  for (const auto& enemy : enemies) enemy->Object()->SetActive(true);
}

}  // namespace Vantu
