// Parts of a screen that are there to be touched, or not.
#pragma once

#include "platform/base/event.h"
#include "platform/widgets/graphics/graphic.h"
#include "platform/widgets/pointer.h"

class CanvasGroup;

// Invisible, but it stops fingers.
using UIHitbox = HitBox;

class UIUserActionIndicator : public Component, public PressHandler {
 public:
  // As the finger lands.
  Event<Ref<UIUserActionIndicator>> Pressed;

 private:
  void OnPointerDown(const PointerEvent&) override;
};

// Shows and takes touches, or does neither.
class UITaskMenuItem : public Component {
 public:
  bool IsVisible() const;
  void SetIsVisible(bool visible);

  Ref<CanvasGroup> _canvasGroup;  // By default, the one on this object.

 private:
  Ref<CanvasGroup> Group() const;
};
