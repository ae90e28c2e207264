/*
 * Plays the visual and damaging steps of special powers as coroutines over the enemies that
 * CurrentEnemies returns. Routines started by name are looked up in the Specials table, while the
 * building blocks here can be awaited directly or run side by side. A special is bracketed by
 * beginSpecialMove, which resets the controller's flag, charge and count, and finishedSpecialMove,
 * which gives the board back to the player. Enemies can disappear while a routine is suspended,
 * which is why references are tested again after waits.
 */
#include "team/specials/action_controller.h"

#include "battle/enemy/objective_enemy.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "core/util/progress.h"
#include "fx/feedback/spawners.h"
#include "fx/rendering/face_camera.h"
#include "fx/sprites/animated_fx.h"
#include "fx/trails/particle_vortex_wonder.h"
#include "fx/trails/trail_spawners.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "team/specials/special_routines.h"
#include "team/specials/ui_power_selection_screen.h"
#include "ui/canvas/canvas_scaling.h"

namespace Vantu {
namespace {

using Specials::CurrentEnemies;

// Counts a routine for as long as it runs, however it ends.
class Counted {
 public:
  explicit Counted(Ref<ActionController> controller) : _controller(controller) {
    ++_controller->routineCount;
  }
  // A copy would subtract from the count a second time when destroyed.
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  ~Counted() {
    // The routine's frame may outlive the controller, so the reference is tested before the count
    // is touched.
    if (_controller) --_controller->routineCount;
  }

