#include "economy/timers/real_timer.h"

#include <algorithm>
#include <cmath>

#include "economy/timers/timer_pop_up.h"
#include "game/localisation/script_localization.h"
#include "game/player/player.h"
#include "game/run.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"

namespace Vantu {

namespace {

std::int64_t WholeSixties(std::int64_t count) {
  return static_cast<std::int64_t>(std::floor(static_cast<float>(count) / 60));
}

}  // namespace

std::string RealTimer::convertSecondsToPrettyString(std::int64_t seconds, bool longhand) {
  const std::int64_t minutes = WholeSixties(seconds);
  const std::int64_t hours = WholeSixties(minutes);
  const std::int64_t minuteRest = minutes - 60 * hours;

  std::string term = hours >= 1 ? "TIME_HOURS" : minuteRest >= 1 ? "TIME_MINUTES" : "TIME_SECONDS";
  if (longhand) term += "_LONG";
  return ScriptLocalization::Get(term, {{"HOURS", std::to_string(hours)},
                                        {"MINUTES", fmt::format("{:02}", minuteRest)},
                                        {"SECONDS", fmt::format("{:02}", seconds - 60 * minutes)}});
}

int RealTimer::convertSecondsToInstantFinishCost(std::int64_t seconds) {
  constexpr float kStepSeconds = 600;
  constexpr double kGoldPerStep = 100;
  return Math::TruncateToInt(std::ceil(static_cast<float>(seconds) / kStepSeconds) * kGoldPerStep);
}

// One kept by the player is read there each time, which holds it to its length whatever the clock does.
std::int64_t RealTimer::getTimerInSeconds() const {
  if (!uniqueID.empty()) return Game::Player().getTimerSecondsRemaining(uniqueID);
  return std::max<std::int64_t>(0, zeroTime - EpochTimeNow().Seconds());
}

void RealTimer::setTimerInSeconds(std::int64_t seconds, std::string notificationMsg) {
  zeroTime = EpochTimeNow().AddSeconds(seconds);
  if (!uniqueID.empty()) Game::Player().setTimerZeroTime(uniqueID, zeroTime, std::move(notificationMsg));
  timerHasStarted = true;
}

void RealTimer::removeTimer() {
  timerHasStarted = false;
  if (!uniqueID.empty()) Game::Player().removeTimer(uniqueID);
}

void RealTimer::createTimerPopUp() {
  if (timerPopUp) return;
  timerPopUp = Template::Load("TimerPopUp").Instantiate(FindObject("MapCanvas"));
  timerPopUp->Get<TimerPopUp>()->setRealTimer(this);
}

void RealTimer::OnStart() {
  if (uniqueID.empty()) return;
  zeroTime = Game::Player().getTimerZeroTime(uniqueID);
  timerHasStarted = Game::Player().hasTimer(uniqueID);
}

void RealTimer::OnLateUpdate() {
  constexpr Vec3 kAbove{0, 3.5f, 0};
  if (!timerPopUp || !Camera::Main()) return;
  const Vec2 point(Camera::Main()->WorldToScreen(Object()->Position() + kAbove));
  timerPopUp->SetPosition({point, 0});
}

}  // namespace Vantu
