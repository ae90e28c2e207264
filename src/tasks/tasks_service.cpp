/*
 * Keeps the list of finished tasks with the choice made for each, and asks the progression which
 * tasks are open and how many pages the chapters cost. New, changed and loaded entries all pass
 * through AddCompleted(), which keeps out duplicates. The save handlers are registered while the
 * component is enabled: saving copies the list out and loading replaces it.
 */
#include "tasks/tasks_service.h"

#include <algorithm>

#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/signals/map.h"
#include "platform/math/scalars.h"
#include "player/player.h"
#include "tasks/graph/task_progression.h"

namespace Orvia::Services::Tasks {

namespace Game = Vantu::Game;

void TasksServiceProvider::OnWake() { Framework::InjectServices(this); }

void TasksServiceProvider::OnEnable() {
  _saveGameService->Register({this, &TasksServiceProvider::OnSave}, {this, &TasksServiceProvider::OnLoad});
  Hub::Subscribe(this, &TasksServiceProvider::OnRedecorated);
}

void TasksServiceProvider::OnDisable() {
  Hub::UnsubscribeAll(this);
  // The save service may already be gone when this is disabled, and then there is nothing to
  // unregister from.
  if (!_saveGameService) return;
  _saveGameService->Unregister({this, &TasksServiceProvider::OnSave}, {this, &TasksServiceProvider::OnLoad});
}

std::vector<std::string> TasksServiceProvider::ActiveTasks() const {
  std::vector<std::string> names;
  for (const auto& task : _progression->EnumerateAvailableTasks(Game::Player().CurrentChapterIndex())) {
    names.push_back(task->TaskName());
  }
  return names;
}

int TasksServiceProvider::ChapterCount() const { return _progression->ChapterCount(); }

bool TasksServiceProvider::FindTaskById(int chapterIndex, std::string_view taskId,
                                        ::Tasks::Task& task) const {
  return _progression->FindTaskById(chapterIndex, taskId, task);
}

int TasksServiceProvider::SpendPageCount() const {
  int pages = 0;
  // Chapters count from 0 and the player's own is included: at index 2, the pages of chapters 0, 1
  // and 2 are added up.
  for (int chapter = 0; chapter <= Game::Player().CurrentChapterIndex(); ++chapter) {
    pages += _progression->GetTotalPageCount(chapter);
  }
  return pages;
}

void TasksServiceProvider::AddCompleted(CompletedTaskInfo entry) {
  // The earlier entry wins, and the order in which tasks were added is kept.
  if (std::ranges::find(_completedTaskObjects, entry) != _completedTaskObjects.end()) return;
  _completedTaskObjects.push_back(std::move(entry));
}

void TasksServiceProvider::MarkTaskDone(const std::string& taskId, int choiceIndex) {
  AddCompleted({taskId, choiceIndex});
  int& tasksCompleted = Game::Player().session.stats.map.tasksCompleted;
  // Stays at the largest int instead of overflowing.
  tasksCompleted = Math::SaturatingAdd(tasksCompleted, 1);
  _saveGameService->Save(true);
}

// The task keeps its place in the list, and is left there once.
void TasksServiceProvider::UpdateTaskChoice(const std::string& taskId, int choiceIndex) {
  // The list is emptied first and refilled in its old order. With A:1, B:0, A:2 and a new choice
  // of 3 for A, it becomes A:3, B:0, as the last entry now equals the first and is dropped.
  for (CompletedTaskInfo entry : std::exchange(_completedTaskObjects, {})) {
    if (entry.TaskID == taskId) entry.ChoiceIndex = choiceIndex;
    AddCompleted(std::move(entry));
  }
}

void TasksServiceProvider::OnRedecorated(const Signals::UserRedecorated& signal) {
  UpdateTaskChoice(signal.taskId, signal.newBuildingIndex);
  if (_saveGameService) _saveGameService->Save(true, "Redecorated");
}

void TasksServiceProvider::ApplySaveData(const TaskSaveData& data) {
  _unknownSaveKeys = data.unknownKeys;
  _completedTaskObjects.clear();
  for (const CompletedTaskInfo& entry : data.completedTasks) AddCompleted(entry);
}

void TasksServiceProvider::OnSave(SaveGameData& data, bool /*isNewUser*/) {
  data.task = std::make_shared<TaskSaveData>(GenerateSaveData());
}

void TasksServiceProvider::OnLoad(const SaveGameData& data) {
  // Data without a task part loads as an empty one, so that nothing from the state before is left
  // over.
  ApplySaveData(data.task ? *data.task : TaskSaveData{});
}

}  // namespace Orvia::Services::Tasks
