// Something to press. It is touched through any touchable graphic on or below its object, and gives
// the object a hit box if it has no graphic of its own when it wakes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/sprite.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/widget.h"

class Image;

// Tints, scale and shift apply to all that is on and below the button, as it is drawn: no object is
// moved and no colour changed, so tweens are free to do either.
struct ButtonLook {
  // Leaves the look to whoever owns the button.
  static ButtonLook Unchanging() { return {Color::White(), Color::White(), 1}; }

  Color pressedTint = Color::Grey(0.88f);
  Color disabledTint{0.66f, 0.63f, 0.68f, 1};
  float pressedScale = 0.95f;
  Vec2 pressedShift;
  // Shown by the button's `face`, when there are any, in place of the tint.
  Sprite pressedSprite;
  Sprite disabledSprite;
};

class Button : public Widget, public PressHandler, public HoverHandler {
 public:
  // Given a button's `sound` at each click. The game connects it to its audio once.
  static Delegate<void(std::string_view)>& SoundPlayer();

  // For builders: OnClick(dialog, &Dialog::Close), or OnClick(shop, &Shop::Buy, 3). These listeners run
  // before those of `clicked`, and stay when that is cleared.
  void OnClick(Action action) { _wired += std::move(action); }
  template <class T, class Method, class... Constants>
  void OnClick(const Ref<T>& receiver, Method method, Constants... constants) {
    OnClick(Action(receiver, [=] { (*receiver.*method)(constants...); }));
  }

  // Enabled, interactable, and in no group that is not.
  bool CanBeClicked() const;
  // A finger that landed on it is still down.
  bool IsHeld() const { return _finger.has_value(); }
  // As if pressed and released; nothing if it cannot be clicked.
  void Click();

  void HandDown(Inheritance& inheritance) const override;

  Event<> clicked;
  bool interactable = true;
  std::string sound = "click";  // Empty: none.
  ButtonLook look;
  Ref<Image> face;  // By default, the image on its own object.

 protected:
  // What a kind of button does on a click, before any listener hears of it.
  virtual void Act() {}

  void OnWake() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  Event<> _wired;
  std::optional<int> _finger;
  bool _fingerInside = false;
  bool _released = false;  // The last lift was of the finger that held it.
  float _depth = 0;        // From 0, at rest, to 1, fully pressed.
};
