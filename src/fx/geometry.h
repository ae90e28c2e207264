// The geometry of the game's helpers: segments and triangles on the ground, for walking the woods. The
// sums themselves are the engine's, beside its rectangles and rays.
#pragma once

#include "platform/math/lines.h"

namespace Vantu::ScriptHelpers {

using Math::ClosestPointOnLine;
using Math::ClosestPointOnLineToLine;
using Math::line_intersect_2d;
using Math::lineIntersect2D;
using Math::lineIntersection;
using Math::PointInTriangle;
using Math::pointPercentageAlongLine;
using Math::triangle_test_sign;

}  // namespace Vantu::ScriptHelpers
