// The card behind one of the player's creatures, which glows while its special power is charged.
#pragma once

#include "core/observables/properties.h"
#include "platform/math/curve.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class Image;

namespace Vantu {
class AnimatedFX;
}

class UIPlayableCharacterCard final : public ListeningComponent {
 public:
  // One bright pulse, which settles back to the glow of the charge.
  void PlayChargeOverlayFx();
  void StopChargeOverlayFx() { _isPulsing = false; }

  Framework::BoolProperty IsCharged;
  // Off dims the glow. The component's own switch is Component::IsEnabled().
  Framework::BoolProperty IsEnabled{true};

  Sprite _chargeBackgroundTexture;
  Sprite _backgroundSprite;
  Ref<Vantu::AnimatedFX> _chargeOverlayEffect;
  // Its material is given "_Intensity" and "_TimeOffset".
  Ref<Image> _chargeOverlay;
  Ref<Image> _backgroundImage;
  Ref<Image> _chargeBackgroundImage;
  Curve _chargeIntensityCurve = Curve::Linear({{0, 0}, {1, 1}});
  float _chargeIntensityDuration = 0.2f;
  float _maxChargeIntensity = 1;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  Tween TweenIntensity(float UIPlayableCharacterCard::* intensity, float to, float seconds);
  float RestingIntensity() const { return IsCharged ? _maxChargeIntensity : 0; }
  void SettlePulse();

  Framework::FloatProperty _chargeIntensity;
  Tween _chargeTween, _pulseTween, _settleTween;
  float _actualPulseIntensity = 0;
  float _actualChargeIntensity = 0;
  bool _isPulsing = false;
};