 private:
  Ref<ActionController> _controller;
};

// A child of the figure, so placed in the figure's own space.
void ShowAtRandomBone(Ref<ObjectiveEnemy> enemy, std::string_view effect) {
  // Callers pass enemies that may have gone since their last wait. With no bone to aim at, the
  // effect appears at the figure's origin.
  if (!enemy) return;
  const Bone bone = enemy->getRandomBoneForAttack();
  ScriptHelpers::createParticlesOnEntity(enemy->Object(), bone ? Vec3(bone.Position(), 0) : Vec3(), effect);
}

// Waits after the last effect too, so 9 effects at 0.07 seconds take about 0.63. If the enemy
// goes, the remaining time still passes. The effect name is taken by value because the coroutine
// may resume after the caller's string is gone.
Routine Pepper(Ref<ObjectiveEnemy> enemy, std::string effect, int times, float interval) {
  for (int i = 0; i < times; ++i) {
    ShowAtRandomBone(enemy, effect);
    co_await Seconds(interval);
  }
}

// A missing node, or one without an AnimatedFX, ends the wait at once.
Routine UntilOver(Node animation) {
  const Ref<AnimatedFX> effect = animation ? animation->Get<AnimatedFX>() : nullptr;
  co_await Until([effect] { return !effect || effect->fadingOut; });
}

float ViewportX(const ObjectiveEnemy& enemy) {
  return Camera::Main()->WorldToViewport(enemy.Object()->Position()).x;
}

}  // namespace

void ActionController::OnWake() {
  instance = this;
  Game::setActionController(this);
}

// An unknown name still yields a running routine, so callers can wait on the handle without a
// special case. HasRoutineNamed tells the two apart.
RoutineHandle ActionController::StartRoutineNamed(std::string_view name, RoutineArgument argument) {
  const Specials::Starter* starter = Specials::Find(name);
  return StartRoutine(starter ? (*starter)(this, std::move(argument)) : Specials::OneFrame());
}

bool ActionController::HasRoutineNamed(std::string_view name) { return Specials::Find(name) != nullptr; }

// Call it before any counted routine starts: a Counted already alive would still subtract one from
// the fresh count.
void ActionController::beginSpecialMove() {
  performingSpecialMove = true;
  chargeValue = 0;
  routineCount = 0;
}

void ActionController::finishedSpecialMove() {
  const Ref<GameBoard> board = Game::Board();
  board->setDealButtonEnabled(true);
  board->setAttackButtonEnabled(true);
  // Must be cleared before killEnemiesWithZeroHealth, because a dying enemy waits while it is set.
  performingSpecialMove = false;
  board->moveCardsToPlayingPosition(false);
  board->killEnemiesWithZeroHealth();
}

void ActionController::deselectAllCards() {
  for (const Ref<DragDropCard>& card : Game::Board()->cardsInHand) {
    if (card) card->setPlayerIsHolding(false);
  }
}

// The effects alone do no damage; the final figure is dealt once per enemy after the last pass.
// With 3 enemies, 2 passes, 0.1 seconds between enemies and 0.5 between attacks, that comes after
// about 1.6 seconds. Enemies are fetched again for each pass, and zero damage makes it purely
// visual. It does not add to routineCount.
Routine ActionController::damageAllEnemies(std::string particleEffect, int numberOfAttacks,
                                           int finalDamagePerEnemy, float delayBetweenEnemies,
                                           float delayBetweenAttacks) {
  for (int pass = 0; pass < numberOfAttacks; ++pass) {
    for (const auto& enemy : CurrentEnemies()) co_await Pepper(enemy, particleEffect, 1, delayBetweenEnemies);
    co_await Seconds(delayBetweenAttacks);
  }
  if (finalDamagePerEnemy <= 0) co_return;
  for (const auto& enemy : CurrentEnemies()) enemy->damageHealthWithMagic(finalDamagePerEnemy);
}

Routine ActionController::damageEnemy(Ref<ObjectiveEnemy> enemy, std::string particleEffect,
                                      int numberOfAttacks, int finalDamagePerEnemy, float delayBetweenAttacks,
                                      bool giveToPlayerAsHealth) {
  const Counted counted(this);
  co_await Pepper(enemy, particleEffect, numberOfAttacks, delayBetweenAttacks);
  // The enemy may have gone during the effects, so it is tested again here.
  if (!enemy || finalDamagePerEnemy <= 0) co_return;

  enemy->damageHealthWithMagic(finalDamagePerEnemy);
  if (giveToPlayerAsHealth) {
    ScriptHelpers::createHealthEffectInWorld(enemy->getWorldPositionForBestBoneToAttack(),
                                             finalDamagePerEnemy);
  }
}

// A group stands sorted from left to right, so the sweep meets its enemies in turn.
Routine ActionController::rushDamageAllEnemies(std::string rushEffect, std::string impactEffect,
                                               std::string strike_callback) {
  constexpr float kSweepSeconds = 0.75f;
  constexpr float kPauseAtEnemy = 0.25f;

  const Counted counted(this);
  // Held as a local list because the iterator into it has to survive the waits below.
  const std::vector<Ref<ObjectiveEnemy>> enemies = CurrentEnemies();
  if (enemies.empty()) co_return;

  const Node rush = Template::Load(rushEffect).Instantiate(GameBoard::CharacterAvatarWrapper);
  const float width = CanvasModifier::referenceResolution.x;
  // Half the screen plus the full scaled width of the image, so that it starts and ends out of
  // view. A screen of 1000 and an image of 200 give 700, and the image travels from -700 to 700.
  const float reach = width / 2 + rush->Size().x * rush->LocalScale().x;
  rush->SetAnchoredPosition3D({-reach, 0, 0});

  auto next = enemies.begin();
  float mark = ViewportX(**next);
  float sweep = 0;
  for (float t = 0; t < 1;) {
    t = Progress::Advanced(t, kSweepSeconds);
    const float x = Math::Lerp(-reach, reach, t);
    // Converts the position to the scale of ViewportX, where 0 is the left edge and 1 the right,
    // and keeps the previous value in before.
    const float before = std::exchange(sweep, x / width + 0.5f);
    // Tests the stretch covered since the last step, since a frame rarely lands exactly on the
    // mark. Moving from 0.38 to 0.41 strikes an enemy at 0.4. The end is included and the start is
    // not, so one crossing counts once.
    if (next != enemies.end() && *next && before < mark && mark <= sweep) {
      ShowAtRandomBone(*next, impactEffect);
      if (!strike_callback.empty()) StartRoutineNamed(strike_callback, *next);
      co_await Seconds(kPauseAtEnemy);
      // Measured only now, after the pause, in case the next enemy has moved meanwhile.
      if (++next != enemies.end() && *next) mark = ViewportX(**next);
    }
    rush->SetAnchoredPosition3D({x, 0, 0});
    co_await NextFrame();
  }
  Destroy(rush);
}

// The enemy must exist when this starts; it may disappear during the fall.
Routine ActionController::createProjectileOnEnemy(Ref<ObjectiveEnemy> enemy, Missile missile) {
  constexpr float kScatter = 0.5f;
  constexpr float kGroundSearchHeight = 5;
  constexpr float kDropHeight = 6;
  constexpr float kLowestImpact = 0.25f;
  constexpr float kHighestImpact = 3;
  constexpr float kRumbleSeconds = 0.35f;

  Vec3 boneOffset = enemy->getRandomBoneLocalPosition();
  boneOffset.x += Random::Range(-kScatter, kScatter);
  const Vec3 bone = enemy->Object()->Position() + boneOffset;
  // Where no ground is found under the bone, the bone's own height serves as the floor.
  const Vec3 target{bone.x, GroundHeightUnder(bone, kGroundSearchHeight).value_or(bone.y), bone.z};
  const Vec3 start = target + Axis::Up * kDropHeight;
  // Keeps the burst between 0.25 and 3 above the ground: over ground at 0, a bone at 4.5 bursts at
  // 3 and one at 0.1 at 0.25. From its start at 6, a missile bursting at 3 has covered half its
  // fall.
  const float impactHeight = missile.explodeOnFloor
                                 ? target.y
                                 : Math::Clamp(bone.y, target.y + kLowestImpact, target.y + kHighestImpact);

  const Node projectile = Template::Load(missile.projectileName).Instantiate({.position = start});
  for (float t = 0;;) {
    t = Progress::Advanced(t, missile.projectileSpeed);
    projectile->SetPosition(Math::Lerp(start, target, t));
    // Rounding may leave it a hair above the floor at the end of its fall.
    if (t >= 1 || projectile->Position().y <= impactHeight) break;
    co_await NextFrame();
  }

  // If the enemy has gone, the ground effect and rumble below still happen. The offset is relative
  // to the figure, so the impact follows one that has moved.
  if (enemy) {
    ScriptHelpers::createParticlesOnEntity(enemy->Object(), boneOffset, missile.impactEffect);
    enemy->damageHealthWithMagic(missile.damagePerProjectile);
  }
  Template::Load(missile.particleEffect).Instantiate({.position = target});
  Destroy(projectile);
  if (missile.rumble) Specials::Rumble(kRumbleSeconds);
}

Routine ActionController::projectileDamageAllEnemies(Missile missile, int numberOfAttacks,
                                                     float delayBetweenAttacks) {
  const Counted counted(this);
  for (int volley = 0; volley < numberOfAttacks; ++volley) {
    // Started without waiting, so the missiles of a volley fall together. Each deals its own
    // damage: 3 volleys of 5 cost an enemy 15. Only this launching routine is counted, not the
    // missiles.
    for (const auto& enemy : CurrentEnemies()) StartRoutine(createProjectileOnEnemy(enemy, missile));
    co_await Seconds(delayBetweenAttacks);
  }
}

Routine ActionController::pauseAllEnemies(int numberOfTurns) {
  for (const auto& enemy : CurrentEnemies()) enemy->setPausedTurns(numberOfTurns + 1);
  // This wait also makes the function a coroutine; without it the body would have to return a
  // Routine itself.
  co_await NextFrame();
}

Routine ActionController::ultimate_finish() {
  constexpr float kBurstInterval = 0.07f;
  constexpr float kRumbleSeconds = 2;

  // Holds back dying enemies during the flourish. It is cleared directly at the end, so the board
  // changes of finishedSpecialMove do not happen here.
  performingSpecialMove = true;
  for (const auto& enemy : CurrentEnemies()) {
    if (!enemy || !enemy->useUltimateFinish) continue;
    co_await Pepper(enemy, "Anim_EnergyBurst", 9, kBurstInterval);
    if (enemy) {
      // The particles are placed relative to the figure, so its world position is subtracted.
      const Vec3 heart = enemy->getWorldPositionForBestBoneToAttack() - enemy->Object()->Position();
      ScriptHelpers::createParticlesOnEntity(enemy->Object(), heart, "ParticleEpicLight");
    }
    Specials::Rumble(kRumbleSeconds);
    co_await Pepper(enemy, "Anim_EnergyBurst", 7, kBurstInterval);
    co_await Seconds(kRumbleSeconds);
    co_await Pepper(enemy, "Anim_ImpactLarge", 1, kBurstInterval);
  }
  performingSpecialMove = false;
}

// Hands the effect to the screen through theFX, then watches it frame by frame. If there is no
// effect, it ends at once without setting skipped.
Routine ActionController::playAnime(std::string animationName, int quitRoutineAfterFrame) {
  const Ref<UIPowerSelectionScreen> stage = UIPowerSelectionScreen::instance;
  const Node animation = stage->insertForegroundAnimation(animationName);
  const Ref<AnimatedFX> effect = animation ? animation->Get<AnimatedFX>() : nullptr;
  stage->theFX = effect;

  while (effect && !effect->fadingOut) {
    // Compares with >= because the animation may pass over the exact frame between two checks: a
    // limit of 30 also stops it at 31.
    if (effect->getCurrentFrame() >= quitRoutineAfterFrame) {
      stage->skipped = true;
      co_return;
    }
    co_await NextFrame();
  }
}

Routine ActionController::playAnimeBehindCharacter(std::string animationName) {
  co_await UntilOver(UIPowerSelectionScreen::instance->insertBackgroundAnimation(animationName));
}

Routine ActionController::playAnimeBehindCards(std::string animationName) {
  co_await UntilOver(UIPowerSelectionScreen::instance->insertMidgroundAnimation(animationName));
}

}  // namespace Vantu
