// Shows a chest that waits in a slot, and offers to unlock it.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UIPrizeChestPanel : public Component {};

}  // namespace Vantu
