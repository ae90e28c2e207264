// How windows come and go, as t runs from 0 to 1: they arrive with a squash and stretch that dies away,
// and leave swelling a little as they fade.
#pragma once

#include "platform/scene/component.h"

namespace PopupMotion {

inline constexpr float kArriveSeconds = 0.5f;
inline constexpr float kLeaveSeconds = 0.35f;
// The opacity of the black behind a window that is fully there.
inline constexpr float kDimming = 0.63f;

// How far the window is stretched across (and squashed down) at t: two wobbles, dying away by t = 1.
float Wobble(float t);

// Both fade the window too, if it has a canvas group.
void Arrive(Node window, float t);
void Leave(Node window, float t);

}  // namespace PopupMotion
