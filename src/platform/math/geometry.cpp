/*
 * Finds where a ray meets a shape by solving for the multiple of `direction` that reaches it; the
 * direction need not have unit length. IfAhead drops meetings behind the origin for planes,
 * spheres and triangles, while the box test does so by starting its range at 0.
 */
#include "platform/math/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kParallel = 1e-9f;

std::optional<float> IfAhead(float distance) {
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace

std::optional<float> Ray::Hit(const Plane& plane) const {
  const float approach = glm::dot(plane.normal, direction);
  if (std::abs(approach) < kParallel) return std::nullopt;
  // From a height of 10 with direction (0, -2, 0), level ground at 0 gives -10 / -2 = 5.
  return IfAhead(glm::dot(plane.normal, plane.point - origin) / approach);
}

std::optional<float> Ray::Hit(const Bounds& box) const {
  // The part of the ray inside the box, narrowed by one pair of faces at a time. A box behind the
  // origin brings `leave` below 0, which is a miss.
  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < kParallel) {
      // Running along this pair of faces, the ray never crosses them, so it must already lie
      // between them.
      if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
    const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
    // The inner min and max put the nearer face first, whichever way the ray runs.
    enter = std::max(enter, std::min(toMin, toMax));
    leave = std::min(leave, std::max(toMin, toMax));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> Ray::HitSphere(Vec3 centre, float radius) const {
  const Vec3 toCentre = centre - origin;
  const float a = glm::dot(direction, direction);
  const float b = glm::dot(direction, toCentre);
  // From a*t*t - 2*b*t + c = 0; with the 2 taken out of b, the usual factors of 4 and 2 cancel.
  const float discriminant = b * b - a * (glm::dot(toCentre, toCentre) - radius * radius);
  if (a == 0 || discriminant < 0) return std::nullopt;
  return IfAhead((b - std::sqrt(discriminant)) / a);
}

std::optional<float> Ray::HitTriangle(Vec3 a, Vec3 b, Vec3 c) const {
  // A little slack, so that no ray slips between two triangles that share an edge.
  constexpr float kSlack = 1e-5f;
  const Vec3 ab = b - a;
  const Vec3 ac = c - a;
  const Vec3 p = glm::cross(direction, ac);
  const float determinant = glm::dot(ab, p);
  if (std::abs(determinant) < kParallel) return std::nullopt;

  const Vec3 fromA = origin - a;
  const Vec3 q = glm::cross(fromA, ab);
  const float u = glm::dot(fromA, p) / determinant;
  const float v = glm::dot(direction, q) / determinant;
  // u and v are the weights of b and c at the meeting point, and 1 - u - v is that of a. None may
  // be negative beyond the slack.
  if (u < -kSlack || v < -kSlack || u + v > 1 + kSlack) return std::nullopt;
  return IfAhead(glm::dot(ac, q) / determinant);
}
