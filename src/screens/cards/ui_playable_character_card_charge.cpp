/*
 * Drives the charge overlay's material from a few observed properties. Changing IsCharged eases
 * the intensity up or down, and each new intensity is written to the material. PlayChargeAnimation
 * flares beyond the usual maximum and then settles back to it.
 */
#include "screens/cards/ui_playable_character_card_charge.h"

#include "fx/sprites/animated_fx.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/graphics/image.h"

void UIPlayableCharacterCardCharge::OnEnable() {
  Follow(IsCharged, [this](bool charged) { OnToggleCharged(charged); });
  Follow(IsEnabled,
         [this](bool enabled) { _chargeOverlay->color = enabled ? Color::White() : Color::Grey(0.25f); });
  Follow(_chargeIntensity, [this](float value) { _chargeOverlay->material.SetFloat("_Intensity", value); });
}

void UIPlayableCharacterCardCharge::Configure(float timeOffset) {
  _chargeOverlay->material.SetFloat("_TimeOffset", timeOffset);
}

void UIPlayableCharacterCardCharge::OnToggleCharged(bool charged) {
  EaseIntensity(charged ? _maxChargeIntensity : 0, _chargeIntensityDuration).With(_chargeIntensityCurve);
}

void UIPlayableCharacterCardCharge::PlayChargeAnimation() {
  constexpr float kFlare = 3;
  _chargeOverlayEffect->replayAnimation();
  // With the default maximum of 1, the shimmer climbs to 3 in half a second and then eases down.
  EaseIntensity(kFlare, 0.5f).With(Ease::InOutCubic).Then({this, [this] { OnToggleCharged(true); }});
}

Tween UIPlayableCharacterCardCharge::EaseIntensity(float to, float seconds) {
  // Stops the tween already running, so that two never write the intensity together. The new one
  // starts from the current value, without a jump.
  Tweens::Kill(this);
  return Tweens::Value(
      this, [this] { return _chargeIntensity.Value(); }, [this](float value) { _chargeIntensity = value; },
      to, seconds);
}
