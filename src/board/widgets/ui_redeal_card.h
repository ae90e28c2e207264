// The sign on top of the deck that offers a redeal. It floats over its own shadow, and sinks when pressed.
#pragma once

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class CanvasGroup;
class Image;

class UIRedealCard final : public ListeningComponent {
 public:
  Ref<Image> Icon() const { return _icon; }
  void UpdateLayout();

  // How high the sign floats.
  Framework::PercentProperty dropShadowRatio;
  Framework::PercentProperty opacity;
  Framework::PercentProperty glow;
  Framework::Vector3Property glyphScale{Vec3{1}};
  Framework::FloatProperty pressed;

  Ref<Image> _icon, _dropShadow, _glowImage;
  Ref<CanvasGroup> _canvasGroup;
  Vec3 _iconDistanceMax, _iconDistanceMin, _iconPressDistance;
  Vec3 _dropShadowPressDistance, _dropShadowDistanceMin, _dropShadowDistanceMax;

 private:
  void OnEnable() override;
};
