/*
 * Enter and Exit set the phase, raise its event and hand the move to a transition, whose callback
 * settles the phase. Each can interrupt the other, as the pending transition is stopped before the
 * new one plays. The canvas is enabled before a move in and disabled after a move out, so the
 * panel is drawn throughout both.
 */
#include "ui/panels/fullscreen_panel.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"

namespace Vantu::UI {

void FullscreenPanel::OnWake() {
  if (!_rootTransform) _rootTransform = Object();
  if (!_canvas) _canvas = Object()->Get<Canvas>();
}

void FullscreenPanel::ForceOffscreen() {
  _rootTransform->SetAnchoredPosition(_offscreenOffset);
  if (_canvas) _canvas->SetEnabled(false);
}

void FullscreenPanel::Enter() {
  // A panel already there or on its way is left alone, so neither the move nor its events start
  // twice. Undefined passes this test and the one in Exit.
  if (_phase.Value() == Phases::Entering || _phase.Value() == Phases::Entered) return;
  StopPendingTransition();
  if (_canvas) _canvas->SetEnabled(true);
  _phase = Phases::Entering;
  Entering();
  Play(_enterTransition, ScreenTransition::Phases::Enter);
}

void FullscreenPanel::Exit() {
  if (_phase.Value() == Phases::Exiting || _phase.Value() == Phases::Exited) return;
  StopPendingTransition();
  _phase = Phases::Exiting;
  Exiting();
  Play(_exitTransition, ScreenTransition::Phases::Exit);
}

void FullscreenPanel::StopPendingTransition() {
  if (_pendingTransition) _pendingTransition->Stop(*this);
}

void FullscreenPanel::Play(std::shared_ptr<const ScreenTransition> transition,
                           ScreenTransition::Phases phase) {
  if (!transition) throw std::logic_error(Object()->Path() + " has no transition to play.");
  // Stored before the call, so that a transition which finishes at once has the pointer cleared by
  // OnTransitionDone and not set again afterwards.
  _pendingTransition = transition;
  transition->Play(*this, phase, {this, &FullscreenPanel::OnTransitionDone});
}

void FullscreenPanel::OnTransitionDone() {
  _pendingTransition = nullptr;
  if (_phase.Value() == Phases::Entering) {
    _phase = Phases::Entered;
    Entered();
  }
  if (_phase.Value() == Phases::Exiting) {
    _phase = Phases::Exited;
    if (_canvas) _canvas->SetEnabled(false);
    Exited();
  }
}

}  // namespace Vantu::UI
