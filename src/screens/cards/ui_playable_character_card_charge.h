// The shimmer over a tile whose power is charged. It drives "_Intensity" and "_TimeOffset" of its material.
#pragma once

#include "core/observables/properties.h"
#include "platform/math/curve.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class Image;
namespace Vantu {
class AnimatedFX;
}

class UIPlayableCharacterCardCharge : public ListeningComponent {
 public:
  // Keeps neighbouring tiles out of step.
  virtual void Configure(float timeOffset);
  // A burst, for the moment that a power fills.
  void PlayChargeAnimation();

  Framework::BoolProperty IsCharged;
  // Off, it is dimmed. It hides Component::IsEnabled(), which is still there through a Component.
  Framework::BoolProperty IsEnabled{true};

  Ref<Vantu::AnimatedFX> _chargeOverlayEffect;
  Ref<Image> _chargeOverlay;
  Curve _chargeIntensityCurve = Curve::Linear({{0, 0}, {1, 1}});
  float _chargeIntensityDuration = 0.2f;
  float _maxChargeIntensity = 1;

 private:
  void OnEnable() override;
  void OnToggleCharged(bool charged);
  Tween EaseIntensity(float to, float seconds);

  Framework::FloatProperty _chargeIntensity;
};
