// The events that a fighter's clips raise, and that a battle answers. The bake reads this list to refuse
// a clip whose event nothing answers, so it includes nothing of the game.
#pragma once

#include "platform/base/enum_names.h"

namespace Vantu {

enum class ClipEvent {
  attack,           // the blow lands: "attack BONE/HIT_EFFECT"
  jump_start,       // the lunge: "jump_start SECONDS"
  jump_end,         // the glide back
  special_attack,   // starts the special routine of that name: "special_attack NAME"
  screen_shake,     // shakes the walking view
  play_sound,       // "play_sound NAME"
  particles_start,  // "particles_start EFFECT,BONE"
};
BOOST_DESCRIBE_ENUM(ClipEvent, attack, jump_start, jump_end, special_attack, screen_shake, play_sound,
                    particles_start)

}  // namespace Vantu
