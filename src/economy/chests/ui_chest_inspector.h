// Opens a chest and shows what is in it, one thing at a time.
#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/time/time.h"

namespace Vantu {

class UIChestInspector : public Component {
 public:
  // No more than that many game seconds ago.
  static bool WasJustClosed(float seconds) { return _closedAt && Time::Now() - *_closedAt <= seconds; }

 private:
  static inline std::optional<float> _closedAt;
};

}  // namespace Vantu
