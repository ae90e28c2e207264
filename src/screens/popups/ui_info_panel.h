// A panel that explains one thing.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UIInfoPanel : public Component {};

}  // namespace Vantu
