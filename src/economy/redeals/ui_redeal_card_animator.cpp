/*
 * Animates the card through its glow, opacity, shadow, glyph scale and pressed depth. Reveal, hint
 * and choice are routines that share one handle through Play, so a new one cuts off the last
 * wherever it stands. That is why Lift and Land set fixed values at either end instead of relying
 * on what came before.
 */
#include "economy/redeals/ui_redeal_card_animator.h"

#include "board/widgets/ui_redeal_card.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/graphics/image.h"
#include "ui/animation/ui_sheen.h"

void UIRedealCardAnimator::OnStart() {
  if (_startHidden) HideAll();
}

void UIRedealCardAnimator::HideAll() {
  _card->glow = 0;
  _card->opacity = 0;
  _card->dropShadowRatio = 0;
  _card->glyphScale = Vec3{1};
}

void UIRedealCardAnimator::Sheen() { _pannerAnimator->Play(); }

// Half the duration goes into sinking and half into rising. Press(0.4f) reaches full depth after
// 0.2 seconds and is back at 0 after 0.4.
void UIRedealCardAnimator::Press(float duration, Action onDone) {
  const auto pressTo = [this, duration](float depth) {
    const auto press = [this](float value) {
      _card->pressed = value;
      _card->glow = value;
    };
    // The start is given as a getter because both halves are built before the first has moved; a
    // value read now would be out of date for the second.
    return Tweens::Value(
               this, [this] { return _card->pressed.Value(); }, press, depth, duration / 2)
        .With(Ease::OutQuint);
  };
  Tweens::Sequence(this).Append(pressTo(1)).Append(pressTo(0)).AppendCall(std::move(onDone));
}

void UIRedealCardAnimator::Play(Routine animation) {
  _animationRoutine.Stop();
  _animationRoutine = StartRoutine(std::move(animation));
}

// Clears what a choice leaves behind, such as its glow and enlarged glyph. Opacity is left to the
// caller.
void UIRedealCardAnimator::Lift() {
  Sheen();
  _card->dropShadowRatio = 1;
  _card->glyphScale = Vec3{1};
  _card->glow = 0;
  _card->pressed = 0;
}

void UIRedealCardAnimator::Land() {
  _card->dropShadowRatio = 0;
  _card->opacity = 1;
}

Routine UIRedealCardAnimator::RevealRoutine() {
  Lift();
  co_await Over(_revealAnim.duration, [this](float t) {
    _card->opacity = _revealAnim.opacityCurve.Evaluate(t);
    _card->dropShadowRatio = 1 - _revealAnim.dropShadowCurve.Evaluate(t);
  });
  Land();
}

Routine UIRedealCardAnimator::HintRoutine() {
  Lift();
  co_await Over(_hintAnim.duration,
                [this](float t) { _card->dropShadowRatio = 1 - _hintAnim.dropShadowCurve.Evaluate(t); });
  Land();
}

Routine UIRedealCardAnimator::ChosenRoutine() {
  _card->glyphScale = _chosenAnim.beginScale;
  Press(0.4f);
  // Waits out the sinking half of the press, so the glyph changes size as the card comes back up.
  co_await Seconds(0.2f);
  co_await Over(_chosenAnim.duration, [this](float t) {
    _card->glyphScale =
        Math::Lerp(_chosenAnim.beginScale, _chosenAnim.endScale, _chosenAnim.scaleCurve.Evaluate(t));
    _card->glow = _chosenAnim.glowCurve.Evaluate(t);
    // Runs the curve backwards to fade out: with the linear default, t = 0.25 gives an opacity of
    // 0.75.
    _card->opacity = _chosenAnim.opacityCurve.Evaluate(1 - t);
  });
  _card->glyphScale = _chosenAnim.endScale;
  _card->glow = 1;
  _card->opacity = 0;
}
