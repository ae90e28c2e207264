// The blows an enemy can strike, by the names that the balance file gives its attacks. The bake reads
// this list to refuse an attack that no enemy knows, so it includes nothing of the game.
#pragma once

#include "platform/base/enum_names.h"

namespace Vantu {

enum class EnemyBlow {
  attack,
  attack2,
  attack3,
  attack_dummy,
  bloodsucker,
  burnrandomcard,
  freezerandomcard,
  stampede,
  stealcard,
  stealgold,
  swaprandomcard,
  weakenrandomcard,
  weakenrandomclub,
  weakenrandomheart,
  weakenrandomspade,
};
BOOST_DESCRIBE_ENUM(EnemyBlow, attack, attack2, attack3, attack_dummy, bloodsucker, burnrandomcard,
                    freezerandomcard, stampede, stealcard, stealgold, swaprandomcard, weakenrandomcard,
                    weakenrandomclub, weakenrandomheart, weakenrandomspade)

}  // namespace Vantu
