/*
 * Keeps a table of each task's price, chapter and chest, and carries a task from payment to
 * reward. A load rebuilds the table from the quest config and then refreshes the map. Completion
 * has two halves: recordTaskDone changes the lasting state, and announceTaskDone publishes the
 * signal from which the cutscene follows. The chest's contents wait between the two until
 * TakeRewardToShow hands them over. Which tasks are open or done is asked of the tasks service.
 */
#include "tasks/task_controller.h"

#include <algorithm>

#include "analytics/analytics_service.h"
#include "analytics/diagnostics/onboarding_service.h"
#include "battle/sequence/quest_config.h"
#include "core/extensions/text.h"
#include "economy/chests/chest_generator.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "map/village/rpg_map_controller.h"
#include "messaging/signals/map.h"
#include "player/player.h"
#include "tasks/progression_service.h"
#include "tasks/tasks_service.h"
#include "tasks/village/task_object.h"
#include "tasks/village/task_status_activator.h"

namespace Vantu {

void TaskController::OnWake() {
  // A later controller removes itself before it registers anything, so the first keeps its table
  // and stays the only one to answer a load.
  if (instance) return Destroy(Object());
  Framework::InjectServices(this);
  Object()->KeepAcrossScenes();
  instance = this;
  _saveGameService->Register({}, {this, &TaskController::OnLoad});
}

void TaskController::OnDestroy() {
  // A controller that left OnWake early was never injected, so it has no service to unregister
  // from.
  if (_saveGameService) _saveGameService->Unregister({}, {this, &TaskController::OnLoad});
}

void TaskController::OnLoad(const Orvia::SaveGameData& /*data*/) {
  processTaskJSON(Game::getQuestConfig().getJSON());
  updateTasks();
}

// ---- The table

namespace {

// A whole number that may carry its sign, "+3" as well as "-1"; anything else is free.
int ReadPages(std::string_view word) {
  return Extensions::ParseInt(Extensions::TrimStart(Extensions::Trim(word), "+")).value_or(0);
}

}  // namespace

// Reads "TasksChapter01", "TasksChapter02" and so on up to the first that is not an object, so a
// gap in the numbering hides the chapters after it. An error ends the reading, but the entries
// stored before it stay.
void TaskController::processTaskJSON(const Json& document) {
  _table.clear();
  for (int chapter = 1;; ++chapter) {
    const Json& tasks = document[fmt::format("TasksChapter{:02}", chapter)];
    if (!tasks.IsObject()) return;

    for (const auto& [task, line] : tasks.Members()) {
      if (!line.IsString()) return Log::Error("The price of {} is not a text.", task);
      const Names words = Extensions::Words(line.AsString());
      // A blank text makes no entry, so that task falls back to the defaults of TableEntry.
      if (words.empty()) continue;

      // The first word is the price and the second the chest: "3 gold" costs 3 pages and earns
      // "gold", while "3" alone keeps the "basic" chest.
      TableEntry entry{.pagesRequired = ReadPages(words[0]), .chapter = chapter};
      if (words.size() > 1) entry.taskReward = words[1];
      // The table is keyed by name alone, so a name may appear only once across all chapters.
      if (!_table.emplace(task, entry).second) return Log::Error("{} has two prices.", task);
    }
  }
}

TaskController::TableEntry TaskController::EntryFor(std::string_view task) const {
  const auto found = _table.find(task);
  // A task that is not in the table costs 1 page and earns the "basic" chest, whereas a listed one
  // with an unreadable price costs 0.
  return found != _table.end() ? found->second : TableEntry{};
}

int TaskController::pagesRequiredForTask(std::string_view task) const { return EntryFor(task).pagesRequired; }

std::string TaskController::rewardForTask(std::string_view task) const { return EntryFor(task).taskReward; }

int TaskController::totalPagesRequiredToCompleteChapter(int chapter) const {
  int pages = 0;
  for (const auto& [task, entry] : _table) {
    if (entry.chapter == chapter) pages += entry.pagesRequired;
  }
  return pages;
}

int TaskController::totalPagesSpentOnThisChapter(int chapter) const {
  int pages = 0;
  for (const auto& [task, entry] : _table) {
    if (entry.chapter == chapter && hasCompletedTask(task)) pages += entry.pagesRequired;
  }
  return pages;
}

float TaskController::getXPFillAmount() const {
  const int chapter = Game::Player().CurrentChapter();
  const auto required = static_cast<float>(totalPagesRequiredToCompleteChapter(chapter));
  // A chapter without prices would otherwise divide by zero.
  if (required <= 0) return 0;
  // Prices can be negative, so the share can leave the range. With prices of 3 and -1 the chapter
  // needs 2, and finishing only the first gives 3 / 2 = 1.5, which is cut to 1.
  return std::clamp(static_cast<float>(totalPagesSpentOnThisChapter(chapter)) / required, 0.f, 1.f);
}

// ---- What is open, and what is done

bool TaskController::hasCompletedTask(std::string_view task) const {
  const auto& completed = _tasksService->CompletedTasks();
  return std::ranges::find(completed, task, &CompletedTaskInfo::TaskID) != completed.end();
}

int TaskController::hasCompletedTaskObject(std::string_view task) const {
  const auto& completed = _tasksService->CompletedTasks();
  const auto entry = std::ranges::find(completed, task, &CompletedTaskInfo::TaskID);
  return entry != completed.end() ? entry->ChoiceIndex : TaskObject::kNoChoice;
}

TaskController::Names TaskController::ActiveTasks() const { return _tasksService->ActiveTasks(); }

TaskController::Names TaskController::getActiveTasks(int max) const {
  Names tasks = ActiveTasks();
  // A negative max gives an empty list, and one beyond the size adds no blank names.
  tasks.resize(std::min<size_t>(tasks.size(), std::max(max, 0)));
  return tasks;
}

bool TaskController::isActiveTask(std::string_view task) const {
  const Names active = ActiveTasks();
  return std::ranges::find(active, task) != active.end();
}

bool TaskController::isAnyActive(const Names& tasks) const {
  return std::ranges::any_of(tasks, [this](const std::string& task) { return isActiveTask(task); });
}

bool TaskController::canAffordToCompleteAnyActiveTask() const {
  return std::ranges::any_of(ActiveTasks(), [this](const std::string& task) {
    // Each price is held against the whole purse, so true means that some one task can be paid
    // for, not all of them together.
    return pagesRequiredForTask(task) <= Game::Player().Pages();
  });
}

void TaskController::completeTask(Ref<TaskObject> taskObject) {
  if (recordTaskDone(taskObject)) announceTaskDone(taskObject);
}

bool TaskController::recordTaskDone(Ref<TaskObject> taskObject) {
  constexpr std::string_view kNoChest = "none";
  const std::string& task = taskObject->taskID;
  // Stops a repeated call from granting a second chest or spending pages again.
  if (hasCompletedTask(task)) return false;

  if (const std::string kind = rewardForTask(task); kind != kNoChest) {
    const ContentsMap contents = ScriptHelpers::generateChestContents(kind);
    // The chest is claimed here, ahead of any cutscene. Only a record of it is set aside, so the
    // cutscene shows a reward that has already been given.
    if (!contents.empty()) _rewardsToShow[task] = ClaimChest(contents);
  }
  Framework::Service::Try<Orvia::Services::IProgressionService>(
      [&task](Orvia::Services::IProgressionService& progression) { progression.CompleteTask(task); });
  // The pages paid for the task leave the purse in the save that records it done.
  Game::Player().SpendHeldPages();
  // The mark comes last, when the chest, the objective and the pages have already changed, so a
  // save made from here on finds them all in step.
  _tasksService->MarkTaskDone(task, taskObject->chosenTemplate);
  return true;
}

void TaskController::announceTaskDone(Ref<TaskObject> taskObject) {
  const int choice = taskObject->chosenTemplate;
  // The signal carries the chapter's index, which counts from 0, unlike the chapters in this
  // class's table.
  Hub::Publish(Signals::PlayerCompletedTask(Game::Player().CurrentChapterIndex(), taskObject->taskID, choice,
                                            taskObject->BuildingIdForBuildingChoice(choice),
                                            taskObject->GetChosenTemplateGoldCost()));
}

std::optional<ClaimedChest> TaskController::TakeRewardToShow(std::string_view task) {
  const auto found = _rewardsToShow.find(task);
  if (found == _rewardsToShow.end()) return std::nullopt;
  // Moved out first, because erasing destroys the entry. A second call for the same task then
  // finds nothing.
  ClaimedChest claimed = std::move(found->second);
  _rewardsToShow.erase(found);
  return claimed;
}

void TaskController::updateTasks() {
  TaskStatusActivator::refreshAllStatuses();
  TaskObject::refreshAllStatuses();
  RPGMapController::needsShadowRefresh = true;
}

}  // namespace Vantu
