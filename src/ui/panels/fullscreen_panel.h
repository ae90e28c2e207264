// A view that slides between an off-screen and an on-screen position, and is not drawn while it is away.
#pragma once

#include <memory>

#include "core/observables/observable.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"
#include "ui/panels/screen_transition.h"

class Canvas;

namespace Vantu::UI {

class FullscreenPanel : public Component {
 public:
  enum class Phases { Undefined, Entering, Entered, Exiting, Exited };

  Node RootTransform() const { return _rootTransform; }
  Vec2 OffscreenOffset() const { return _offscreenOffset; }
  Vec2 OnscreenOffset() const { return _onscreenOffset; }
  bool IsOnScreen() const { return _phase.Value() == Phases::Entered; }
  const Framework::Observable<Phases>& Phase() const { return _phase; }

  // Changes no phase and stops no move.
  void ForceOffscreen();
  void Enter();
  void Exit();

  // Each follows the listeners of its phase.
  Event<> Entering;
  Event<> Entered;
  Event<> Exiting;
  Event<> Exited;

  // By default, this object's canvas (if it has one) and this object.
  Ref<Canvas> _canvas;
  Node _rootTransform;
  std::shared_ptr<const ScreenTransition> _enterTransition;
  std::shared_ptr<const ScreenTransition> _exitTransition;
  Vec2 _offscreenOffset;
  Vec2 _onscreenOffset;

 private:
  void OnWake() override;
  void OnStart() override { ForceOffscreen(); }
  void StopPendingTransition();
  void Play(std::shared_ptr<const ScreenTransition> transition, ScreenTransition::Phases phase);
  void OnTransitionDone();

  Framework::Observable<Phases> _phase;
  std::shared_ptr<const ScreenTransition> _pendingTransition;
};

}  // namespace Vantu::UI
