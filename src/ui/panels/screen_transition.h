// How a FullscreenPanel moves. A transition keeps nothing of a panel, so several may share one.
#pragma once

#include "platform/base/delegate.h"
#include "platform/math/curve.h"
#include "platform/tween/ease.h"

namespace Vantu::UI {
class FullscreenPanel;
}

// The methods are const because a panel holds its transitions as pointers to const.
class ScreenTransition {
 public:
  enum class Phases { None, Enter, Exit };

  virtual ~ScreenTransition() = default;
  // An implementation must call onDone when the move ends, since FullscreenPanel leaves Entering
  // or Exiting only in that callback.
  virtual void Play(Vantu::UI::FullscreenPanel& panel, Phases phase, Action onDone) const = 0;
  // Where it is, without calling back.
  virtual void Stop(Vantu::UI::FullscreenPanel& panel) const = 0;
};

namespace Vantu::UI {

class CurveScreenTransition : public ScreenTransition {
 public:
  // With the defaults, a panel is half way after 0.1 of the 0.2 seconds.
  explicit CurveScreenTransition(float duration = 0.2f, Curve curve = Curve::Linear({{0, 0}, {1, 1}}))
      : _duration(duration), _translationCurve(std::move(curve)) {}

  void Play(FullscreenPanel& panel, Phases phase, Action onDone) const override;
  void Stop(FullscreenPanel& panel) const override;

  // In seconds. It is read as Play starts, so a change applies from the next move.
  float _duration;
  Curve _translationCurve;
};

class EaseScreenTransition : public ScreenTransition {
 public:
  // OutQuint starts fast and settles slowly: at half time it has covered 1 - 0.5^5, about 97% of
  // the way.
  explicit EaseScreenTransition(float duration = 0.2f, Ease ease = Ease::OutQuint)
      : _duration(duration), _translationEase(ease) {}

  void Play(FullscreenPanel& panel, Phases phase, Action onDone) const override;
  void Stop(FullscreenPanel& panel) const override;

  float _duration;
  Ease _translationEase;
};

}  // namespace Vantu::UI
