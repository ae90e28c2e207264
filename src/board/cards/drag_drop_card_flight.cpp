// A card's flight at an enemy. It stays a piece of the interface, but follows a point that flies into the
// wood.

#include <cmath>

#include "battle/encounter/objective_controller.h"
#include "battle/enemy/objective_enemy.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "fx/feedback/spawners.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/widgets/pointer.h"
#include "player/player.h"

namespace Vantu {

// An empty enemy means the selected one; with neither, the card has no target and the rest is
// skipped. Setting the factor to 0 starts a fresh flight in FlyToEnemy, even for a card that has
// just landed, which is how HitEnemy sends a ricochet on. A card stuck instantly starts at 1, so
// it is placed at once and FlyToEnemy sees no landing.
void DragDropCard::stickCardToEnemy(Ref<ObjectiveEnemy> _enemy, bool instantly) {
  enemyStuckTo = _enemy ? _enemy : Game::getObjectiveController()->selectedEnemy;
  if (!enemyStuckTo) return;
  enemyStuckFactor = instantly ? 1 : 0;
  if (!instantly) startAnchorPosition = getAnchoredPosition3D();

  if (attackDamage > 0) {
    // At once, so that the cards behind this one choose another target.
    enemyStuckTo->estimatedHealth -= attackDamage;
    Game::Board()->playAttackAudio();
  }
  clearFireEffect();

  constexpr float kArmsLength = 2;
  // The flight starts behind the card's own centre on the screen, two units from the camera, so
  // the card does not jump when it begins to follow the point.
  enemyStuckWorldPositionStart = mainCamera->ScreenToWorld({Pointer::ScreenCentreOf(Object()), kArmsLength});
  enemyStuckBone = enemyStuckTo->getRandomBoneForAttack();
  if (instantly) PlaceOverWorld(getEnemyStuckToPosition());
}

Vec2 DragDropCard::BoneOffset() const { return enemyStuckBone ? enemyStuckBone.Position() : Vec2{}; }

Vec3 DragDropCard::getEnemyStuckToPosition() const {
  return enemyStuckBone ? enemyStuckBone.WorldPosition() : enemyStuckTo->Object()->Position();
}

Vec3 DragDropCard::getParticleEffectLocalPosition() const { return {BoneOffset(), -0.2f}; }

void DragDropCard::PlaceOverWorld(Vec3 point) {
  const Vec2 onScreen{mainCamera->WorldToScreen(point)};
  if (const auto place = Pointer::ScreenToLocal(Object()->Parent(), onScreen)) {
    Object()->SetLocalPosition({*place, Object()->LocalPosition().z});
  }
}

float DragDropCard::FlyToEnemy() {
  constexpr float kSeconds = 0.65f, kArc = 0.9f, kDistantScale = 0.1f;
  const float before = enemyStuckFactor;
  // Stored before HitEnemy runs, because a ricochet sets the factor back to 0 there and a later
  // write would undo it.
  const float progress = enemyStuckFactor = Progress::Advanced(before, kSeconds);

  // The sine is 0 at both ends, so the arc shifts neither start nor landing; halfway it lifts the
  // point by 0.9.
  PlaceOverWorld(Math::Lerp(enemyStuckWorldPositionStart, getEnemyStuckToPosition(), progress) +
                 Axis::Up * kArc * std::sin(Math::kPi * progress));
  const float scale = ricochetAttack ? kDistantScale : Interpolate::easeOutCubic(1, kDistantScale, progress);
  Object()->SetLocalScale(scale);

  if (before < 1 && progress == 1 && attackDamage > 0) HitEnemy();
  return scale;
}

void DragDropCard::HitEnemy() {
  const auto objectives = Game::getObjectiveController();
  // Enemy and wound are kept here because a ricochet points enemyStuckTo elsewhere before the loot
  // is spawned.
  const auto enemy = enemyStuckTo;
  const Vec3 wound = getEnemyStuckToPosition();
  const int health = enemy->stats->health;
  // Damage 9 on health 5 leaves 4: with attackable enemies about, 5 lands here and the card
  // carries 4 onwards; otherwise all 9 lands.
  const int excess = attackDamage - health;
  const bool ricochets = excess > 0 && objectives->getAttackableEnemiesCount() > 0;
  const int damage = ricochets ? health : attackDamage;

  enemy->damageHealth(damage, this);
  ShowHit(damage);
  if (health > 0 && enemy->stats->health < 1) ScriptHelpers::createAffirmationText(wound, cardSuit);

  if (ricochets) {
    attackDamage = excess;
    ricochetAttack = true;
    ShowDamage(attackDamage);
    if (const auto next = objectives->getSelectedOrBestEnemy(); next != enemy) stickCardToEnemy(next, false);
  } else {
    setKnockedOff(true);
  }

  constexpr int kFirstBattleWithCoins = 2;
  // Only what this hit adds below zero counts: health 5 and damage 9 give 4, health -2 and damage
  // 3 give 5 - 2 = 3. A ricochet deals just the health, so it yields none.
  const int overkill = std::max(damage - health, 0) - std::max(-health, 0);
  if (overkill > 0 && Game::Player().BattleIndex() >= kFirstBattleWithCoins) {
    Game::Board()->SpawnOverkillLoot(overkill, wound);
  }
}

void DragDropCard::ShowHit(int damage) {
  ScriptHelpers::createEnemyDamageNumber(damage, getEnemyStuckToPosition(), cardSuit);
  const Node impact =
      ScriptHelpers::createParticlesOnEntity(enemyStuckTo->Object(), {BoneOffset(), 0}, "Anim_ImpactMedium");
  if (impact) impact->SetLocalEuler({0, 0, Random::Cosmetic().Range(0.f, 360.f)});
}

}  // namespace Vantu
