// The special powers, by the names that the balance file gives them. Each has two routines: NAME_charge
// plays while the creature poses and NAME once it has left (special_routines.h). The bake reads these
// lists to refuse a power that no routine plays, so this includes nothing of the game.
#pragma once

#include <string_view>

#include "platform/base/enum_names.h"

namespace Vantu::Specials {

// Those that change the battle.
enum class Power {
  splash_damage,
  termight,
  wildfire,
  fire_ball,
  buzz_kill,
  unbeleafable,
  burrowed_time,
  blood_sucker,
  thundering_stampede,
  cross_your_heart,
  crowning_glory,
  dum_down,
  dum_struck,
  light_as_a_feather,
  healing_light,
  club_lifting,
  spade_sparkler,
  whole_hearted,
  cutting_remark,
  flim_flam,
};
BOOST_DESCRIBE_ENUM(Power, splash_damage, termight, wildfire, fire_ball, buzz_kill, unbeleafable,
                    burrowed_time, blood_sucker, thundering_stampede, cross_your_heart, crowning_glory,
                    dum_down, dum_struck, light_as_a_feather, healing_light, club_lifting, spade_sparkler,
                    whole_hearted, cutting_remark, flim_flam)

// Where a power's animation plays.
enum class Stage { InFront, BehindCharacter, BehindCards };

// A power that looks splendid and changes nothing: its charge plays the animation, its effect nothing.
struct Show {
  std::string_view animation;
  Stage stage;
  std::string_view powers;  // separated by spaces
};

inline constexpr Show kShows[] = {
    {"Anim_EnergyBlastLong_UI", Stage::InFront,
     "ace_of_spades baabarian banderscratch bubble_up butter_me_up dee_lightful half_hearted hare_raiser "
     "heavy_petal horse_power ice_queen iguana_get_you infestation ka_bloom knight_nurse knighty_knight "
     "larva_lamp larvad_up leadership light_hearted mussel_up owl_be_damned pinch_punch porcu_punch "
     "ram_shackle royal_flush slingshot snap_shot soar_loser souperb throne_asunder up_and_hat_em up_roar "
     "weed_killer"},
    {"Anim_BatllCry_UI", Stage::InFront, "battle_cry gloom_howl hocus_croakus hoot_to_kill"},
    {"Anim_SmokeUp_UI", Stage::InFront, "eagle_eyed fowl_play gryphoon way_of_the_dodo"},
    {"Anim_FlameBlast_UI", Stage::InFront, "purrsuasion quill_or_cure quill_tempered"},
    {"Anim_HealingLight_UI", Stage::InFront, "solar_hare"},
    {"Anim_SplashTransition_UI", Stage::BehindCards, "swarm sweep_me_up"},
    {"Anim_HookahSmoke_UI", Stage::BehindCards, "fuming_mad"},
    {"Anim_EnergyBlastLong_UI", Stage::BehindCharacter, "tattle_tail tea_break turtle_hurtle"},
    {"Anim_FlameBlast_UI", Stage::BehindCharacter, "burning_hearts"},
};

}  // namespace Vantu::Specials
