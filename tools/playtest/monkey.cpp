/*
 * Alternates spells of sensible play with bursts of random antics, then plays one more battle
 * sensibly. The antics and their timing draw on one seeded source, so adding or reordering a draw
 * changes what follows for the same seed.
 */
#include "playtest/monkey.h"

#include "game/run.h"
#include "platform/device/network.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "platform/widgets/controls/button.h"
#include "player/player.h"
#include "playtest/run.h"

void Monkey::Play(float minutes) {
  constexpr float kLongestSensibleSpell = 25;
  constexpr int kMostAntics = 25;

  const float end = Time::Now() + minutes * 60;
  // Looked at only between rounds, so the last spell and its antics may run past the end.
  while (Time::Now() < end) {
    _player.PlayFor(_whim.Range(0.f, kLongestSensibleSpell));
    for (int antics = _whim.Range(1, kMostAntics); antics > 0; --antics) {
      Misbehave();
      _run.Step(_whim.Range(0, 20));
    }
  }

  // The antics may have left the network cut off.
  Network::SetReachability(Reachability::Local);
  _player.PlayUntilBattle(Vantu::Game::Player().BattleIndex() + 1);
}

void Monkey::Misbehave() {
  // The bounds add up: 82 is past 80 but below 84, so it holds a touch, and 91 or more drags.
  const int roll = _whim.Range(0, 100);
  if (roll < 40) return TapAnyButton();
  if (roll < 70) return _hands.Tap(Anywhere());
  if (roll < 80) return _hands.Press(Key::Back);
  if (roll < 84) return _hands.Hold(Anywhere(), 1.5f);
  if (roll < 86) return _hands.Type("Zoë ");
  if (roll < 88)
    return Network::SetReachability(Network::IsReachable() ? Reachability::None : Reachability::Local);
  if (roll < 91) return Interrupt();
  // Drawn in its own statement because C++ leaves the order of arguments open, and the two ends
  // might otherwise swap between compilers.
  const Vec2 from = Anywhere();
  _hands.Drag(from, Anywhere());
}

void Monkey::TapAnyButton() {
  auto buttons = FindAll<Button>();
  _whim.Shuffle(buttons);
  for (const auto& button : buttons) {
    if (_hands.TryTap(button->Object())) return;
  }
}

// Put aside, and picked up up to a day later; or earlier, as after a flight west.
void Monkey::Interrupt() {
  constexpr int kHour = 3600;
  _hands.Suspend();
  _run.Step(_whim.Range(0, 120));
  _run.MoveClock(std::chrono::seconds(_whim.Range(-6 * kHour, 24 * kHour)));
  _hands.Resume();
}

Vec2 Monkey::Anywhere() { return Vec2{_whim.Value(), _whim.Value()} * Screen::Size(); }
