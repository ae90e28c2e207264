// The animated picture of a chest.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

class Skeleton;

namespace Vantu {

// `size` is "", "_small" or "_large". A kind with no picture of its own looks like a basic chest.
Ref<Skeleton> CreateChestFigure(std::string_view chestType, std::string_view size, Node parent);

}  // namespace Vantu
