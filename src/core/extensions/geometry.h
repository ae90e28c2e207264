// Helpers for rectangles, vectors, canvases and skeletons.
#pragma once

#include <span>
#include <string>

#include "platform/base/ref.h"
#include "platform/math/geometry.h"

class Canvas;
class Skeleton;

namespace Extensions {

// Cuts the rectangle into as many columns of one width as there are slots.
void SplitHorizontal(Rect rect, std::span<Rect> rects);

// "x:1.5,y:-2,z:0"
std::string ToDebugString(Vec3 vector);

// Through the canvas's camera. Without a canvas or a camera, the point's own x and y.
Vec2 WorldToScreenPoint(Ref<Canvas> canvas, Vec3 worldPoint);

// From the leftmost bone to the rightmost, in the skeleton's own space, with no height.
Rect getAABBRect(Skeleton& skeleton);

}  // namespace Extensions
