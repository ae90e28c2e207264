/*
 * Drives the glow around a character card from two separately tweened intensities, one for the
 * charge and one for a short pulse. Each update copies one of them into _chargeIntensity, and the
 * handler on that property feeds the shader and switches the overlay on or off. A pulse runs its
 * sequence, settles to the resting level, and only then ends.
 */
#include "board/widgets/ui_playable_character_card.h"

#include "fx/sprites/animated_fx.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/graphics/image.h"

namespace {

// Cards with different backgrounds pulse out of step, and the same background always alike.
float PulseOffset(const Sprite& background) {
  constexpr unsigned kSteps = 997;
  constexpr float kLongestOffset = 5;
  unsigned step = 0;
  // The remainder is taken at each letter, which keeps the step below 997 and the offset below 5.
  // A background named "A", letter 65, gets 5 * 65 / 997, about 0.33.
  for (const unsigned char letter : background.name) step = (step * 131 + letter) % kSteps;
  return kLongestOffset * static_cast<float>(step) / kSteps;
}

}  // namespace

void UIPlayableCharacterCard::OnWake() {
  _backgroundImage->sprite = _backgroundSprite;
  _chargeBackgroundImage->sprite = _chargeBackgroundTexture;

  constexpr auto kPulse = &UIPlayableCharacterCard::_actualPulseIntensity;
  // Built once and restarted for each pulse: a dip to 0.5, a rise to 3, then SettlePulse.
  _pulseTween = Tweens::Sequence(this)
                    .Append(TweenIntensity(kPulse, 0.5f, 0.2f).With(Ease::InOutSine))
                    .Append(TweenIntensity(kPulse, 3, 1).With(Ease::InOutCubic))
                    .Then({this, &UIPlayableCharacterCard::SettlePulse})
                    .Reusable();
}

void UIPlayableCharacterCard::OnEnable() {
  _chargeOverlay->material.SetFloat("_TimeOffset", PulseOffset(_backgroundSprite));
  Follow(IsCharged, [this](bool) {
    // The old tween has to go first, or two would write the same intensity towards different ends.
    _chargeTween.Kill();
    _chargeTween = TweenIntensity(&UIPlayableCharacterCard::_actualChargeIntensity, RestingIntensity(),
                                  _chargeIntensityDuration)
                       .With(_chargeIntensityCurve);
  });
  Follow(IsEnabled, [this](bool enabled) { _chargeOverlay->color = Color::Grey(enabled ? 1 : 0.25f); });
  Follow(_chargeIntensity, [this](float intensity) {
    _chargeOverlay->material.SetFloat("_Intensity", intensity);
    // Unlit, the halo adds nothing to the picture, and its shader would still take a draw call.
    _chargeOverlay->SetEnabled(intensity != 0);
  });
}

void UIPlayableCharacterCard::OnUpdate() {
  // The charge tween goes on running under a pulse, unseen, so its value is current when the pulse
  // ends.
  _chargeIntensity = _isPulsing ? _actualPulseIntensity : _actualChargeIntensity;
}

void UIPlayableCharacterCard::PlayChargeOverlayFx() {
  _isPulsing = true;
  // A settle left from the last pulse writes the same intensity as the new one, and its end would
  // cut the new pulse short.
  _settleTween.Kill();
  _pulseTween.Restart();
  _chargeOverlayEffect->replayAnimation();
}

void UIPlayableCharacterCard::SettlePulse() {
  // Made anew each time, because the resting level may have changed since the last pulse.
  _settleTween = TweenIntensity(&UIPlayableCharacterCard::_actualPulseIntensity, RestingIntensity(), 0.5f)
                     .With(Ease::InOutCubic)
                     .Then({this, &UIPlayableCharacterCard::StopChargeOverlayFx});
}

// The member pointer lets one helper serve both intensities.
Tween UIPlayableCharacterCard::TweenIntensity(float UIPlayableCharacterCard::* intensity, float to,
                                              float seconds) {
  return Tweens::Value(
      this, [=, this] { return this->*intensity; }, [=, this](float value) { this->*intensity = value; }, to,
      seconds);
}
