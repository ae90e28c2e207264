// Lets a finger drag, swipe and tap a cog, which settles on its nearest element when it is let go.
#pragma once

#include "core/services/injection.h"
#include "platform/widgets/pointer.h"
#include "ui/listening_component.h"

class IHapticService;
class UISpinnerCogController;
class UISpinnerCogElement;
struct Finger;

class UISpinnerTouchNavigation : public ListeningComponent, public PressHandler {
 public:
  float _spinnerSpeed = 1;  // Degrees to a unit of the finger's movement.
  Ref<UISpinnerCogController> _uiSpinnerCog;
  // Depths: of the front element and of the cog during a drag, and of the cog at rest.
  float _maxElementRadius = 0;
  float _minExpandRadius = 0;
  float _maxExpandRadius = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnTap(const Finger& finger);
  void OnSwipe(const Finger& finger);
  void EaseDepths();
  void Rest();
  Ref<UISpinnerCogElement> ElementAt(Vec2 screenPoint) const;

  Ref<IHapticService> _hapticService;
  INJECTED_SERVICES(_hapticService)
  bool _isResting = false;
  bool _isDragging = false;
};
