/*
 * Runs small effects on labels and images. The number is polled each frame, and a change rewrites
 * the label and restarts the swell; the circle fills by a clock that starts below 0 to spend its
 * delay.
 */
#include "ui/animation/decorations.h"

#include <cmath>

#include "core/util/interpolate.h"
#include "game/run.h"
#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/clip_player.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"

// Taking the value here keeps the first update from seeing a change and popping.
void PoppingNumber::OnStart() { currentValue = Number(); }

void PoppingNumber::OnUpdate() {
  constexpr float kPopSeconds = 0.5f;
  if (const int number = Number(); number != currentValue) {
    currentValue = number;
    animFactor = 0;
    Write();
  }
  if (animFactor >= 1) return;
  animFactor = Math::Clamp01(animFactor + Time::Delta() / kPopSeconds);
  // Half a sine wave: the scale is 1 at the start, 2 after a quarter of a second and 1 at the end.
  // The clamp drops the tiny negative that a rounded pi can give there.
  Object()->SetLocalScale(1 + Math::Clamp01(std::sin(Math::kPi * animFactor)));
}

void PoppingNumber::Write() { Object()->Get<Label>()->text = std::to_string(currentValue); }

namespace Vantu {

int AnimatedNumber::Number() const { return Game::Player().cardsRemaining; }

void AnimationDelayed::playAnimation() { Object()->Get<ClipPlayer>()->Play(animationName); }

void CircleMarker::OnWake() {
  Object()->Get<Image>()->fillAmount = 0;
  // With a delay of 2 the image stays empty for two seconds and is full after three.
  anim = -startDelay;
}

void CircleMarker::OnUpdate() {
  anim += Time::Delta();
  Object()->Get<Image>()->fillAmount = Interpolate::easeInOutCubic(0.f, 1.f, Math::Clamp01(anim));
}

}  // namespace Vantu
