// What the ribbons of this folder share.
#pragma once

#include <span>

#include "platform/math/scalars.h"
#include "platform/render/mesh.h"

namespace Vantu::Ribbon {

// The way across a ribbon at one of its samples, as a unit vector; zero at the first.
inline Vec3 Across(std::span<const Vec3> samples, std::size_t index) {
  const Vec3 along = Math::Normalised(samples[index] - samples[index == 0 ? 0 : index - 1]);
  return {-along.y, along.x, along.z};
}

// To the right of a flight, as a unit vector.
inline Vec3 Aside(Vec3 flight) { return Math::Normalised(Vec3(flight.y, -flight.x, flight.z)); }

// The nearer end for an index that is outside the list.
inline Vec3 ControlPoint(std::span<const Vec3> points, float index) {
  if (points.empty()) return {};
  return points[static_cast<std::size_t>(Math::Clamp(index, 0, static_cast<float>(points.size() - 1)))];
}

// On the spline through the points, at a place counted in points from the first.
Vec3 PointOnSpline(std::span<const Vec3> points, float place);

}  // namespace Vantu::Ribbon
