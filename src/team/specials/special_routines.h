// The special powers. Each is two routines, found by the name that the balance file gives it:
// "special_attack_NAME_charge" plays while the creature poses, and "special_attack_NAME" once it has left.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "team/specials/action_controller.h"

namespace Vantu::Specials {

using Controller = Ref<ActionController>;
using Starter = std::function<Routine(Controller, RoutineArgument)>;

// Null for a name that has no routine.
const Starter* Find(std::string_view routineName);

// None while the party walks.
std::vector<Ref<ObjectiveEnemy>> CurrentEnemies();
// Shakes the view, if there is one that walks.
void Rumble(float seconds);
Routine OneFrame();

// ---- Against the enemies (damaging_specials.cpp)

Routine DealCharge(Controller controller);
Routine special_attack_splash_damage(Controller controller);
Routine special_attack_termight(Controller controller);
Routine RainFire(Controller controller);
Routine special_attack_blood_sucker(Controller controller);
Routine special_attack_blood_sucker_strike_enemy(Controller controller, Ref<ObjectiveEnemy> enemy);
Routine special_attack_thundering_stampede(Controller controller);
Routine special_attack_thundering_stampede_strike_enemy(Controller controller, Ref<ObjectiveEnemy> enemy);
Routine special_attack_fire_ball_charge(Controller controller);
Routine special_attack_buzz_kill_charge(Controller controller);
Routine special_attack_buzz_kill(Controller controller, Ref<Card> card);
Routine special_attack_unbeleafable(Controller controller);
Routine special_attack_burrowed_time_charge(Controller controller);
Routine special_attack_burrowed_time(Controller controller);

// ---- For the player and the hand (helping_specials.cpp). These do all their work while the creature poses.

Routine special_attack_healing_light_charge(Controller controller, Ref<Card> card);
Routine special_attack_club_lifting_charge(Controller controller);
Routine special_attack_spade_sparkler_charge(Controller controller);
Routine special_attack_whole_hearted_charge(Controller controller);
Routine special_attack_cutting_remark_charge(Controller controller);
Routine special_attack_flim_flam_charge(Controller controller);

}  // namespace Vantu::Specials
