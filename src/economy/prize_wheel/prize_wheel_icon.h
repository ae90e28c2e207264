// The icon that counts down to the next spin, and asks for the wheel.
#pragma once

#include <string>

#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "ui/listening_component.h"

class AbstractOscillator;
class CanvasGroup;
class SlidingHUD;
class UITimedIcon;

namespace PrizeWheel {
class IPrizeWheelService;
}

class PrizeWheelIconUIView : public ListeningComponent {
 public:
  Ref<UITimedIcon> TimedIcon() const { return _timedIcon; }
  Ref<AbstractOscillator> Oscillator() const { return _oscillator; }

  Framework::BoolProperty spinning;
  Framework::BoolProperty visible{true};
  Framework::BoolProperty interactable{true};

  Ref<UITimedIcon> _timedIcon;
  Ref<AbstractOscillator> _oscillator;
  Ref<CanvasGroup> _canvasGroup;

 private:
  void OnWake() override;
  void OnEnable() override;
};

class PrizeWheelIconController : public ListeningComponent {
 public:
  // For its owner to withhold.
  bool CanShow = true;
  bool CanShowBadge = true;

  Node _badge;
  Ref<PrizeWheelIconUIView> _view;
  Ref<SlidingHUD> _slidingHud;  // May be left out.
  // Where the wheel is asked for, as the analytics report it.
  std::string _context;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnPressed();

  Ref<PrizeWheel::IPrizeWheelService> _service;
  INJECTED_SERVICES(_service)
};
