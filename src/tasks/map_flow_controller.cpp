/*
 * Registers both states on waking, and starts the machine at Entry once the level transition is
 * over and a map controller exists.
 */
#include "tasks/map_flow_controller.h"

#include "game/scene.h"
#include "platform/routines/waits.h"
#include "ui/waits.h"

namespace Orvia::GameFlow {

void MapFlowController::OnWake() {
  mapFlowStateMachine.AddIdleState();
  mapFlowStateMachine.AddEntryState(introCutscene);
}

Routine MapFlowController::RunWhenInView() {
  co_await Vantu::WaitForLevelTransition();
  co_await Until(&Vantu::Game::getMapController);
  mapFlowStateMachine.Run(Tasks::TaskFlowStates::Entry);
}

}  // namespace Orvia::GameFlow
