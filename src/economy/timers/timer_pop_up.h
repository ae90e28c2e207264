// A little clock whose hand ticks round. Linked to a countdown, it shows the time left and goes when that
// ends.
#pragma once

#include "platform/scene/component.h"

class Label;

namespace Vantu {

class RealTimer;

class TimerPopUp : public Component {
 public:
  void setRealTimer(Ref<RealTimer> timer) { realTimer = timer; }

 private:
  void OnWake() override;
  void OnUpdate() override;

  Ref<RealTimer> realTimer;
  Ref<Label> timerText;
  Node clockHandle;
};

}  // namespace Vantu
