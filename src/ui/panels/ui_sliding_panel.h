// A rectangle that slides between two anchored positions.
#pragma once

#include "core/observables/properties.h"
#include "platform/math/vectors.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class ModalDialog;

class UISlidingPanelAnimator : public ListeningComponent {
 public:
  Vec2 OnscreenOffset() const { return _onscreenOffset; }
  void SetOnscreenOffset(Vec2 offset) { _onscreenOffset = offset; }
  Vec2 OffscreenOffset() const { return _offscreenOffset; }
  void SetOffscreenOffset(Vec2 offset) { _offscreenOffset = offset; }
  void TransitionOnscreen() { Slide(_onscreenOffset, _revealDuration, _revealCurve); }
  void TransitionOffscreen() { Slide(_offscreenOffset, _dismissDuration, _dismissCurve); }

  Framework::BoolProperty isOnscreen;

  Node _rootTransform;  // By default, this object.
  float _revealDuration = 0.2f;
  float _dismissDuration = 0.2f;
  Ease _revealCurve = Ease::OutQuint;
  Ease _dismissCurve = Ease::OutQuint;
  Vec2 _onscreenOffset;
  Vec2 _offscreenOffset;

 private:
  void OnEnable() override;
  void Slide(Vec2 offset, float seconds, Ease ease);

  Tween _tween;
};

// Keeps it on screen while a modal dialog is open.
class UISlidingPanel : public Component {
 public:
  // By default, those on this object.
  Ref<ModalDialog> _dialog;
  Ref<UISlidingPanelAnimator> _animator;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
