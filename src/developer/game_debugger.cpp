#include "developer/game_debugger.h"

#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/sequence/quest_system.h"
#include "developer/game_cheats.h"
#include "economy/chests/ui_chest_slot.h"
#include "game/run.h"
#include "game/save/save_game_service_provider.h"
#include "game/scene.h"
#include "game/screens.h"
#include "platform/base/log.h"
#include "platform/device/data_folder.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/controls/toggle.h"
#include "player/player.h"
#include "screens/battle/ui_victory_screen.h"

namespace Vantu {
namespace {

using Orvia::Services::SaveGameServiceProvider;

Files::Path BackupPath(int index) { return DataFolder::Path() / fmt::format("backup{}.data", index); }

void CopyIfThere(const Files::Path& from, const Files::Path& to) {
  const std::optional<std::string> contents = Files::Read(from);
  if (!contents) return;
  if (const FileResult copied = Files::Replace(to, *contents); !copied) Log::Error("{}", copied.error);
}

}  // namespace

void GameDebugger::OnWake() {
  if (instance) {
    Destroy(Object());
    return;
  }
  instance = this;
  Object()->KeepAcrossScenes();
  GameCheats::RegisterCommands();
}

void GameDebugger::Win() {
  if (const auto victory = Game::getUIVictoryScreen()) victory->Show(false);
}

// Every enemy of the wave falls as if to a blow, and the battle moves on as it does after any win: taking the
// wave away underneath the turn loop would leave it waiting on enemies that still stand. While they evolve
// there is nobody yet to defeat.
void GameDebugger::CheatWinBattle() {
  const Ref<ObjectiveController> encounters = Game::getObjectiveController();
  const Ref<ObjectiveGroup> wave = encounters ? encounters->getCurrentObjective() : nullptr;
  if (!wave || wave->evolvingCreatures) return;
  for (const Ref<ObjectiveEnemy>& enemy : wave->getObjectiveEntitiesStillAlive()) {
    enemy->estimatedHealth = 0;
    enemy->killEnemy();
  }
}

void GameDebugger::RandomBattle() { RandomBattleForBattleIndex(Game::Player().BattleIndex()); }

void GameDebugger::RandomBattleForBattleIndex(int index) { Game::QuestSystem().RandomBattle(index); }

void GameDebugger::SimulateToBattle(int index) { Game::QuestSystem().SimulateToBattle(index); }

void GameDebugger::cheatAddAllCards() { GameCheats::UnlockRoster(/*includeUnreleased=*/false); }

void GameDebugger::cheatAddCurrency() {
  Game::Player().increaseGold(1000);
  Game::Player().increasePages(10);
  Game::Player().cheatResetLives();
}

void GameDebugger::cheatAddAllChests() {
  Log::Info("Cheating - adding chests");
  int slot = 0;
  for (const char* kind : {"basic", "silver", "gold", "magical"}) Game::Player().setChestReward(slot++, kind);
  chestSlots = FindAll<UIChestSlot>();
  for (const Ref<UIChestSlot>& chestSlot : chestSlots) {
    if (chestSlot) chestSlot->updateChestSlotStatus(false);
  }
}

void GameDebugger::cheatResetGame() { Game::SaveGame()->Delete(); }

void GameDebugger::cheatSaveGameState(int index) {
  Game::Player().savePlayerData(false, "cheat");
  StartRoutine(BackUpOnceSaved(index));
}

// A save asked for in the middle of another waits for the end of the frame; the backup is of that save.
Routine GameDebugger::BackUpOnceSaved(int index) {
  co_await Until([] { return !Game::SaveGame() || !Game::SaveGame()->IsSavePending(); });
  CopyIfThere(SaveGameServiceProvider::SaveGamePath(), BackupPath(index));
}

void GameDebugger::cheatRestoreGameState(int index) {
  CopyIfThere(BackupPath(index), SaveGameServiceProvider::SaveGamePath());
}

void GameDebugger::toggleRecordFlyThrough() {
  recordFlyThrough = toggleFlyThrough && toggleFlyThrough->IsOn();
}

void GameDebugger::onToggleInstantPowers() {
  instantPowers = toggleInstantPowers && toggleInstantPowers->IsOn();
}

}  // namespace Vantu
