// The picture the game draws on. Its pixels are counted from the bottom left corner.
#pragma once

#include "platform/math/geometry.h"
#include "platform/math/vectors.h"

namespace Screen {

int Width();
int Height();
Vec2 Size();
// Width over height.
float Aspect();
// The part that no notch or rounded corner covers, in pixels.
Rect SafeArea();

// For the engine and for tests. The screen is 640 x 1136, all of it safe, until told otherwise;
// the game lays itself out once, so the size is settled before the first scene loads.
void SetSize(int width, int height);
void SetSafeArea(const Rect& area);

}  // namespace Screen
