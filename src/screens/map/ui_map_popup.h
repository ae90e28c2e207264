// A tip over the map, which wobbles in and is gone for good once it is hidden.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class UIMapPopup : public Component {
 public:
  static inline Ref<UIMapPopup> instance;

  // Ignored while it is coming or going.
  void hide();

  Node tipRT;
  bool windowAnimating = false;

 private:
  void OnWake() override { instance = this; }
  void OnStart() override { StartRoutine(Appear()); }
  Routine Appear();
  Routine Disappear();
};

}  // namespace Vantu
