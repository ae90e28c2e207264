// The specials that hurt or hold up the enemies. One left with no health stands until the special is over.

#include "battle/enemy/objective_enemy.h"
#include "fx/feedback/spawners.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "team/card.h"
#include "team/specials/special_routines.h"
#include "team/specials/ui_power_selection_screen.h"

namespace Vantu::Specials {
namespace {

constexpr const char* kMediumImpact = "Anim_ImpactMedium";
constexpr const char* kLargeImpact = "Anim_ImpactLarge";

constexpr float kImpactInterval = 0.15f;
constexpr float kWindUpSeconds = 0.35f;
constexpr int kRushDamage = 10;

// Polls the controller's routineCount and goes on once it is zero or less. Bombard, Rush and
// RainFire all wait here before they end, so the special is not reported as over while strikes
// still run.
Routine UntilAllStrikesEnd(Controller controller) {
  co_await Until([controller] { return controller->routineCount <= 0; });
}

Routine Bombard(Controller controller, ActionController::Missile missile, int volleys, float interval) {
  co_await controller->projectileDamageAllEnemies(missile, volleys, interval);
  co_await UntilAllStrikesEnd(controller);
}

// The strike is handed on by name, not as a function, so the text has to equal a key in the table
// of special_routines.cpp. For the blood sucker that key is kPrefix plus
// "blood_sucker_strike_enemy". If one side alone were renamed, Find would return null for the
// name.
Routine Rush(Controller controller, const char* rush, const char* strike) {
  co_await controller->rushDamageAllEnemies(rush, kLargeImpact, strike);
  co_await UntilAllStrikesEnd(controller);
  co_await NextFrame();
}

}  // namespace

// The effect shared by five powers, cross_your_heart to light_as_a_feather. It is no coroutine
// itself: it reads chargeValue at the moment of the call and hands back the controller's routine.
Routine DealCharge(Controller controller) {
  return controller->damageAllEnemies(kMediumImpact, 7, controller->chargeValue, 0, kImpactInterval);
}

Routine special_attack_splash_damage(Controller controller) {
  return Bombard(controller,
                 {.projectileName = "WalrusSplash",
                  .impactEffect = kLargeImpact,
                  .particleEffect = "GroundSplash",
                  .damagePerProjectile = 4},
                 5, 0.35f);
}

Routine special_attack_termight(Controller controller) {
  return Bombard(controller,
                 {.projectileName = "TermightRock",
                  .impactEffect = kLargeImpact,
                  .particleEffect = "GroundBurst",
                  .damagePerProjectile = 3},
                 5, 0.35f);
}

// The volleys are not waited for themselves: they count among the strikes, which are.
Routine RainFire(Controller controller) {
  controller->StartRoutine(controller->projectileDamageAllEnemies({.projectileName = "Anim_Fireball",
                                                                   .impactEffect = kMediumImpact,
                                                                   .particleEffect = "Anim_FireSplash",
                                                                   .damagePerProjectile = 2,
                                                                   .explodeOnFloor = true},
                                                                  8, 0.25f));
  // StartRoutine does not hold this routine up, so this wait is what keeps the special open until
  // the fire is over. It relies on the volleys being counted by its first look, since a count of
  // zero would end it at once.
  co_await UntilAllStrikesEnd(controller);
}

Routine special_attack_fire_ball_charge(Controller controller) {
  constexpr int kFrameThatHidesTheStage = 10;
  co_await Seconds(kWindUpSeconds);
  co_await controller->playAnime("Anim_FlashFire_UI", kFrameThatHidesTheStage);
}

Routine special_attack_blood_sucker(Controller controller) {
  return Rush(controller, "Anim_BatRush", "special_attack_blood_sucker_strike_enemy");
}

Routine special_attack_blood_sucker_strike_enemy(Controller controller, Ref<ObjectiveEnemy> enemy) {
  co_await controller->damageEnemy(enemy, kMediumImpact, 11, kRushDamage, kImpactInterval,
                                   /*giveToPlayerAsHealth=*/true);
  co_await NextFrame();
}

Routine special_attack_thundering_stampede(Controller controller) {
  return Rush(controller, "Anim_HorseflyRush", "special_attack_thundering_stampede_strike_enemy");
}

Routine special_attack_thundering_stampede_strike_enemy(Controller controller, Ref<ObjectiveEnemy> enemy) {
  co_await controller->damageEnemy(enemy, kLargeImpact, 1, kRushDamage, kImpactInterval, false);
  // The table's wrapper tested the enemy before this routine began, but the awaited damage may
  // have taken several frames, so the reference is tested again before it is used. The weakness is
  // set after the call that carries kRushDamage and before the one that carries 0.
  if (enemy) enemy->setWeaknessStatus();
  co_await controller->damageEnemy(enemy, kMediumImpact, 7, 0, kImpactInterval, false);
  co_await NextFrame();
}

Routine special_attack_buzz_kill_charge(Controller controller) {
  co_await Seconds(kWindUpSeconds);
  co_await controller->playAnime("Anim_BuzzKill_UI");
}

// Takes the card because the last blow is worth its damageBase; the ten quick stings before it
// carry 0. Started through the table with anything but a card, it is replaced by a routine of one
// frame.
Routine special_attack_buzz_kill(Controller controller, Ref<Card> card) {
  constexpr float kStingInterval = 0.06f;
  co_await controller->damageAllEnemies(kMediumImpact, 10, 0, 0, kStingInterval);
  // The shake is not awaited, so it runs alongside the large blow that follows.
  Rumble(1);
  co_await controller->damageAllEnemies(kLargeImpact, 1, card->SpecialPower().damageBase, 0, 0);
}

// Seven gusts of particles come first, 7 * 0.15 = 1.05 seconds in all, and hurt nobody; then each
// enemy takes 25 once. The controller is unnamed but stays in the signature, because Run accepts
// only routines that take one.
Routine special_attack_unbeleafable(Controller) {
  constexpr int kGusts = 7;
  constexpr float kScatter = 0.5f;
  constexpr int kDamage = 25;

  for (int gust = 0; gust < kGusts; ++gust) {
    // The list is fetched anew for each gust, and again for the damage, because the enemies may
    // change during the waits between them. With no encounter it is empty, and the routine just
    // waits its time out.
    for (const auto& enemy : CurrentEnemies()) {
      const Vec3 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0};
      ScriptHelpers::createParticlesOnEntity(enemy->Object(), Axis::Up + scatter, kMediumImpact);
    }
    co_await Seconds(kImpactInterval);
  }
  for (const auto& enemy : CurrentEnemies()) {
    enemy->damageHealthWithMagic(kDamage);
    ScriptHelpers::createParticlesOnEntity(enemy->Object(), Axis::Up, kMediumImpact);
  }
}

Routine special_attack_burrowed_time_charge(Controller) {
  constexpr float kClockSeconds = 2.5f;
  UIPowerSelectionScreen::instance->insertBackgroundAnimation("ClockFX");
  // The wait is a fixed time and does not follow the clock animation, whose node is not kept.
  co_await Seconds(kClockSeconds);
}

Routine special_attack_burrowed_time(Controller controller) {
  co_await controller->pauseAllEnemies(1);
  co_await NextFrame();
}

}  // namespace Vantu::Specials
