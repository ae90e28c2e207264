// Runs the map's story, from the moment that the map is in view.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "tasks/map_flow_state_machine.h"

namespace Orvia::GameFlow {

class MapFlowController : public Component {
 public:
  std::shared_ptr<Sequencing::IActionSequence> introCutscene;

 private:
  void OnWake() override;
  void OnStart() override { StartRoutine(RunWhenInView()); }
  void OnUpdate() override { mapFlowStateMachine.Tick(); }
  void OnDestroy() override { mapFlowStateMachine.Stop(); }

  Routine RunWhenInView();

  Tasks::MapFlowStateMachine mapFlowStateMachine;
};

}  // namespace Orvia::GameFlow
