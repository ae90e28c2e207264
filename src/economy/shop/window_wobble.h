// How the shop's windows arrive: they fade in with a wobble that dies away.
#pragma once

#include "platform/scene/component.h"

namespace WindowWobble {

inline constexpr float kSeconds = 0.5f;

// For t from 0 to 1. The window needs a canvas group.
void Show(Node window, float t);

}  // namespace WindowWobble
