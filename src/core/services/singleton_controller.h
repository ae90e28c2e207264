// Keeps the first object of its name through every scene change; a later one removes itself.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class SingletonController : public Component {
 protected:
  void OnWake() override;
};

}  // namespace Vantu
