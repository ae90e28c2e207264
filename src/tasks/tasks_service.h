// Which of the village's tasks are open and which are done.
#pragma once

#include <string>
#include <vector>

#include "core/services/injection.h"
#include "game/save/task_save_data.h"
#include "tasks/graph/task_definition_asset.h"

namespace Orvia {
struct SaveGameData;
}
namespace Services {
class ISaveGameService;
}
namespace Signals {
struct UserRedecorated;
}

namespace Orvia::Services::Tasks {

class TaskProgression;

// Tasks go by their full name, "TASK_REPAIRSHED".
class ITasksService {
 public:
  virtual ~ITasksService() = default;

  // Those that can be done now, in the player's chapter.
  virtual std::vector<std::string> ActiveTasks() const = 0;
  virtual const std::vector<CompletedTaskInfo>& CompletedTasks() const = 0;
  virtual int ChapterCount() const = 0;
  int ActiveTaskCount() const { return static_cast<int>(ActiveTasks().size()); }
  // This alone takes the bare id, "REPAIRSHED".
  virtual bool FindTaskById(int chapterIndex, std::string_view taskId, ::Tasks::Task& task) const = 0;
  // Saves, and tells nobody.
  virtual void MarkTaskDone(const std::string& taskId, int choiceIndex) = 0;
};

class TasksServiceProvider : public Component, public ITasksService {
 public:
  static constexpr std::string_view kTemplate = "TasksService";

  std::vector<std::string> ActiveTasks() const override;
  const std::vector<CompletedTaskInfo>& CompletedTasks() const override { return _completedTaskObjects; }
  int ChapterCount() const override;
  bool FindTaskById(int chapterIndex, std::string_view taskId, ::Tasks::Task& task) const override;
  void MarkTaskDone(const std::string& taskId, int choiceIndex) override;

  // The price of every chapter up to the end of the player's.
  int SpendPageCount() const;
  void UpdateTaskChoice(const std::string& taskId, int choiceIndex);

  TaskSaveData GenerateSaveData() const {
    return {.completedTasks = _completedTaskObjects, .unknownKeys = _unknownSaveKeys};
  }
  void ApplySaveData(const TaskSaveData& data);

  Ref<TaskProgression> _progression;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddCompleted(CompletedTaskInfo entry);
  void OnRedecorated(const Signals::UserRedecorated& signal);
  void OnSave(SaveGameData& data, bool isNewUser);
  void OnLoad(const SaveGameData& data);

  Ref<::Services::ISaveGameService> _saveGameService;
  INJECTED_SERVICES(_saveGameService)

  std::vector<CompletedTaskInfo> _completedTaskObjects;
  UnknownKeys _unknownSaveKeys;  // of a newer version, written back as they were
};

}  // namespace Orvia::Services::Tasks
