#include "ui/cog/ui_spinner_touch_navigation.h"

#include <algorithm>

#include "game/device/haptic_service.h"
#include "platform/input/input.h"
#include "platform/math/scalars.h"
#include "platform/time/time.h"
#include "ui/cog/ui_spinner_cog.h"
#include "ui/cog/ui_spinner_cog_controller.h"

void UISpinnerTouchNavigation::OnEnable() {
  Framework::InjectServices(this);
  Input::Tapped() += {this, &UISpinnerTouchNavigation::OnTap};
  Input::Swiped() += {this, &UISpinnerTouchNavigation::OnSwipe};
  Listen(_uiSpinnerCog, &UISpinnerCogController::SelectionChanged, [this] {
    if (_uiSpinnerCog->isOpen && _hapticService) _hapticService->Selection();
  });
}

void UISpinnerTouchNavigation::OnDisable() {
  Input::Tapped() -= {this, &UISpinnerTouchNavigation::OnTap};
  Input::Swiped() -= {this, &UISpinnerTouchNavigation::OnSwipe};
  ListeningComponent::OnDisable();
}

void UISpinnerTouchNavigation::OnPointerDown(const PointerEvent&) {
  _isResting = false;
  _isDragging = true;
}

void UISpinnerTouchNavigation::OnUpdate() {
  const auto fingers = Input::Fingers();
  if (fingers.empty() || fingers.front().up) _isDragging = false;
  EaseDepths();

  if (_isDragging) {
    _uiSpinnerCog->Spin(-fingers.front().ScaledDelta().y * _spinnerSpeed);
  } else if (!_isResting) {
    _uiSpinnerCog->MoveToNearestElement();
    Rest();
  }
}

void UISpinnerTouchNavigation::EaseDepths() {
  constexpr float kRate = 8;
  const float step = Time::Delta() * kRate;
  const auto cog = _uiSpinnerCog->UI();
  cog->depth = Math::Lerp(cog->depth, _isDragging ? _minExpandRadius : _maxExpandRadius, step);

  for (const Node object : cog->elements) {
    const auto element = object ? object->Get<UISpinnerCogElement>() : nullptr;
    if (!element) continue;
    const bool held = _isDragging && object == _uiSpinnerCog->SelectedElement();
    element->depth = Math::Lerp(element->depth, held ? element->Opacity() * _maxElementRadius : 0, step);
  }
}

void UISpinnerTouchNavigation::OnTap(const Finger& finger) {
  if (_isResting || finger.age == 0) return;
  const auto element = ElementAt(finger.startPosition);
  if (!element) return;
  _uiSpinnerCog->MoveToElement(element->Object());
  element->RaisePressedEvent();
  Rest();
}

void UISpinnerTouchNavigation::OnSwipe(const Finger& finger) {
  if (_isResting || !ElementAt(finger.position)) return;
  _uiSpinnerCog->MoveToIndex(_uiSpinnerCog->SelectedIndex() -
                             static_cast<int>(Math::Sign(finger.ScaledTravel().y)));
  Rest();
}

void UISpinnerTouchNavigation::Rest() {
  _isResting = true;
  _isDragging = false;
}

// Only one of this cog's own.
Ref<UISpinnerCogElement> UISpinnerTouchNavigation::ElementAt(Vec2 screenPoint) const {
  const auto hit = Pointer::TopHit(screenPoint);
  const auto element = hit ? hit->object->GetInParents<UISpinnerCogElement>() : nullptr;
  return element && std::ranges::count(_uiSpinnerCog->UI()->elements, element->Object()) > 0 ? element
                                                                                             : nullptr;
}
