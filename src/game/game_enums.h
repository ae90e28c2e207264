// Small enumerations that the whole game shares.
#pragma once

#include "platform/base/enum_names.h"

BOOST_DEFINE_ENUM_CLASS(GameStages, Undefined, Menu, Map, Battle)

// In the order in which the first battles teach them.
BOOST_DEFINE_ENUM_CLASS(GameMechanics, Undefined, Meld, Discard, Redeal, Multiplier)

namespace Orvia {

// What a battle is fought for.
BOOST_DEFINE_ENUM_CLASS(QuestTypes, Undefined, Page, Prize)

}  // namespace Orvia
