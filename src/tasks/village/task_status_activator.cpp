/*
 * Keeps a static list of activators from waking to destruction, and has each decide afresh whether
 * its object is active. The rules go by rank: forced hiding beats forced showing, and either beats
 * the battle and task rules.
 */
#include "tasks/village/task_status_activator.h"

#include "game/run.h"
#include "player/player.h"
#include "tasks/task_controller.h"

namespace Vantu {

void TaskStatusActivator::OnWake() {
  _taskController = TaskController::instance;
  if (IsEnabled()) allActivators.emplace_back(this);
}

void TaskStatusActivator::OnDestroy() { std::erase(allActivators, this); }

void TaskStatusActivator::refreshAllStatuses() {
  // A copy: showing one piece may wake the activators within it.
  for (const auto activator : std::vector(allActivators)) activator->refreshStatus();
}

void TaskStatusActivator::refreshStatus() {
  const auto tasks = _taskController;
  if (tasks && tasks->isAnyActive(forceHiddenDuringTasks)) return Object()->SetActive(false);
  if (!forceVisibleDuringTasks.empty()) {
    return Object()->SetActive(tasks && tasks->isAnyActive(forceVisibleDuringTasks));
  }

  const bool battleWon = Game::Player().completedBattleAtIndex(battleIndexCompleted);
  // With no controller or no taskID, the won battle alone counts as completion.
  const bool completed = battleWon && (!tasks || taskID.empty() || tasks->hasCompletedTask(taskID));
  if (completed || onActivate == taskStatusType::Nothing) return Apply(onCompletion, completed);
  Apply(onActivate, battleWon && (taskID.empty() || (tasks && tasks->isActiveTask(taskID))));
}

// Any mode but Hide and Show leaves the object as it was, so a completed task with Nothing for
// onCompletion changes nothing here.
void TaskStatusActivator::Apply(taskStatusType mode, bool holds) {
  if (mode == taskStatusType::Hide) Object()->SetActive(!holds);
  if (mode == taskStatusType::Show) Object()->SetActive(holds);
}

}  // namespace Vantu
