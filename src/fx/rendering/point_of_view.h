// What a camera sees, for telling when that has changed.
#pragma once

#include <cmath>

#include "platform/math/vectors.h"

struct PointOfView {
  bool operator==(const PointOfView& other) const {
    constexpr float kNoticeableZoom = 0.01f;
    return position == other.position && orientation == other.orientation &&
           std::abs(fieldOfView - other.fieldOfView) < kNoticeableZoom;
  }

  Vec3 position;
  // By default no camera's.
  Quat orientation{0, 0, 0, 0};
  float fieldOfView = 0;
};
