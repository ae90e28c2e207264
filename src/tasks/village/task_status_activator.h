// Shows or hides a piece of the map by the state of a task, and by the battles won.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "tasks/village/task_status_type.h"

namespace Vantu {

class TaskController;

// Its object must be built active, or it never hears of anything.
class TaskStatusActivator : public Component {
 public:
  using taskStatusType = Vantu::taskStatusType;

  static inline std::vector<Ref<TaskStatusActivator>> allActivators;

  static void refreshAllStatuses();
  void refreshStatus();

  // Empty: only the battles count.
  std::string taskID;
  int battleIndexCompleted = 0;
  // With Nothing for the first, the second also decides how things stand before.
  taskStatusType onActivate = taskStatusType::Show;
  taskStatusType onCompletion = taskStatusType::Nothing;
  std::vector<std::string> forceHiddenDuringTasks;
  // With any here, it shows just while one of them is open.
  std::vector<std::string> forceVisibleDuringTasks;

 private:
  void OnWake() override;
  void OnStart() override { refreshStatus(); }
  void OnDestroy() override;

  void Apply(taskStatusType mode, bool holds);

  Ref<TaskController> _taskController;
};

}  // namespace Vantu
