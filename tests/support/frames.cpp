/*
 * Steps frames by count or until a condition holds, testing the condition before the deadline so
 * that one met by the last frame still counts.
 */
#include "support/frames.h"

#include "platform/scene/frame.h"
#include "platform/time/time.h"

void StepFrames(int count) {
  for (int i = 0; i < count; ++i) Frame::Step();
}

void StepSeconds(float seconds) {
  static_cast<void>(StepUntil([] { return false; }, seconds));
}

bool StepUntil(const std::function<bool()>& condition, float limit) {
  const double deadline = Time::PreciseNow() + limit;
  while (!condition()) {
    if (Time::PreciseNow() >= deadline) return false;
    Frame::Step();
  }
  return true;
}
