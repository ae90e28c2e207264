#include "platform/window/frame_pacer.h"

#include "platform/scene/frame.h"

namespace {

// A display near 60 Hz wakes us a little early or late. Without some slack the game would now and
// then take no step for one picture and two for the next.
constexpr double kSlack = Frame::kSeconds / 4;

}  // namespace

FramePacer::Due FramePacer::Advance(double elapsedSeconds) {
  _owed += elapsedSeconds;
  double steps = std::floor(_owed / Frame::kSeconds);
  if (steps < 1) steps = _owed >= Frame::kSeconds - kSlack ? 1 : 0;
  if (steps == 2 && _owed < 2 * Frame::kSeconds + kSlack) steps = 1;
  _owed -= steps * Frame::kSeconds;

  const double taken = std::min<double>(steps, kMostSteps);
  return {static_cast<int>(taken), (steps - taken) * Frame::kSeconds};
}

double FramePacer::SecondsToNextStep() const { return std::max(Frame::kSeconds - _owed, 0.0); }
