// Offers to open a chest at once, for gold.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UIPrizeChestOpenPanel : public Component {};

}  // namespace Vantu
