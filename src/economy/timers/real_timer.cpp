/*
 * Counts down to a moment on the local wall clock, kept in this object alone or, when uniqueID is
 * set, also in the player's timer table. Starting and removing write through to that table and
 * OnStart reads it back, so a keyed countdown carries on when its object is made anew. A bubble,
 * if there is one, is moved with the object every frame.
 */
#include "economy/timers/real_timer.h"

#include "economy/rules/countdowns.h"
#include "economy/timers/timer_pop_up.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "player/player.h"

namespace Vantu {

// Minutes and seconds are padded but hours are not: 1 hour, 2 minutes and 5 seconds are filled in
// as 1, 02 and 05.
std::string RealTimer::convertSecondsToPrettyString(std::int64_t seconds, bool longhand) {
  const Countdowns::Duration duration = Countdowns::Split(seconds);
  return ScriptLocalization::Get(Countdowns::TermFor(duration, longhand),
                                 {{"HOURS", std::to_string(duration.hours)},
                                  {"MINUTES", fmt::format("{:02}", duration.minutes)},
                                  {"SECONDS", fmt::format("{:02}", duration.seconds)}});
}

std::int64_t RealTimer::convertSecondsToInstantFinishCost(std::int64_t seconds) {
  return Countdowns::InstantFinishCost(seconds);
}

// One kept by the player is read there each time, which holds it to its length whatever the clock does.
std::int64_t RealTimer::getTimerInSeconds() const {
  if (!uniqueID.empty()) return Game::Player().getTimerSecondsRemaining(uniqueID);
  // zeroTime was set from the local clock, so it is measured against the same one; UTC would be
  // off by the time zone.
  return Countdowns::SecondsLeft(zeroTime, EpochTimeNow().Seconds());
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
  // One bubble at a time. TimerPopUp empties this link when the countdown ends, which lets a later
  // call make another.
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
