// Celebrates a creature's new level.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UICharacterLevelUp : public Component {};

}  // namespace Vantu
