/*
 * Finds a point on a Catmull-Rom curve: place 1.25 is a quarter of the way from point 1 to point
 * 2, with points 0 and 3 shaping the bend. Beyond either end of the list, ControlPoint repeats the
 * end point.
 */
#include "fx/trails/ribbon.h"

#include "core/util/interpolate.h"

Vec3 Vantu::Ribbon::PointOnSpline(std::span<const Vec3> points, float place) {
  return Interpolate::CatmullRom(ControlPoint(points, place - 1), ControlPoint(points, place),
                                 ControlPoint(points, place + 1), ControlPoint(points, place + 2),
                                 place - std::floor(place), 1);
}
