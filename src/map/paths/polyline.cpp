/*
 * Measures a string of points by adding up its straight segments, and finds places along it by
 * distance. IndexAt turns a distance into a segment, and CurveAt bends that segment with its
 * neighbours. Nothing is cached, so each call walks the points again.
 */
#include "map/paths/polyline.h"

#include <algorithm>

#include "core/util/interpolate.h"

namespace Vantu::Polyline {
namespace {

// An empty string gives 0, like a single point, so the loops below do not run for either.
int LastIndex(Points points) { return std::max(static_cast<int>(points.size()) - 1, 0); }

}  // namespace

Vec3 PointAt(Points points, int index) {
  return points.empty() ? Vec3() : points[std::clamp(index, 0, LastIndex(points))];
}

float DistanceTo(Points points, int index) {
  float distance = 0;
  for (int i = 0; i < std::min(index, LastIndex(points)); ++i) {
    distance += glm::distance(points[i], points[i + 1]);
  }
  return distance;
}

float Length(Points points) { return DistanceTo(points, LastIndex(points)); }

// A point counts as passed once its distance is reached: with points at 0, 3 and 7, a distance of
// 3 gives index 1 and 2.9 gives 0.
int IndexAt(Points points, float distance) {
  float reached = 0;
  for (int i = 0; i < LastIndex(points); ++i) {
    reached += glm::distance(points[i], points[i + 1]);
    if (distance < reached) return i;
  }
  return LastIndex(points);
}

Vec3 CurveAt(Points points, float distance) {
  const int index = IndexAt(points, distance);
  const float start = DistanceTo(points, index);
  const float end = DistanceTo(points, index + 1);
  // Past the end both distances are the whole length, so the last point comes back and the
  // division by a zero span is avoided.
  if (distance <= start || start == end) return PointAt(points, index);
  return Interpolate::CatmullRom(PointAt(points, index - 1), PointAt(points, index),
                                 PointAt(points, index + 1), PointAt(points, index + 2), distance - start,
                                 end - start);
}

}  // namespace Vantu::Polyline
