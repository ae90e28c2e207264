/*
 * Drives a canvas and its group from one opacity property, so that direct writes to Opacity() and
 * the steps of a Fade take the same path, through the callback set up in OnEnable.
 */
#include "ui/canvas/ui_canvas_panel.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"

void UICanvasPanel::OnWake() {
  if (!_canvas) _canvas = Object()->Get<Canvas>();
  if (!_canvasGroup) _canvasGroup = Object()->GetInChildren<CanvasGroup>();
}

void UICanvasPanel::OnEnable() {
  Follow(_opacity, [this](float opacity) {
    _canvasGroup->alpha = opacity;
    _canvasGroup->takesTouches = opacity > 0.5f;
    // An opacity of 0.3 is still drawn but takes no touches; at 0.01 or less the canvas is off.
    _canvas->SetEnabled(opacity > alphaEpsilon);
  });
}

void UICanvasPanel::Fade(float opacity, float duration, Ease ease) {
  // The old tween would otherwise go on writing _opacity beside the new one.
  _tweener.Kill();
  _tweener = Tweens::Value(
                 this, [this] { return _opacity.Value(); }, [this](float value) { _opacity = value; },
                 opacity, duration)
                 .With(ease);
}
