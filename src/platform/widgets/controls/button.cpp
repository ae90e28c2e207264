/*
 * Turns pointer events into clicks and a pressed look. One finger at a time holds the button; its
 * position sets the depth of the press in OnLateUpdate, and HandDown turns that depth into a tint
 * and a displacement for the object and everything below it. A click, from a finger or from code,
 * goes through Click, which tests again whether it is allowed.
 */
#include "platform/widgets/controls/button.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"

namespace {

constexpr float kRiseSeconds = 0.1f;

}  // namespace

Delegate<void(std::string_view)>& Button::SoundPlayer() {
  [[clang::no_destroy]] static Delegate<void(std::string_view)> player;
  return player;
}

bool Button::CanBeClicked() const {
  for (Node object = Object(); object; object = object->Parent()) {
    const auto group = object->Get<CanvasGroup>();
    // One enabled group with interactable off, on the button or anywhere above it, is enough to
    // refuse.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return IsLive() && interactable;
}

void Button::Click() {
  if (!CanBeClicked()) return;
  if (!sound.empty()) SoundPlayer()(sound);
  Act();
  _wired();
  clicked();
}

void Button::HandDown(Inheritance& inheritance) const {
  // With a sprite for the state the tint stays white, so that the sprite is not coloured as well.
  const Color pressed = look.pressedSprite ? Color::White() : look.pressedTint;
  const Color disabled = look.disabledSprite ? Color::White() : look.disabledTint;
  const Color tint = interactable ? Math::Lerp(Color::White(), pressed, _depth) : disabled;
  inheritance.tint = inheritance.tint * tint;
  if (_depth == 0) return;

  const Node object = Object();
  const Vec2 centre = object->LocalRect().Centre();
  const Vec3 from = object->ToWorld({centre, 0});
  const Vec3 to = object->ToWorld({centre + look.pressedShift * _depth, 0});
  // Read from right to left: moves the centre to the origin, scales, then moves it to the shifted
  // centre. A pressedScale of 0.9 at depth 0.5 scales by 0.95.
  const Mat4 shrunk =
      glm::scale(glm::translate(Mat4(1), to), Vec3(Math::Lerp(1.0f, look.pressedScale, _depth)));
  inheritance.displacement = inheritance.displacement.value_or(Mat4(1)) * glm::translate(shrunk, -from);
}

void Button::OnWake() {
  if (const auto graphic = Object()->Get<Graphic>()) {
    // Without something touchable on the object, the hit walk would not find the button.
    graphic->touchable = true;
  } else {
    Object()->Add<HitBox>();
  }
  if (!face) face = Object()->Get<Image>();
}

void Button::OnLateUpdate() {
  const bool pressed = interactable && IsHeld() && _fingerInside;
  // Goes down at once and rises over time: a frame of 0.025 seconds takes the depth from 1 to
  // 0.75.
  _depth = pressed ? 1 : Math::MoveTowards(_depth, 0, Time::RealDelta() / kRiseSeconds);
  if (face) face->standIn = !interactable ? look.disabledSprite : pressed ? look.pressedSprite : Sprite{};
}

void Button::OnDisable() {
  // Forgetting the finger means that its later release matches nothing and makes no click.
  _finger.reset();
  _depth = 0;
  if (face) face->standIn = {};
}

void Button::OnPointerDown(const PointerEvent& event) {
  if (IsHeld() || !CanBeClicked()) return;
  _finger = event.finger;
  _fingerInside = true;
}

void Button::OnPointerUp(const PointerEvent& event) {
  // OnPointerClick carries out the click on the strength of this, so the release must arrive
  // before it. A second finger that lifts does not match and leaves the hold in place.
  _released = _finger == event.finger;
  if (_released) _finger.reset();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (_released) Click();
}

void Button::OnPointerEnter(const PointerEvent& event) {
  if (_finger == event.finger) _fingerInside = true;
}

void Button::OnPointerExit(const PointerEvent& event) {
  if (_finger == event.finger) _fingerInside = false;
}
