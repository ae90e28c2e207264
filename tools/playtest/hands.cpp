/*
 * Turns each gesture into input events, with frames of the run stepped between and after them so
 * that the game can notice them. A gesture is first handed to the run to record as a line of
 * script, then fed to the input. Taps by path search with Sight and end in the tap by point, so
 * they are recorded as points. Suspend and Resume step no frames, which leaves the time between
 * them to the caller.
 */
#include "playtest/hands.h"

#include "platform/input/input_feed.h"
#include "platform/math/scalars.h"
#include "platform/render/screen.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/controls/button.h"
#include "playtest/run.h"
#include "playtest/sight.h"

namespace {

constexpr int kFramesToTouch = 3;
constexpr int kFramesToDrag = 20;

// As a script writes it: whole pixels from the top left. A recorded run touches whole pixels too, so that
// its script touches just where it did.
std::string ScriptPoint(Vec2 point) { return fmt::format("{} {}", point.x, Screen::Size().y - point.y); }

}  // namespace

Vec2 Hands::Touchable(Vec2 point) const { return _run.IsRecording() ? glm::round(point) : point; }

void Hands::Tap(Vec2 point) {
  point = Touchable(point);
  // The script counts y from the top: on a screen 1136 high, a touch at y 100 is written as 1036.
  const auto deed = _run.Record("tap " + ScriptPoint(point));
  InputFeed::Tap(point);
  _run.Step(kFramesToTouch);
}

bool Hands::TryTap(Node object) {
  const auto point = Sight::TouchPoint(object);
  if (!point) return false;
  // An object with no Button is tapped all the same; one whose button would refuse the click is
  // passed over.
  if (const auto button = object->Get<Button>(); button && !button->CanBeClicked()) return false;
  Tap(*point);
  return true;
}

bool Hands::TryTap(std::string_view path) {
  return std::ranges::any_of(Sight::Find(path), [this](Node object) { return TryTap(object); });
}

void Hands::Tap(std::string_view path) {
  // The condition makes the tap itself, so nothing is left to do once the wait ends.
  _run.WaitUntil(fmt::format("a chance to tap {}", path), [&] { return TryTap(path); });
}

void Hands::Hold(Vec2 point, float seconds) {
  point = Touchable(point);
  const auto deed = _run.Record(fmt::format("hold {} {}", ScriptPoint(point), seconds));
  InputFeed::Press(point);
  _run.Wait(seconds);
  InputFeed::Lift(point);
  _run.Step(kFramesToTouch);
}

void Hands::Drag(Vec2 from, Vec2 to) {
  from = Touchable(from);
  to = Touchable(to);
  const auto deed = _run.Record(fmt::format("drag {} {}", ScriptPoint(from), ScriptPoint(to)));
  InputFeed::Press(from);
  for (int frame = 1; frame <= kFramesToDrag; ++frame) {
    _run.Step();
    // From x 100 to x 300, frame 10 of 20 is at 200, and the last frame lands exactly on the end.
    // Without the cast, integer division would hold the finger at the start until then.
    InputFeed::Move(Math::Lerp(from, to, static_cast<float>(frame) / kFramesToDrag));
  }
  _run.Step();
  InputFeed::Lift(to);
  _run.Step(kFramesToTouch);
}

void Hands::Pinch(float from, float to) {
  const auto deed = _run.Record(fmt::format("pinch {} {}", from, to));
  const auto both = [](auto feed, float apart) {
    // One finger below the middle and one above: 200 apart on a screen 1000 high gives y 400 and y
    // 600.
    feed((Screen::Size() - Vec2(0, apart)) / 2.0f, 0);
    feed((Screen::Size() + Vec2(0, apart)) / 2.0f, 1);
  };
  both(InputFeed::Press, from);
  for (int frame = 1; frame <= kFramesToDrag; ++frame) {
    _run.Step();
    both(InputFeed::Move, Math::Lerp(from, to, static_cast<float>(frame) / kFramesToDrag));
  }
  _run.Step();
  both(InputFeed::Lift, to);
  _run.Step(kFramesToTouch);
}

void Hands::Press(Key key) {
  // The line below writes any key but Back as enter, so another key would be recorded wrongly.
  if (_run.IsRecording() && key != Key::Back && key != Key::Enter)
    throw std::runtime_error("A script presses only escape and enter");
  const auto deed = _run.Record(key == Key::Back ? "key escape" : "key enter");
  InputFeed::PressKey(key);
  _run.Step(kFramesToTouch);
}

void Hands::Type(std::string_view text) {
  const auto deed = _run.Record(fmt::format("type {}", text));
  InputFeed::Type(text);
  _run.Step(kFramesToTouch);
}

void Hands::Suspend() {
  const auto deed = _run.Record("suspend");
  InputFeed::CancelTouches();
  Frame::SetFocused(false);
  Frame::SetPaused(true);
}

void Hands::Resume() {
  const auto deed = _run.Record("resume");
  Frame::SetPaused(false);
  Frame::SetFocused(true);
}
