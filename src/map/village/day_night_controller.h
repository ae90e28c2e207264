// The time of day on the map.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class DayNightController : public Component {
 public:
  static inline Ref<DayNightController> instance;

  // When the sun is highest, as a share of the day.
  float solarNoonRotation = 0;
};

}  // namespace Vantu
