// How the gold meter looks: a number, a coin that jumps, and the tip for a player who is short.
#pragma once

#include "core/observables/properties.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class Canvas;
class CanvasGroup;
class Label;
class UIHangingSaleSign;
class UISheenPannerAnimator;

namespace Vantu {
class AnimatedFX;
}

class UIGoldMeter final : public ListeningComponent {
 public:
  void PunchIcon(Vec3 strength, float duration);
  void PlaySheen();
  // The number flashes to the tint and fades back.
  void Glow(Color tint, float duration);

  Ref<UIHangingSaleSign> SaleSign() const { return _saleSign; }
  Ref<::Canvas> Canvas() const { return _canvas; }
  Node GoldIconRect() const { return _goldIconRect; }

  Framework::IntProperty Amount;
  Framework::BoolProperty showTip;

  Ref<Label> _counterLabel;
  Color _counterColor = Color::White();
  Node _goldIconRect;
  Ref<CanvasGroup> _goldTipCanvas;
  Ref<UISheenPannerAnimator> _coinSheenAnimator;
  Ref<Vantu::AnimatedFX> _valueSheenAnimator;
  Ref<UIHangingSaleSign> _saleSign;
  Ref<::Canvas> _canvas;

 private:
  void OnWake() override;
  void OnEnable() override;

  Vec3 _iconRestingPosition;
  Tween _iconShake;
  Tween _tipFade;
  Tween _counterGlow;
};

// Passes on the news that its object's particles have all gone.
class UIGoldMeterParticleCallbacks final : public Component {
 public:
  Event<> Stopped;

 private:
  void OnStart() override;
};
