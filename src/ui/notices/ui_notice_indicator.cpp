/*
 * A swing turns the cog from its present angle, and each step derives the opacity from how far
 * that angle lies between hidden and shown. Show and Hide share SwingTo, which keeps its tween in
 * _revealTween so that a new swing replaces the old. Use and Sheen animate the cog's scale instead
 * of its angle.
 */
#include "ui/notices/ui_notice_indicator.h"

#include <cmath>

#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/label.h"
#include "platform/widgets/mask.h"
#include "ui/animation/ui_sheen.h"
#include "ui/cog/ui_spinner_cog.h"

void UINoticeIndicator::OnEnable() {
  Follow(cost, [this](const std::string& text) { _costLabel->text = text; });
}

void UINoticeIndicator::OnDisable() {
  ListeningComponent::OnDisable();
  _revealTween.Kill();
}

void UINoticeIndicator::SwingTo(float rotation) {
  _revealTween.Kill();
  // Clears what Use or Sheen may have left behind: their scaling stops, the mask's graphic returns
  // and the scale goes back to 1.
  Tweens::Kill(_cog->Object());
  _mask->showGraphic = true;
  _cog->Object()->SetLocalScale(1);
  _revealTween = Tweens::Value(
                     this, [this] { return _cog->rotation; }, [this](float value) { SetReveal(value); },
                     rotation, _shownDuration)
                     .With(_showCurve);
}

void UINoticeIndicator::SetReveal(float rotation) {
  // Swings too small to measure count as no swing at all.
  constexpr float kLeastSwing = 0.001f;
  const float swing = _shownRotation - _hiddenRotation;
  _cog->rotation = rotation;
  // Dividing by the signed swing lets either direction run from 0 to 1. With 90 hidden and 0
  // shown, a cog at 45 gives (45 - 90) / -90 = 0.5. Equal angles would divide by zero, so they
  // count as 0.
  _canvasGroup->alpha = _alphaCurve.Evaluate(
      std::abs(swing) < kLeastSwing ? 0 : Math::Clamp01((rotation - _hiddenRotation) / swing));
}

void UINoticeIndicator::Use() {
  Tweens::Kill(_cog->Object());
  _mask->showGraphic = false;
  Tweens::Scale(_cog->Object(), _useScale, _useFadeSecs);
  Tweens::Fade(_canvasGroup, 0, _useFadeSecs);
}

void UINoticeIndicator::Sheen() {
  Tweens::Kill(_cog->Object());
  _labelSheen->Play();
  Tweens::PunchScale(_cog->Object(), {-0.3f, 0, 0}, 0.25f);
}
