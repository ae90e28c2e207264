// One opacity for a whole canvas: it fades it, lets touches through below a half, and stops its drawing
// at nothing. A panel starts hidden.
#pragma once

#include "core/observables/properties.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class Canvas;
class CanvasGroup;

class UICanvasPanel : public ListeningComponent {
 public:
  static constexpr float alphaEpsilon = 0.01f;

  Framework::FloatProperty& Opacity() { return _opacity; }
  // In place of any fade under way.
  void Fade(float opacity, float duration, Ease ease);

  // By default, this object's canvas, and the first group on or below it.
  Ref<Canvas> _canvas;
  Ref<CanvasGroup> _canvasGroup;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override { _opacity = 0; }

  Framework::FloatProperty _opacity;
  Tween _tweener;
};

class UIBanner : public Component {
 public:
  Ref<UICanvasPanel> CanvasPanel() const { return _canvasPanel; }

  Ref<UICanvasPanel> _canvasPanel;
};
