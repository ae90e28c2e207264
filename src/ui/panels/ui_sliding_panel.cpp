/*
 * Moves a rectangle between its two offsets as a flag changes, and lets a modal dialog's open
 * state drive that flag while the panel is enabled.
 */
#include "ui/panels/ui_sliding_panel.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "ui/dialogs/modal_dialog.h"

void UISlidingPanelAnimator::OnEnable() {
  if (!_rootTransform) _rootTransform = Object();
  // Placed directly at the end that matches the flag, without a slide.
  _rootTransform->SetAnchoredPosition(isOnscreen ? _onscreenOffset : _offscreenOffset);
  Follow(isOnscreen, [this](bool onscreen) { onscreen ? TransitionOnscreen() : TransitionOffscreen(); });
}

void UISlidingPanelAnimator::Slide(Vec2 offset, float seconds, Ease ease) {
  // A slide cut short must not go on pulling against the new one.
  _tween.Kill();
  _tween = Tweens::MoveAnchored(_rootTransform, offset, seconds).With(ease);
}

void UISlidingPanel::OnEnable() {
  if (!_dialog) _dialog = Object()->Get<ModalDialog>();
  if (!_animator) _animator = Object()->Get<UISlidingPanelAnimator>();
  _animator->isOnscreen.DataSource().Bind(_dialog->IsOpen);
}

void UISlidingPanel::OnDisable() {
  if (_animator) _animator->isOnscreen.DataSource().Unbind();
}
