// The book of tasks.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UITaskScreen : public Component {
 public:
  static inline Ref<UITaskScreen> instance;

  void hideTutorialScreen();
};

}  // namespace Vantu
