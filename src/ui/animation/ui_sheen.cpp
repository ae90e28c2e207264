/*
 * Moves a highlight over a graphic through two observed properties. The animator's routine writes
 * the distance and the colour's alpha, and the panner, which follows both from its enabling,
 * passes them to the material. The variant made of clips uses neither, and plays a named state on
 * its own object.
 */
#include "ui/animation/ui_sheen.h"

#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/clip_player.h"
#include "platform/widgets/graphics/image.h"

void UISheenPanner::OnEnable() {
  if (!_graphic) _graphic = Object()->Get<Graphic>();
  Follow(Distance, [this](float distance) { PanTo(distance); });
  Follow(SheenColor, [this](Color tint) { _graphic->material.SetColor("_SheenTint", tint); });
}

void UISheenPanner::PanTo(float distance) {
  _graphic->material.SetFloat("_Distance", distance);
  // The sprite's bounds in its texture go along with each pan, so a swapped sprite is picked up at
  // the next change of distance.
  if (const auto image = Object()->Get<Image>()) {
    image->material.SetVector("_Rect", {image->sprite.uvMin, image->sprite.uvMax});
  }
}

void UISheenPannerAnimator::OnWake() {
  if (!_panner) _panner = Object()->Get<UISheenPanner>();
}

void UISheenPannerAnimator::OnStart() {
  // At strength 0 the sheen rests unseen until a sweep runs.
  Show(_animation.end, 0);
  if (_autoPlay) Play();
}

void UISheenPannerAnimator::Play(Animation animation) {
  if (!Object()->IsActiveInHierarchy()) return;
  // Two sweeps at once would overwrite each other's values on the panner.
  Stop();
  _playRoutine = StartRoutine(Sweep(std::move(animation)));
}

void UISheenPannerAnimator::Stop() { _playRoutine.Stop(); }

Routine UISheenPannerAnimator::Sweep(Animation animation) {
  // A looping sweep repeats only if its duration is above 0. With a negative one the inner loop
  // awaits no frame, and repeating it would never give control back.
  do {
    for (float seconds = 0; seconds <= animation.duration; seconds += Time::Delta()) {
      const float t = Math::InverseLerp(0, animation.duration, seconds);
      Show(Math::Lerp(animation.start, animation.end, animation.curve.Evaluate(t)),
           animation.alphaCurve.Evaluate(t));
      co_await NextFrame();
    }
    // Frames seldom fall exactly on the duration, so the resting state is set outright.
    Show(animation.end, 0);
  } while (_looping && animation.duration > 0);
}

void UISheenPannerAnimator::Show(float distance, float strength) {
  _panner->Distance = distance;
  // Only the alpha changes, which keeps the tint chosen on the panner.
  _panner->SheenColor = _panner->SheenColor.Value().WithAlpha(strength);
}

void UISheenAnimator::Hide() { Object()->SetActive(false); }

void UISheenAnimator::Play(const std::string& state) {
  Object()->SetActive(true);
  _animator->Play(state);
}
