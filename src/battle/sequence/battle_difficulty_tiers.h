// How hard a battle is said to be. The numbers are in the battle file and in the names of terms.
#pragma once

#include "platform/base/enum_names.h"

namespace Vantu {

enum class BattleDifficultyTiers { None = 0, Hard = 1, VeryHard = 2, SuperHard = 3, Boss = 10 };
BOOST_DESCRIBE_ENUM(BattleDifficultyTiers, None, Hard, VeryHard, SuperHard, Boss)

}  // namespace Vantu
