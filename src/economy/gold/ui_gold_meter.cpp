/*
 * Draws the meter's number, tip, coin and sheens, while others decide when. The number and the tip
 * follow their properties; the shake, the sheen and the glow are played on request. Each tween is
 * held, so that a new one can end the one before it.
 */
#include "economy/gold/ui_gold_meter.h"

#include "fx/sprites/animated_fx.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/label.h"
#include "ui/animation/ui_sheen.h"

void UIGoldMeter::OnWake() { _iconRestingPosition = _goldIconRect->AnchoredPosition3D(); }

void UIGoldMeter::OnEnable() {
  constexpr float kTipInSeconds = 0.3f;
  constexpr float kTipOutSeconds = 0.2f;
  Follow(Amount, [this](int gold) { _counterLabel->text = std::to_string(gold); });
  Follow(showTip, [this](bool shown) {
    _tipFade.Kill();
    _tipFade = Tweens::Fade(_goldTipCanvas, shown ? 1 : 0, shown ? kTipInSeconds : kTipOutSeconds);
  });
}

void UIGoldMeter::PunchIcon(Vec3 strength, float duration) {
  _iconShake.Kill();
  // A shake cut short leaves the coin off its place, and repeated shakes would make it drift
  // without this.
  _goldIconRect->SetAnchoredPosition3D(_iconRestingPosition);
  _iconShake = Tweens::ShakePosition(_goldIconRect, strength, duration);
}

void UIGoldMeter::PlaySheen() {
  _coinSheenAnimator->Play();
  _valueSheenAnimator->replayAnimation();
}

void UIGoldMeter::Glow(Color tint, float duration) {
  _counterGlow.Kill();
  _counterLabel->color = tint;
  // Runs from the tint back to the counter's usual colour, so a glow begun during another still
  // ends there.
  _counterGlow = Tweens::Value(
      this, [tint] { return tint; }, [this](Color color) { _counterLabel->color = color; }, _counterColor,
      duration);
}

void UIGoldMeterParticleCallbacks::OnStart() {
  Object()->Get<ParticleSystem>()->stopped += {this, [this] { Stopped(); }};
}
