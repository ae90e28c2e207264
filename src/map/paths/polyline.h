// Measuring along a string of points, and across the ground.
#pragma once

#include <span>

#include "platform/math/vectors.h"

namespace Vantu {

inline Vec3 Flattened(Vec3 vector) { return {vector.x, 0, vector.z}; }
// Level and of length 1; zero when one point is above the other.
inline Vec3 Heading(Vec3 from, Vec3 to) { return Math::Normalised(Flattened(to - from)); }

// Distances are along the straight lines between the points.
namespace Polyline {

using Points = std::span<const Vec3>;

// Both hold the index to the ends. Without points they give zero.
Vec3 PointAt(Points points, int index);
float DistanceTo(Points points, int index);

float Length(Points points);
// The last point that has been passed at that distance.
int IndexAt(Points points, float distance);
// On a smooth curve through every point, and no further than its ends.
Vec3 CurveAt(Points points, float distance);

}  // namespace Polyline
}  // namespace Vantu
