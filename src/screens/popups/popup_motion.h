// How the map's small windows come and go, as t runs from 0 to 1.
#pragma once

#include "platform/scene/component.h"

namespace PopupMotion {

inline constexpr float kArriveSeconds = 0.5f;
inline constexpr float kLeaveSeconds = 0.35f;

// Both fade the window too, if it has a canvas group.
void Arrive(Node window, float t);
void Leave(Node window, float t);

}  // namespace PopupMotion
