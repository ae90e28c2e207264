// The story's milestones. A task becomes one only when its cutscene and its reward are over.
#pragma once

#include <string>
#include <string_view>

#include "core/observables/properties.h"
#include "platform/scene/component.h"
#include "tasks/graph/task_definition_asset.h"

namespace Orvia::Services {

// Nothing here saves.
class IProgressionService {
 public:
  virtual ~IProgressionService() = default;

  virtual const Framework::IntProperty& ChapterIndex() const = 0;
  virtual bool HasCompletedObjective(std::string_view objectiveId) const = 0;
  virtual bool HasCompletedTask(const ::Tasks::TaskDefinitionAsset& task) const = 0;
  virtual void CompleteObjective(std::string_view objectiveId) = 0;
  // By its id or by its name.
  virtual void CompleteTask(std::string_view taskId) = 0;
};

class ProgressionServiceProvider : public Component, public IProgressionService {
 public:
  static constexpr std::string_view taskNamePrefix = ::Tasks::kTaskNamePrefix;

  static std::string ExpandTaskName(std::string_view name);

  const Framework::IntProperty& ChapterIndex() const override { return _chapterIndex; }
  bool HasCompletedObjective(std::string_view objectiveId) const override;
  bool HasCompletedTask(const ::Tasks::TaskDefinitionAsset& task) const override;
  void CompleteObjective(std::string_view objectiveId) override;
  void CompleteTask(std::string_view taskId) override { CompleteObjective(ExpandTaskName(taskId)); }

 private:
  void OnUpdate() override;

  Framework::IntProperty _chapterIndex;
};

}  // namespace Orvia::Services
