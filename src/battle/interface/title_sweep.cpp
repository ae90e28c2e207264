/*
 * Moves a title through three timed stages, two seconds in all, by handing an offset and an
 * opacity to the callback.
 */
#include "battle/interface/title_sweep.h"

#include "core/util/interpolate.h"
#include "platform/routines/waits.h"

namespace Vantu::TitleSweep {

Routine Cross(Place place) {
  constexpr float kRushSeconds = 0.5f;
  constexpr float kDriftSeconds = 1;
  using Interpolate::easeInCubic, Interpolate::easeOutCubic, Interpolate::linear;

  // The stages join without a jump: this one runs from 30 + 20 = 50 to 0 + 10, where the drift
  // starts, and the drift ends at -10, where the exit begins.
  co_await Over(kRushSeconds,
                [&](float t) { place(easeOutCubic(30, 0, t) + linear(20, 10, t), easeOutCubic(0, 1, t)); });
  co_await Over(kDriftSeconds, [&](float t) { place(linear(10, -10, t), 1); });
  co_await Over(kRushSeconds,
                [&](float t) { place(easeInCubic(0, -30, t) + linear(-10, -20, t), easeInCubic(1, 0, t)); });
}

}  // namespace Vantu::TitleSweep
