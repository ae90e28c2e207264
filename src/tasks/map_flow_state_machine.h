// Plays the map's introduction, and then whatever follows from each completed task.
#pragma once

#include <memory>

#include "core/flow/sequence_action.h"
#include "core/flow/state_machine.h"
#include "platform/base/enum_names.h"

namespace Orvia::Tasks {

BOOST_DEFINE_ENUM_CLASS(TaskFlowStates, Idle, Entry)

class MapFlowStateMachine : public Engine::Systems::FSM::BasicStateMachine<TaskFlowStates> {
 public:
  // Each adds that state, with its services injected.
  void AddIdleState();
  void AddEntryState(std::shared_ptr<Sequencing::IActionSequence> introCutscene);
};

}  // namespace Orvia::Tasks
