/*
 * Slides a panel's root with a tween on its anchored position; the two kinds differ only in the
 * timing they attach. The root is also the key by which Stop finds the tween to kill.
 */
#include "ui/panels/screen_transition.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "ui/panels/fullscreen_panel.h"

namespace Vantu::UI {
namespace {

Tween Slide(FullscreenPanel& panel, ScreenTransition::Phases phase, float seconds) {
  // Any phase but Enter, None included, leads off screen.
  const bool entering = phase == ScreenTransition::Phases::Enter;
  // Ends the move under way, so two don't pull at the root together. The new one takes its full
  // duration however short the way left.
  Tweens::Kill(panel.RootTransform());
  return Tweens::MoveAnchored(panel.RootTransform(),
                              entering ? panel.OnscreenOffset() : panel.OffscreenOffset(), seconds);
}

}  // namespace

void CurveScreenTransition::Play(FullscreenPanel& panel, Phases phase, Action onDone) const {
  Slide(panel, phase, _duration).With(_translationCurve).Then(std::move(onDone));
}

void CurveScreenTransition::Stop(FullscreenPanel& panel) const { Tweens::Kill(panel.RootTransform()); }

void EaseScreenTransition::Play(FullscreenPanel& panel, Phases phase, Action onDone) const {
  Slide(panel, phase, _duration).With(_translationEase).Then(std::move(onDone));
}

void EaseScreenTransition::Stop(FullscreenPanel& panel) const { Tweens::Kill(panel.RootTransform()); }

}  // namespace Vantu::UI
