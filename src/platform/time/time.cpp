/*
 * Keeps the game's clocks as shared state that the frame loop moves on once a frame through
 * BeginFrame. Game time follows the capped and scaled length of the frame, while real time takes
 * the full length. A frame of 0.5 seconds at scale 2 adds 0.2 to the first and 0.5 to the second.
 */
#include "platform/time/time.h"

#include <algorithm>

#include "platform/math/scalars.h"

namespace Time {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr float kSmoothing = 0.2f;

double now = 0;
double real = 0;
float delta = 0;
float smoothDelta = 0;
float realDelta = 0;
float scale = 1;
std::int64_t frameCount = 0;

}  // namespace

float Now() { return static_cast<float>(now); }
double PreciseNow() { return now; }
float Delta() { return delta; }
float SmoothDelta() { return smoothDelta; }
double Real() { return real; }
float RealDelta() { return realDelta; }
std::int64_t FrameCount() { return frameCount; }
float Scale() { return scale; }
void SetScale(float newScale) { scale = std::max(newScale, 0.f); }
void PassRealTime(double seconds) { real += seconds; }

void BeginFrame(double realSeconds) {
  realDelta = static_cast<float>(std::min(realSeconds, kLongestFrame));
  delta = realDelta * scale;
  // The first frame has no average to blend with, so it sets the starting value.
  smoothDelta = frameCount == 0 ? delta : Math::Lerp(smoothDelta, delta, kSmoothing);
  real += realSeconds;
  now += delta;
  ++frameCount;
}

}  // namespace Time
