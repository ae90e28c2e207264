/*
 * Works on segments with dot products in 3D and cross products in 2D. The sign of a cross product
 * tells the side a point lies on, and the ratio of two tells how far along a line a crossing
 * falls.
 */
#include "platform/math/lines.h"

#include "platform/math/scalars.h"

namespace Math {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec3 Flattened(Vec3 point) { return {point.x, 0, point.z}; }

bool IsFraction(float value) { return value >= 0 && value <= 1; }

}  // namespace

Vec3 ClosestPointOnLine(Vec3 vA, Vec3 vB, Vec3 vPoint) {
  const Vec3 direction = Normalised(vB - vA);
  // When vA and vB coincide the direction is zero, so `along` is 0 and vA is returned.
  const float along = glm::dot(direction, vPoint - vA);
  if (along <= 0) return vA;
  return along >= glm::distance(vA, vB) ? vB : vA + direction * along;
}

Vec3 ClosestPointOnLineToLine(Vec3 vA, Vec3 vB, Vec3 vC, Vec3 vD) {
  const auto gap = [&](Vec3 end) {
    return glm::distance(end, ClosestPointOnLine(Flattened(vC), Flattened(vD), end));
  };
  return Flattened(gap(Flattened(vA)) < gap(Flattened(vB)) ? vA : vB);
}

float pointPercentageAlongLine(Vec3 vA, Vec3 vB, Vec3 vPoint) {
  return InverseLerp(0, glm::distance(vA, vB), glm::dot(Normalised(vB - vA), vPoint - vA));
}

Vec2 lineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const float slant = Cross(a2 - a1, b2 - b1);
  // The quotient is the fraction of the way from b1 to b2. For (0, 0)-(2, 2) and (0, 2)-(2, 0) it
  // is -4 / -8 = 0.5, which gives (1, 1).
  return slant == 0 ? Vec2(0) : b1 + (b2 - b1) * Cross(a2 - a1, a1 - b1) / slant;
}

bool lineIntersect2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) { return line_intersect_2d(p1, p2, p3, p4); }

bool line_intersect_2d(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float slant = Cross(b - a, d - c);
  // The quotients are the fractions along c-d and along a-b, and both must fall within their
  // segment. Testing slant first keeps parallel lines from dividing by zero.
  return slant != 0 && IsFraction(Cross(b - a, a - c) / slant) && IsFraction(Cross(d - c, a - c) / slant);
}

float triangle_test_sign(Vec2 p1, Vec2 p2, Vec2 p3) { return Cross(p1 - p3, p2 - p3); }

bool PointInTriangle(Vec2 pt, Vec2 t1, Vec2 t2, Vec2 t3) {
  const auto isRightOf = [pt](Vec2 from, Vec2 to) { return triangle_test_sign(pt, from, to) < 0; };
  // Inside, the point is on the same side of all three edges, so the corners may be given in
  // either winding.
  return isRightOf(t1, t2) == isRightOf(t2, t3) && isRightOf(t2, t3) == isRightOf(t3, t1);
}

}  // namespace Math
