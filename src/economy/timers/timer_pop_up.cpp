/*
 * Writes the linked countdown's time into a label each frame and turns the clock hand, which moves
 * even when no countdown is linked.
 */
#include "economy/timers/timer_pop_up.h"

#include "core/util/interpolate.h"
#include "economy/timers/real_timer.h"
#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/label.h"

namespace Vantu {

void TimerPopUp::OnWake() {
  timerText = Object()->Find("TimerText")->Get<Label>();
  clockHandle = Object()->Find("Clock/ClockHand");
}

void TimerPopUp::OnUpdate() {
  if (realTimer) {
    timerText->text = realTimer->getTimerAsPrettyString();
    if (realTimer->HasRunOut()) {
      // Unlinked before it is destroyed, so that the timer stops placing this bubble and can
      // create a new one.
      realTimer->setTimerPopUp({});
      Destroy(Object());
      return;
    }
  }

  constexpr float kTurnsPerSecond = 0.25f;
  // A full turn takes four seconds: at 5 seconds, 1.25 turns wrap to 0.25.
  const float turn = Math::Repeat(Time::Now() * kTurnsPerSecond, 1);
  clockHandle->SetLocalEuler({0, 0, -Interpolate::clockTick(0, 360, turn)});
}

}  // namespace Vantu
