// Runs the routines of special powers, and offers the barrages, rushes and animations that they are made of.
// Reached as Game::getActionController(). The specials themselves are a table, in special_routines.cpp.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/component.h"

namespace Vantu {

class Card;
class ObjectiveEnemy;

// What a routine that is started by name is given: whose special it is, the enemy that a rush has reached,
// or the figure whose clip asked for it.
using RoutineArgument = std::variant<std::monostate, Ref<Card>, Ref<ObjectiveEnemy>, Node>;

class ActionController final : public Component {
 public:
  static constexpr float DefaultChargeTime = 0.75f;
  // For playAnime: no frame cuts it short.
  static constexpr int kToTheEnd = 9999;

  static inline Ref<ActionController> instance;

  // A dying enemy waits while this is set.
  bool performingSpecialMove = false;
  // The final damage of those specials that deal their charge.
  int chargeValue = 0;
  // The barrages on one enemy, rushes and volleys that are running.
  int routineCount = 0;

  // "special_attack_wildfire_charge", "ultimate_finish". A name with no routine only lets a frame pass.
  RoutineHandle StartRoutineNamed(std::string_view name, RoutineArgument argument = {});
  static bool HasRoutineNamed(std::string_view name);

  void beginSpecialMove();
  // Only now do the enemies that it left with no health fall.
  void finishedSpecialMove();
  void setCharge(int value) { chargeValue = value; }
  void increaseCharge(int value) { chargeValue += value; }
  void deselectAllCards();

  // ---- On the enemies

  Routine damageAllEnemies(std::string particleEffect, int numberOfAttacks, int finalDamagePerEnemy,
                           float delayBetweenEnemies, float delayBetweenAttacks);
  Routine damageEnemy(Ref<ObjectiveEnemy> enemy, std::string particleEffect, int numberOfAttacks,
                      int finalDamagePerEnemy, float delayBetweenAttacks, bool giveToPlayerAsHealth);
  // Sweeps from left to right, and starts the routine named `strike_callback` on each enemy that it passes.
  Routine rushDamageAllEnemies(std::string rushEffect, std::string impactEffect, std::string strike_callback);

  struct Missile {
    std::string projectileName;
    std::string impactEffect;    // On the enemy,
    std::string particleEffect;  // and on the ground below.
    int damagePerProjectile = 0;
    float projectileSpeed = 0.5f;  // The seconds of its fall.
    bool rumble = true;
    bool explodeOnFloor = false;
  };
  Routine createProjectileOnEnemy(Ref<ObjectiveEnemy> enemy, Missile missile);
  // Its last volley may still be falling when it ends.
  Routine projectileDamageAllEnemies(Missile missile, int numberOfAttacks, float delayBetweenAttacks);

  Routine pauseAllEnemies(int numberOfTurns);
  // The flourish over the last creature of a battle.
  Routine ultimate_finish();

  // ---- Over the screen. Each lasts until its animation is gone or fading.

  // On reaching that frame it ends early instead, and the presentation skips its slide-out.
  Routine playAnime(std::string animationName, int quitRoutineAfterFrame = kToTheEnd);
  Routine playAnimeBehindCharacter(std::string animationName);
  Routine playAnimeBehindCards(std::string animationName);

 private:
  void OnWake() override;
};

}  // namespace Vantu
