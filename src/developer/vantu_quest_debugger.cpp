/*
 * Jumps to a battle by setting the player's battle index and then sending the active scene to the
 * chosen area. Half a second later it tells the loading screen, if there is one, that its timer
 * has finished.
 */
#include "developer/vantu_quest_debugger.h"

#include "battle/sequence/quest_system.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "screens/start/ui_loading_screen.h"

namespace Vantu {

void VantuQuestDebugger::LoadQuest(const Choice& quest) {
  constexpr float kSecondsUnderCover = 0.5f;
  Game::Player().setBattleIndex_DebuggingOnly(quest.battleIndex);
  Game::setTargetLevelAndStartNode(Scenes::ActiveName(), quest.targetArea, "FORWARDS");
  After(kSecondsUnderCover, {this, &VantuQuestDebugger::clearLoadingScreen});
}

void VantuQuestDebugger::LoadQuest(const Choice& quest,
                                   const Orvia::BattleGenerator::BattleDefinition& customBattle) {
  // The override goes in first, so that it is in place when the level starts.
  Game::QuestSystem().Debug_OverrideBattle(customBattle);
  LoadQuest(quest);
}

void VantuQuestDebugger::clearLoadingScreen() {
  if (UILoadingScreen::instance) UILoadingScreen::instance->setTimerHasFinished();
}

}  // namespace Vantu
