// Countdowns on the wall clock.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace Vantu {

class RealTimer : public Component {
 public:
  // In the player's language, and in its largest units.
  static std::string convertSecondsToPrettyString(std::int64_t seconds, bool longhand);
};

}  // namespace Vantu
