// Segments and triangles on the ground, for finding paths. A line is the segment between its two
// points, and there is no tolerance.
#pragma once

#include "platform/math/vectors.h"

namespace Math {

Vec3 ClosestPointOnLine(Vec3 vA, Vec3 vB, Vec3 vPoint);
// Whichever of vA and vB is nearer to vC-vD as seen from above, at height 0. A tie gives vB.
Vec3 ClosestPointOnLineToLine(Vec3 vA, Vec3 vB, Vec3 vC, Vec3 vD);
// From 0 to 1.
float pointPercentageAlongLine(Vec3 vA, Vec3 vB, Vec3 vPoint);
// Of the endless lines; the origin when they are parallel.
Vec2 lineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
// Touching counts; lying along each other does not.
bool lineIntersect2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
bool line_intersect_2d(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
float triangle_test_sign(Vec2 p1, Vec2 p2, Vec2 p3);
bool PointInTriangle(Vec2 pt, Vec2 t1, Vec2 t2, Vec2 t3);

}  // namespace Math
