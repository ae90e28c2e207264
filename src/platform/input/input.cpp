/*
 * Turns raw input into what the game sees in each frame. InputFeed appends to a queue, and once a
 * frame StepInput takes from it as much as one frame can show without losing a press or a key.
 * Routing handlers may then withhold fingers, keys or the wheel through InputDispatch. Last,
 * Publish fills the list of shown fingers that Input reads, and raises taps and swipes.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/input/input_dispatch.h"
#include "platform/input/input_feed.h"
#include "platform/input/text_entry.h"
#include "platform/render/screen.h"
#include "platform/scene/frame.h"
#include "platform/time/time.h"

namespace {

constexpr float kScaledScreenHeight = 960;
constexpr float kLongestFlickSeconds = 0.35f;
constexpr float kShortestSwipe = 30;  // Scaled units; a shorter flick is a tap.
constexpr size_t kLongestPath = 240;

// The wheel's pinch, in fractions of the screen's height.
constexpr float kPinchPerNotch = 0.06f;
constexpr float kPinchHalfGap = 0.25f;
constexpr float kPinchAtRest = 0.001f;
constexpr float kPinchSharePerFrame = 0.25f;

struct TouchChange {
  enum class Kind { Press, Move, Lift } kind;
  Vec2 position;
  std::int64_t contact;
};
struct Cancellation {};
using Fed = std::variant<TouchChange, Cancellation, InputDispatch::WheelTurn, Key, std::string>;

// Makes distances independent of resolution: on a screen 1920 pixels high, 60 pixels are 30 units.
Vec2 Scaled(Vec2 pixels) { return pixels * (kScaledScreenHeight / static_cast<float>(Screen::Height())); }

class InputState {
 public:
  void BeginFrame(float realSeconds) {
    keys.clear();
    wheel.reset();
    AgeTouches(realSeconds);
    // Stops at the first input that is refused, so the order of arrival is kept across frames.
    while (!fed.empty() && std::visit([this](const auto& what) { return Take(what); }, fed.front())) {
      fed.pop_front();
    }
    for (Finger& finger : touches) {
      // A finger at rest adds nothing to its path.
      if (finger.down || finger.delta != Vec2{}) Record(finger);
    }
  }

  void Publish() {
    shown.clear();
    for (const Finger& finger : touches) {
      // Withheld fingers stay in the touches, so that their moves and lift are still followed, but
      // they raise no tap or swipe.
      if (!withheld.contains(finger.id)) shown.push_back(finger);
    }
    ShowWheelAsPinch();
    for (const Finger& finger : shown) {
      if (finger.tap) tapped.RaiseGuarded(finger);
      if (finger.swipe) swiped.RaiseGuarded(finger);
    }
  }

  std::deque<Fed> fed;
  std::vector<Finger> touches;
  std::vector<Finger> shown;
  std::set<int> withheld;
  // Ids to cancel at the start of the next frame. Waiting until then keeps the fingers unchanged
  // for the rest of this one.
  std::set<int> ending;
  std::vector<Key> keys;
  std::optional<InputDispatch::WheelTurn> wheel;
  Event<> routing;
  Event<const Finger&> tapped;
  Event<const Finger&> swiped;

 private:
  void AgeTouches(float realSeconds) {
    for (const Finger& finger : touches) {
      // Must come before the lifted fingers are erased, since their ids are gone after that.
      if (finger.up) withheld.erase(finger.id);
    }
    // A lifted finger is thus seen for exactly one frame with its up flag set.
    std::erase_if(touches, [](const Finger& finger) { return finger.up; });
    for (Finger& finger : touches) {
      finger.down = false;
      finger.delta = {};
      finger.age += realSeconds;
      if (ending.contains(finger.id)) Cancel(finger);
    }
    ending.clear();
  }

  // Each Take answers false to leave its input, and all that follows, for the next frame.
  bool Take(const TouchChange& change) {
    Finger* finger = FingerOf(change.contact);
    if (change.kind == TouchChange::Kind::Press) return finger ? Replace(*finger) : Begin(change);
    // Moves and lifts of a contact that was cancelled still arrive, and are dropped here.
    if (!finger) return true;
    // The frame of a press shows it where it began. A lift that is already queued waits for the
    // next frame, so even the shortest tap is seen going down and then up.
    if (finger->down) return false;

    // Several moves in one frame add up to a single delta.
    finger->delta += change.position - finger->position;
    finger->position = change.position;
    if (change.kind == TouchChange::Kind::Lift) Lift(*finger);
    return true;
  }

  bool Take(Cancellation) {
    // A finger that has just gone down is shown for its one frame before it is cancelled.
    if (std::ranges::any_of(touches, &Finger::down)) return false;
    for (Finger& finger : touches) {
      if (!finger.up) Cancel(finger);
    }
    return true;
  }

  bool Take(const InputDispatch::WheelTurn& turn) {
    // Turns within a frame are added together, and the last position counts: 1 notch and then 2
    // make 3.
    wheel = {turn.position, turn.notches + (wheel ? wheel->notches : 0)};
    return true;
  }

  bool Take(Key key) {
    TextEntry* entry = TextEntry::Focused();
    // Erasing is not reported as a key, so many of these can be taken in one frame.
    if (entry && key == Key::Backspace) {
      entry->EraseLast();
      return true;
    }
    // One key a frame, so that whatever it causes has happened before the next one is taken.
    if (!keys.empty()) return false;
    // The key is still reported after this, so WentDown is true for Enter in the same frame.
    if (entry && key == Key::Enter) entry->Finish();
    keys.push_back(key);
    return true;
  }

  bool Take(const std::string& text) {
    // A key may be about to move the keyboard to another entry.
    if (!keys.empty()) return false;
    // Text that arrives with no entry focused is dropped.
    if (TextEntry* entry = TextEntry::Focused()) entry->Type(text);
    return true;
  }

  bool Begin(const TouchChange& press) {
    // A quick second tap must not pass for the second finger of a pinch.
    if (std::ranges::any_of(touches, &Finger::up)) return false;
    // Ids start at 1 and are not used again, while the device may reuse its contact numbers.
    touches.push_back({.id = ++_lastId, .position = press.position, .startPosition = press.position});
    touches.back().down = true;
    _contacts[_lastId] = press.contact;
    return true;
  }

  // The device lost this contact's lift.
  bool Replace(Finger& stale) {
    // The new press stays queued until the stale finger has been shown as cancelled and removed.
    // If the stale one went down in this very frame, it is cancelled in the next, and the new
    // finger begins in the one after.
    if (!stale.down) Cancel(stale);
    return false;
  }

  void Lift(Finger& finger) {
    // Lifted after 0.2 seconds, a finger that is 12 units from its start has tapped and one that
    // is 50 units away has swiped. After 0.5 seconds it is neither. The distance is a straight
    // line from start to end, so a quick loop back to the start is a tap.
    const bool quick = finger.age <= kLongestFlickSeconds;
    const bool far = glm::length(finger.ScaledTravel()) >= kShortestSwipe;
    finger.up = true;
    finger.tap = quick && !far;
    finger.swipe = quick && far;
    _contacts.erase(finger.id);
  }

  void Cancel(Finger& finger) {
    // Neither tap nor swipe is set, so a cancelled finger raises no event.
    finger.up = finger.cancelled = true;
    _contacts.erase(finger.id);
  }

  Finger* FingerOf(std::int64_t contact) {
    const auto found = std::ranges::find_if(
        touches, [&](const Finger& finger) { return !finger.up && _contacts.at(finger.id) == contact; });
    return found == touches.end() ? nullptr : &*found;
  }

  static void Record(Finger& finger) {
    // The oldest position goes first, so a long path may no longer begin at startPosition.
    if (finger.path.size() == kLongestPath) finger.path.erase(finger.path.begin());
    finger.path.push_back(finger.position);
  }

  // A notch is spread over a few frames, so that the zoom glides.
  void ShowWheelAsPinch() {
    if (wheel) {
      // One notch leaves 0.06 to show. The first frame takes a quarter, 0.015, the next 0.01125,
      // and after 15 frames less than 0.001 is left and the pinch ends.
      _pinchLeft += wheel->notches * kPinchPerNotch;
      _pinchCentre = wheel->position;
    }
    // A real touch ends the pinch at once, and what was left of it is lost.
    if (!touches.empty() || std::abs(_pinchLeft) < kPinchAtRest) {
      _pinchLeft = 0;
      return;
    }

    const float step = std::clamp(_pinchLeft * kPinchSharePerFrame, -kPinchHalfGap, kPinchHalfGap);
    _pinchLeft -= step;
    for (const int side : {-1, 1}) {
      const Vec2 outwards(side * Screen::Height(), 0);
      const Vec2 position = _pinchCentre + outwards * kPinchHalfGap;
      // The ids are -3 and -1, which no real finger has. The positions stay fixed and only the
      // deltas carry the pinch: on a screen 1000 pixels high, a step of 0.015 moves each finger
      // 7.5 pixels outwards, and a negative step moves them inwards.
      shown.push_back(
          {.id = side - 2, .position = position, .startPosition = position, .delta = outwards * (step / 2)});
    }
  }

  std::map<int, std::int64_t> _contacts;  // By finger id.
  int _lastId = 0;
  float _pinchLeft = 0;
  Vec2 _pinchCentre;
};

// Made at first use, so it is ready for code that runs before main().
InputState& State() {
  [[clang::no_destroy]] static InputState state;
  return state;
}

void StepInput() {
  State().BeginFrame(Time::RealDelta());
  // Has to come between the two: the handlers need this frame's touches, and what they withhold
  // must be known before anything is published.
  State().routing.RaiseGuarded();
  State().Publish();
}

// The constant exists for its initialiser, which subscribes StepInput as the program starts.
const bool kJoinedFrame = (Frame::On(Frame::Phase::Input) += &StepInput, true);

// The pointer is into the shown list, so it holds only until the next Publish; null when nothing
// matches.
template <class Predicate>
const Finger* FirstShown(Predicate matches) {
  const auto found = std::ranges::find_if(State().shown, matches);
  return found == State().shown.end() ? nullptr : &*found;
}

}  // namespace

Vec2 Finger::ScaledDelta() const { return Scaled(delta); }
Vec2 Finger::ScaledTravel() const { return Scaled(position - startPosition); }

namespace Input {

std::span<const Finger> Fingers() { return State().shown; }

const Finger* FindFinger(int id) {
  return FirstShown([id](const Finger& finger) { return finger.id == id; });
}

const Finger* FirstFingerDown() { return FirstShown(&Finger::down); }

bool IsTouching() {
  // Ids below zero belong to the wheel's pinch, which is not a touch.
  return std::ranges::any_of(State().shown, [](const Finger& finger) { return finger.id > 0 && !finger.up; });
}

void EndFinger(int id) { State().ending.insert(id); }
Event<const Finger&>& Tapped() { return State().tapped; }
Event<const Finger&>& Swiped() { return State().swiped; }
bool WentDown(Key key) { return std::ranges::count(State().keys, key) > 0; }

}  // namespace Input

namespace InputFeed {

void Press(Vec2 position, std::int64_t contact) {
  State().fed.emplace_back(TouchChange{TouchChange::Kind::Press, position, contact});
}

void Move(Vec2 position, std::int64_t contact) {
  State().fed.emplace_back(TouchChange{TouchChange::Kind::Move, position, contact});
}

void Lift(Vec2 position, std::int64_t contact) {
  State().fed.emplace_back(TouchChange{TouchChange::Kind::Lift, position, contact});
}

void Tap(Vec2 position) {
  Press(position);
  // Take holds the lift back for a frame, so the tap is raised in the frame after the press.
  Lift(position);
}

void CancelTouches() { State().fed.emplace_back(Cancellation{}); }
void Wheel(Vec2 position, float notches) {
  State().fed.emplace_back(InputDispatch::WheelTurn{position, notches});
}
void PressKey(Key key) { State().fed.emplace_back(key); }
void Type(std::string_view utf8) { State().fed.emplace_back(std::string(utf8)); }
bool WantsText() { return TextEntry::Focused() != nullptr; }

}  // namespace InputFeed

namespace InputDispatch {

Event<>& Routing() { return State().routing; }
std::span<const Finger> Touches() { return State().touches; }
std::optional<WheelTurn> Wheel() { return State().wheel; }
// Lasts until the finger has been lifted and removed; there is no need to repeat it each frame.
void WithholdFinger(int id) { State().withheld.insert(id); }

void GiveToInterface(int id) {
  const auto found = std::ranges::find(State().touches, id, &Finger::id);
  if (found != State().touches.end()) found->onInterface = true;
}

// Takes effect only before Publish, and only on this frame's turn: a pinch still gliding from an
// earlier one goes on.
void WithholdWheel() { State().wheel.reset(); }
// True for the caller that gets the key; after that WentDown is false for it.
bool TakeKey(Key key) { return std::erase(State().keys, key) > 0; }

}  // namespace InputDispatch
