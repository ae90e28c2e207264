#include "team/specials/special_routines.h"

#include <map>
#include <string>

#include "battle/encounter/objective_controller.h"
#include "core/extensions/text.h"
#include "game/game.h"
#include "map/walk/free_roam_controller.h"
#include "platform/routines/waits.h"

namespace Vantu::Specials {
namespace {

using Table = std::map<std::string, Starter, std::less<>>;

const std::string kPrefix = "special_attack_";

Starter Run(Routine (*routine)(Controller)) {
  return [routine](Controller controller, const RoutineArgument&) { return routine(controller); };
}

// Started with an argument of another kind, as a figure's clip might, it does nothing.
template <class T>
Starter Run(Routine (*routine)(Controller, Ref<T>)) {
  return [routine](Controller controller, const RoutineArgument& argument) {
    const Ref<T>* subject = std::get_if<Ref<T>>(&argument);
    return subject && *subject ? routine(controller, *subject) : OneFrame();
  };
}

Starter Nothing() {
  return [](Controller, const RoutineArgument&) { return OneFrame(); };
}

Starter InFront(const char* animation) {
  return [=](Controller controller, const RoutineArgument&) { return controller->playAnime(animation); };
}

Starter BehindCharacter(const char* animation) {
  return [=](Controller controller, const RoutineArgument&) {
    return controller->playAnimeBehindCharacter(animation);
  };
}

Starter BehindCards(const char* animation) {
  return [=](Controller controller, const RoutineArgument&) {
    return controller->playAnimeBehindCards(animation);
  };
}

void Add(Table& table, const std::string& special, Starter charge, Starter effect = Nothing()) {
  table[kPrefix + special + "_charge"] = std::move(charge);
  table[kPrefix + special] = std::move(effect);
}

void AddDamagingSpecials(Table& table) {
  Add(table, "splash_damage", InFront("Anim_SplashTransition_UI"), Run(special_attack_splash_damage));
  Add(table, "termight", BehindCharacter("Anim_TermightBlast_UI"), Run(special_attack_termight));
  Add(table, "wildfire", InFront("Anim_EnergyBlastLong_UI"), Run(RainFire));
  Add(table, "fire_ball", Run(special_attack_fire_ball_charge), Run(RainFire));
  Add(table, "buzz_kill", Run(special_attack_buzz_kill_charge), Run(special_attack_buzz_kill));
  Add(table, "unbeleafable", InFront("Anim_EnergyBlastLong_UI"), Run(special_attack_unbeleafable));
  Add(table, "burrowed_time", Run(special_attack_burrowed_time_charge), Run(special_attack_burrowed_time));

  Add(table, "blood_sucker", InFront("Anim_BatllCry_UI"), Run(special_attack_blood_sucker));
  table[kPrefix + "blood_sucker_strike_enemy"] = Run(special_attack_blood_sucker_strike_enemy);
  Add(table, "thundering_stampede", InFront("Anim_EnergyStampede_UI"),
      Run(special_attack_thundering_stampede));
  table[kPrefix + "thundering_stampede_strike_enemy"] = Run(special_attack_thundering_stampede_strike_enemy);

  for (const char* special :
       {"cross_your_heart", "crowning_glory", "dum_down", "dum_struck", "light_as_a_feather"}) {
    Add(table, special, InFront("Anim_CuttingRemark_UI"), Run(DealCharge));
  }
}

void AddHelpingSpecials(Table& table) {
  Add(table, "healing_light", Run(special_attack_healing_light_charge));
  Add(table, "club_lifting", Run(special_attack_club_lifting_charge));
  Add(table, "spade_sparkler", Run(special_attack_spade_sparkler_charge));
  Add(table, "whole_hearted", Run(special_attack_whole_hearted_charge));
  Add(table, "cutting_remark", Run(special_attack_cutting_remark_charge));
  Add(table, "flim_flam", Run(special_attack_flim_flam_charge));
}

void AddShows(Table& table, const Starter& charge, std::string_view specials) {
  for (const std::string& special : Extensions::Words(specials)) Add(table, special, charge);
}

// These look splendid and change nothing.
void AddShowSpecials(Table& table) {
  AddShows(table, InFront("Anim_EnergyBlastLong_UI"),
           "ace_of_spades baabarian banderscratch bubble_up butter_me_up dee_lightful half_hearted "
           "hare_raiser heavy_petal horse_power ice_queen iguana_get_you infestation ka_bloom knight_nurse "
           "knighty_knight larva_lamp larvad_up leadership light_hearted mussel_up owl_be_damned pinch_punch "
           "porcu_punch ram_shackle royal_flush slingshot snap_shot soar_loser souperb throne_asunder "
           "up_and_hat_em up_roar weed_killer");
  AddShows(table, InFront("Anim_BatllCry_UI"), "battle_cry gloom_howl hocus_croakus hoot_to_kill");
  AddShows(table, InFront("Anim_SmokeUp_UI"), "eagle_eyed fowl_play gryphoon way_of_the_dodo");
  AddShows(table, InFront("Anim_FlameBlast_UI"), "purrsuasion quill_or_cure quill_tempered");
  AddShows(table, InFront("Anim_HealingLight_UI"), "solar_hare");
  AddShows(table, BehindCards("Anim_SplashTransition_UI"), "swarm sweep_me_up");
  AddShows(table, BehindCards("Anim_HookahSmoke_UI"), "fuming_mad");
  AddShows(table, BehindCharacter("Anim_EnergyBlastLong_UI"), "tattle_tail tea_break turtle_hurtle");
  AddShows(table, BehindCharacter("Anim_FlameBlast_UI"), "burning_hearts");

  // Two go by one name for their charge and by another for their effect.
  table[kPrefix + "meownificent_charge"] = InFront("Anim_EnergyBlastLong_UI");
  table[kPrefix + "meownificent_leadership"] = Nothing();
  table[kPrefix + "spine_thingling_charge"] = InFront("Anim_EnergyBlastLong_UI");
  table[kPrefix + "spine_tingling"] = Nothing();
}

Table MakeTable() {
  Table table;
  AddDamagingSpecials(table);
  AddHelpingSpecials(table);
  AddShowSpecials(table);
  table["ultimate_finish"] = [](Controller controller, const RoutineArgument&) {
    return controller->ultimate_finish();
  };
  return table;
}

}  // namespace

const Starter* Find(std::string_view routineName) {
  static const Table table = MakeTable();
  const auto found = table.find(routineName);
  return found == table.end() ? nullptr : &found->second;
}

std::vector<Ref<ObjectiveEnemy>> CurrentEnemies() {
  const Ref<ObjectiveController> encounters = Game::getObjectiveController();
  return encounters ? encounters->getCurrentEnemies() : std::vector<Ref<ObjectiveEnemy>>();
}

void Rumble(float seconds) {
  if (const auto walk = Game::getFreeRoamController()) walk->rumbleCamera(seconds);
}

Routine OneFrame() { co_await NextFrame(); }

}  // namespace Vantu::Specials
