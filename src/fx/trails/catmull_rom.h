// A curved path between two points, with one random kink near its middle.
#pragma once

#include <array>

#include "fx/trails/ribbon.h"
#include "platform/random/random.h"

namespace Vantu {

class CatmullRom {
 public:
  CatmullRom(Vec3 start, Vec3 end) : midpoints{start, Kink(start, end), end} {}

  // It reaches the end at 2/3, and is there again at 1.
  Vec3 getPosition(float t) const {
    return Ribbon::PointOnSpline(midpoints, t * static_cast<float>(midpoints.size()));
  }

  Vec3 getPrevious(float t) const { return Ribbon::ControlPoint(midpoints, t - 1); }
  Vec3 getCurrent(float t) const { return Ribbon::ControlPoint(midpoints, t); }
  Vec3 getNext(float t) const { return Ribbon::ControlPoint(midpoints, t + 1); }
  Vec3 getLast(float t) const { return Ribbon::ControlPoint(midpoints, t + 2); }

  std::array<Vec3, 3> midpoints;

 private:
  static Vec3 Kink(Vec3 start, Vec3 end) {
    constexpr float kReach = 70;
    const Vec3 nearMiddle = Math::Lerp(start, end, Random::Range(0.4f, 0.6f));
    return nearMiddle + Ribbon::Aside(end - start) * Random::Range(-kReach, kReach);
  }
};

}  // namespace Vantu
