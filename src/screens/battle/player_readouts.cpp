/*
 * Keeps three readouts current, each by its own means: the gold display supplies its number to
 * PoppingNumber, the lives label is rewritten at every late update, and the watch books its own
 * next refresh.
 */
#include "screens/battle/player_readouts.h"

#include "game/run.h"
#include "map/village/day_night_controller.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/time/wall_clock.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"

namespace Vantu {

void PlayerGoldValue::OnStart() {
  PoppingNumber::OnStart();
  Write();
}

int PlayerGoldValue::Number() const { return Game::Player().getGold(); }

void PlayerLivesCounter::OnLateUpdate() {
  // A reference, so the assignments below write straight into the label.
  std::string& text = Object()->Get<Label>()->text;
  if (displayTimer) {
    text = Game::Player().getTimeToNextLifeAsString();
  } else {
    const int lives = Game::Player().getLives();
    text = showZero || lives > 0 ? std::to_string(lives) : "";
  }
}

void PocketWatch::refreshClock() {
  constexpr float kRefreshSeconds = 60;
  const auto turnClockwise = [](Node dial, float turns) { dial->SetLocalEuler({0, 0, -360 * turns}); };
  turnClockwise(sky, DayNightController::LastSolarNoonRotation());

  const LocalTime now = WallClock::Local();
  // Taking away the start of the day leaves the time since midnight, which splits into hours and
  // minutes.
  const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
  const float minuteTurns = static_cast<float>(time.minutes().count()) / 60;
  // At 15:30 the minute hand has made 0.5 turns and the hour hand (0.5 + 15) / 12, about 1.29. The
  // whole turn makes no difference to the angle, so the 24-hour value needs no reduction.
  const float hourTurns = (minuteTurns + static_cast<float>(time.hours().count())) / 12;
  Log::Info("{}:{}", time.hours().count(), time.minutes().count());
  Log::Info("{}:{}", hourTurns, minuteTurns);
  turnClockwise(bigHand, minuteTurns);
  turnClockwise(littleHand, hourTurns);

  // The minute runs from this refresh, not from the turn of the clock's minute, so the hands can
  // trail by almost a minute.
  After(kRefreshSeconds, {this, &PocketWatch::refreshClock});
}

}  // namespace Vantu
