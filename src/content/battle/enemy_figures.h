// Creatures as they stand in the wood. Every one in the catalogue gets its templates "creature_NAME_1" and,
// if it has an evolved form, "creature_NAME_2".
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace Vantu {
class ObjectiveEnemy;
}

// Makes an object that figure ("bat_1"), idling. At a stature of 1 most are a little under two units tall.
// Its tread is what marks the ground where it will stand next, as in the catalogue ("paws", "hover", ...).
// Call it from a builder: the enemy must not wake before its fields are set.
Ref<Vantu::ObjectiveEnemy> AddEnemyFigure(Node object, std::string_view figure, float stature = 1,
                                          std::string_view tread = "paws");
