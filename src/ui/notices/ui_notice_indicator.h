// A price that swings into view on a cog.
#pragma once

#include "core/observables/properties.h"
#include "platform/math/curve.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class CanvasGroup;
class Label;
class Mask;
class UISheenPannerAnimator;
class UISpinnerCog;

// None of the references is tested for null, so they must be set before the methods that use them
// run.
class UINoticeIndicator : public ListeningComponent {
 public:
  void Show() { SwingTo(_shownRotation); }
  void Hide() { SwingTo(_hiddenRotation); }
  // The price was paid: it shrinks away.
  void Use();
  // Draws the eye.
  void Sheen();

  Framework::StringProperty cost;

  Ref<CanvasGroup> _canvasGroup;
  Ref<Mask> _mask;
  Ref<UISpinnerCog> _cog;
  Ref<Label> _costLabel;
  Ref<UISheenPannerAnimator> _labelSheen;
  // Angles of the cog. While both are 0 there is no swing, and the opacity stays at the alpha
  // curve's start.
  float _shownRotation = 0;
  float _hiddenRotation = 0;
  float _shownDuration = 0.2f;
  Curve _showCurve = Curve::Linear({{0, 0}, {1, 1}});
  // Maps the share of the swing covered, 0 hidden to 1 shown, to an opacity.
  Curve _alphaCurve = Curve::Linear({{0, 0}, {1, 1}});
  float _useFadeSecs = 0.3f;
  float _useScale = 0.3f;

 private:
  void OnEnable() override;
  // Takes the hidden pose at once, with no tween.
  void OnStart() override { SetReveal(_hiddenRotation); }
  void OnDisable() override;
  void SwingTo(float rotation);
  void SetReveal(float rotation);

  // Kept so that a new swing or disabling can stop the one under way.
  Tween _revealTween;
};
