/*
 * Two states carry the map's story. Entry plays the introduction unless its objective is already
 * met, and hands over to Idle. Idle listens for completed tasks while it is the current state, and
 * answers each with a chain of callbacks: the task's cutscene, then the reward, then a conclusion
 * that records the objective, saves and may raise the chapter.
 */
#include "tasks/map_flow_state_machine.h"

#include "core/services/injection.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/signals/map.h"
#include "player/player.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "tasks/cutscenes/flow_actions.h"
#include "tasks/cutscenes/map_actions.h"
#include "tasks/progression_service.h"
#include "tasks/task_controller.h"
#include "tasks/tasks_service.h"

namespace Orvia::Tasks {
namespace {

using Sequence = Services::ICutsceneService::Sequence;
using ::Tasks::Task;

Sequence JustOneStep(Sequencing::Step step) {
  return std::make_shared<Sequencing::ActionSequence>(Sequencing::StepList{std::move(step)});
}

class BaseState : public State<TaskFlowStates> {
 protected:
  BaseState() { Framework::InjectServices(this, Framework::Injection::Lenient); }

  void Play(Sequence cutscene, Action then) {
    cutsceneService->PlayCutscene(std::move(cutscene), {this, [then](const Sequence&) { then(); }});
  }

  Ref<Services::ICutsceneService> cutsceneService;
  Ref<Services::Tasks::ITasksService> taskService;
  Ref<Services::IProgressionService> progressionService;
  Ref<::Services::ISaveGameService> saveGameService;
  INJECTED_SERVICES(cutsceneService, taskService, progressionService, saveGameService)
};

class EntryState final : public BaseState {
 public:
  explicit EntryState(Sequence cutscene) : _cutscene(std::move(cutscene)) {}

 private:
  static constexpr std::string_view mapIntroObjectiveId = "map_intro";

  void OnEnter(TaskFlowStates /*previous*/) override {
    // This objective is what keeps the introduction from playing again on a later visit.
    if (progressionService->HasCompletedObjective(mapIntroObjectiveId)) {
      GotoState(TaskFlowStates::Idle);
    } else {
      Play(_cutscene, {this, &EntryState::OnEnd});
    }
  }

  void OnEnd() {
    // Recorded before saving, so that the save can include it.
    progressionService->CompleteObjective(mapIntroObjectiveId);
    saveGameService->Save(true, "Map Intro");
    GotoState(TaskFlowStates::Idle);
  }

  Sequence _cutscene;
};

// A completed task leads to its cutscene, then to its chest, and then perhaps to the next chapter.
class IdleState final : public BaseState {
 private:
  void OnEnter(TaskFlowStates /*previous*/) override {
    Hub::Subscribe(this, &IdleState::OnUserCompletedTask);
  }
  void OnExit(TaskFlowStates /*next*/) override { Hub::UnsubscribeAll(this); }

  void OnUserCompletedTask(const Signals::PlayerCompletedTask& signal) {
    Task task;
    if (!taskService->FindTaskById(signal.chapterIndex, signal.taskId, task)) return;
    // A task without a cutscene plays the blank one, so Reward is still reached by the same route.
    // The callback holds its own copy of the task pointer, because the local one is gone before
    // the cutscene ends.
    Play(task->Cutscene() ? task->Cutscene() : _blankCutscene, {this, [this, task] { Reward(task); }});
  }

  void Reward(const Task& task) {
    Vantu::TaskController::instance->updateTasks();
    Play(JustOneStep(std::make_shared<Cutscene::Actions::TaskRewardAction>(task)),
         {this, [this, task] { Conclude(task); }});
  }

  void Conclude(const Task& task) {
    // Takes the bare id, which is expanded to the full name. If recordTaskDone has already met
    // this objective, the call changes nothing and the save still follows.
    progressionService->CompleteTask(task->TaskId());
    saveGameService->Save(true, "Task Completed");

    Vantu::Player& player = Vantu::Game::Player();
    // The chapter rises only when no task is left open and a further chapter exists. Chapters
    // count from 1 here, so with three of them a player in chapter 3 stays there.
    if (taskService->ActiveTaskCount() > 0 || player.CurrentChapter() >= taskService->ChapterCount()) return;
    player.IncreaseChapter();
    // The refresh in Reward ran under the old chapter, so the map needs another for the new one.
    Vantu::TaskController::instance->updateTasks();
  }

  Sequence _blankCutscene = JustOneStep(std::make_shared<Cutscene::Actions::BlankAction>());
};

}  // namespace

void MapFlowStateMachine::AddIdleState() { AddState(TaskFlowStates::Idle, std::make_unique<IdleState>()); }

void MapFlowStateMachine::AddEntryState(Sequence introCutscene) {
  AddState(TaskFlowStates::Entry, std::make_unique<EntryState>(std::move(introCutscene)));
}

}  // namespace Orvia::Tasks
