/*
 * Checks the developer tools inside a booted game: the console, the save backups, and the cheats
 * for chests and battles. The developer launch option is set before the game boots, and without it
 * the tools must be absent. Each test then runs a cheat and looks at its effect on the player, the
 * log, the map or the battle, stepping frames where the effect arrives later.
 */
#include <gmock/gmock.h>

#include "battle/encounter/objective_controller.h"
#include "board/card_table.h"
#include "developer/game_debugger.h"
#include "economy/chests/ui_chest_slot.h"
#include "economy/prize_stage.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "game/scene.h"
#include "platform/device/launch_options.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/system/console_commands.h"
#include "platform/widgets/system/debug_console.h"
#include "support/booted_game.h"
#include "support/log_capture.h"

using namespace Vantu;

namespace {

TEST(DeveloperTools, PlayersHaveNone) {
  BootGame();
  StepFrames(2);
  EXPECT_FALSE(GameDebugger::instance);
  EXPECT_FALSE(FindFirst<DebugConsole>());
  // With the tools absent, the command is unknown and Run returns false.
  EXPECT_FALSE(ConsoleCommands::Run("redeal 5"));
}

TEST(DeveloperTools, TheConsoleCheats) {
  LaunchOptions::Current().developer = true;
  BootGame();
  StepFrames(2);
  EXPECT_TRUE(FindFirst<DebugConsole>());

  const LogCapture log;
  // Read before the commands run, since the expected log line is this count plus 5.
  const int redeals = Game::Player().Redeals();
  // Run returns true for a known command even when its argument matches nothing, as with nobody.
  // The last line shows that a creature's name is matched regardless of case.
  for (const char* line : {"redeal 5", "battle 3", "unlockCreature nobody", "unlockCreature WALRUS"}) {
    EXPECT_TRUE(ConsoleCommands::Run(line));
  }
  EXPECT_EQ(log.Count(fmt::format("Redeals: {}", redeals + 5)), 1);
  EXPECT_EQ(log.Count("Selecting authored battle 3"), 1);
  EXPECT_EQ(log.Count("Creature `nobody` not found."), 1);
  EXPECT_TRUE(Game::Player().IsCardCharged("walrus"));
}

TEST(DeveloperTools, ABackupBringsTheSaveBack) {
  LaunchOptions::Current().developer = true;
  BootGame();
  const Ref<GameDebugger> cheats = GameDebugger::instance;
  const int gold = Game::Player().getGold();
  cheats->cheatSaveGameState(1);
  cheats->cheatAddCurrency();
  // Written to the save so that the 1000 gold would survive a reload. Otherwise the return to the
  // old amount below would prove nothing about the backup.
  Game::Player().savePlayerData(false);

  // Nothing was backed up under 2, so this restore must leave the current save as it is.
  cheats->cheatRestoreGameState(2);
  Game::SaveGame()->LoadLocal();
  EXPECT_EQ(Game::Player().getGold(), gold + 1000);
  cheats->cheatRestoreGameState(1);
  // Restoring alone is not enough here: the save has to be loaded again before the player's gold
  // is read.
  Game::SaveGame()->LoadLocal();
  EXPECT_EQ(Game::Player().getGold(), gold);
}

// Asked for in the middle of a load, the save waits for the end of the frame, and so does the backup.
TEST(DeveloperTools, ABackupIsOfTheSaveItAskedFor) {
  LaunchOptions::Current().developer = true;
  BootGame();
  const Ref<GameDebugger> cheats = GameDebugger::instance;
  const int gold = Game::Player().getGold();
  bool backUp = false;
  Game::SaveGame()->Register({}, {cheats, [&](const Orvia::SaveGameData&) {
                                    // Lets only the first load after the flag is raised take a
                                    // backup. The reloads further down call this listener too and
                                    // must not add gold again or overwrite the backup.
                                    if (!std::exchange(backUp, false)) return;
                                    Game::Player().increaseGold(1000);
                                    cheats->cheatSaveGameState(1);
                                  }});
  backUp = true;
  Game::SaveGame()->LoadLocal();
  // Gives the delayed save and its backup time to complete before the gold changes again.
  StepFrames(2);

  // One more coin is saved after the backup, so a backup taken too late would come back as 1001
  // above the start instead of 1000.
  Game::Player().increaseGold(1);
  Game::Player().savePlayerData(false);
  cheats->cheatRestoreGameState(1);
  Game::SaveGame()->LoadLocal();
  EXPECT_EQ(Game::Player().getGold(), gold + 1000);
}

TEST(DeveloperTools, TheChestCheatFillsTheSlotsOnTheMap) {
  LaunchOptions::Current().developer = true;
  BootAtBattle(3);
  StagePrizes();
  // Run after the prizes are staged, so the cheat has to update slots that are already on show.
  GameDebugger::instance->cheatAddAllChests();

  for (int index = 0; index < 4; ++index) {
    const Ref<UIChestSlot> slot = Game::Player().getUIChestSlotAtIndex(index);
    EXPECT_EQ(slot->LockedStatus(), UIChestSlot::STATUS_LOCKED) << index;
    // The status alone could be right while the picture is stale, so the banner object is checked
    // as well.
    EXPECT_TRUE(slot->Object()->Find("Locked/GreenBanner")->IsActive()) << index;
  }
  // The last kind has no record of its own, and waits for nothing.
  EXPECT_EQ(Game::Player()
                .getUIChestSlotAtIndex(3)
                ->Object()
                ->Find("Locked/GreenBanner/ChestTime")
                ->Get<Label>()
                ->text,
            "<sprite name=clock> 00s");
}

class DeveloperAtTheTable : public CardTable {
 protected:
  // Sets the option before the test body calls Begin, so the debugger exists by the time the cheat
  // is used.
  void SetUp() override { LaunchOptions::Current().developer = true; }
};

// Tapped with a hand waiting to be played, it ends the wave as a winning blow would, and with the last wave
// the battle.
TEST_F(DeveloperAtTheTable, WinningTheWaveDefeatsItsEnemiesAndTheBattleGoesOn) {
  // Two enemies with 500 each, so that the cheat and not the dealt hand accounts for their defeat.
  Begin({500, 500});
  DealHand();
  GameDebugger::instance->CheatWinBattle();

  // The waits follow the order of events: the enemies go, then the objectives are cleared, and
  // last the battle index moves on to 4. Each has its own wait, so a failure shows which stage was
  // not reached.
  EXPECT_TRUE(StepUntil([&] { return !enemies[0] && !enemies[1]; }));
  EXPECT_TRUE(StepUntil([] { return Game::getObjectiveController()->objectives.empty(); }));
  EXPECT_TRUE(StepUntil([] { return Game::Player().BattleIndex() == 4; })) << "the victory screen banks it";
}

}  // namespace
