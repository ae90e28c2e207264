/*
 * Runs a fixed sequence once the level transition is over and the map controller exists: name,
 * creatures, chapter, rewards. The name dialog and each reward are awaited, so they come one after
 * another. The signal goes out last, when the chapter is settled and the queue has been worked
 * through.
 */
#include "map/village/rpg_map_forced_popups.h"

#include "analytics/diagnostics/onboarding_service.h"
#include "battle/sequence/quest_system.h"
#include "core/extensions/text.h"
#include "economy/rewards/reward_panel_controller.h"
#include "economy/rewards/reward_queue_service.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "messaging/signals/map.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "tasks/task_controller.h"
#include "tasks/tasks_service.h"
#include "ui/waits.h"

namespace Vantu {

void RPGMapForcedPopups::OnWake() { Framework::InjectServices(this, Framework::Injection::Lenient); }

Routine RPGMapForcedPopups::EnterMap() {
  co_await WaitForLevelTransition();
  co_await Until(&Game::getMapController);
  _onboardingService->Logger().SetPhase("MAP");

  co_await AskForName();
  Game::QuestSystem().UnlockAllCreaturesUpTo(Game::Player().BattleIndex());
  SettleChapter();
  co_await PresentQueuedRewards();

  _initialised = true;
  Hub::Publish(Signals::PlayerMapEnter{});
}

Routine RPGMapForcedPopups::AskForName() {
  const Player& player = Game::Player();
  // Nobody is asked before battle index 2, and a name made of blanks counts as none.
  if (player.BattleIndex() <= 1 || !Extensions::Trim(player.DisplayName()).empty()) co_return;
  co_await TaskController::instance->enterName();
  // The dialog leaves the map still and blurred. A cutscene frees it when it ends; otherwise nobody would.
  if (!_cutsceneService->IsPlaying()) Game::getMapController()->setMovementEnabled(true, false);
}

void RPGMapForcedPopups::SettleChapter() {
  Player& player = Game::Player();
  const int limit = std::min(_tasksService->ChapterCount(), player.MaxChapters());
  // With 12 chapters, a maximum of 10 and no active tasks, a player in chapter 9 moves on. One
  // whose chapter is 11 is brought back to 10 by the next line.
  if (player.CurrentChapter() < limit && _tasksService->ActiveTaskCount() == 0) player.IncreaseChapter();
  if (limit < player.CurrentChapter()) player.SetCurrentChapter(limit);
}

// Presenting a reward takes it off the queue.
Routine RPGMapForcedPopups::PresentQueuedRewards() {
  ::Services::Rewards::PendingReward reward;
  while (_rewardQueueService->NextReward(reward))
    co_await _rewardPanelController->PresentRewardRoutine(reward);
}

}  // namespace Vantu
