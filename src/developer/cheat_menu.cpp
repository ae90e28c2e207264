/*
 * Fills a drop-down with the sorted names of the quests, then starts the one chosen. The choice
 * travels as text: the label's text is looked up again as a quest name, so the two must match
 * exactly.
 */
#include "developer/cheat_menu.h"

#include <algorithm>

#include "battle/sequence/quest_system.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/start/ui_loading_screen.h"

namespace Game = Vantu::Game;

void UICheatMenu::OnWake() {
  if (!questListDropDown) return;
  std::vector<std::string> names = Game::QuestSystem().getAllQuestNames();
  std::ranges::sort(names);
  questListDropDown->SetOptions(std::move(names));
}

void UICheatMenu::StartChosenBattle() {
  const std::string& name = questListDropDown->Object()->Find("Label")->Get<Label>()->text;
  const Ref<Vantu::Quest> quest = Game::QuestSystem().questWithName(name);
  // An unknown name, or a stage change already under way, leaves everything as it was.
  if (!quest || Game::IsStageTransitioning()) return;

  if (const auto map = Game::getMapController()) map->setMovementEnabled(false, true);
  Game::QuestSystem().DebugSetCurrentQuest(quest);
  // Must come before the getLocation calls below, so that the start node and the player's last
  // location are both read after it.
  quest->generateRandomLocation();
  Game::setTargetLevelAndStartNode(quest->getSceneName(), quest->getLocation(),
                                   quest->getDirectionAsString());
  Game::Player().setLastLocationPlayed(quest->getLocation());
  Vantu::UILoadingScreen::instance->loadScene(quest->getSceneName(), true, Game::Player().BattleIndex());
}

void UICheatButton::OnClick() { _cheatCanvas->SetEnabled(true); }
