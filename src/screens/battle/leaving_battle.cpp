/*
 * Gives up the current battle by publishing the quit, then the lost ending, and then loading the
 * map.
 */
#include "screens/battle/leaving_battle.h"

#include "battle/sequence/quest_system.h"
#include "game/run.h"
#include "game/scenes/scene_names.h"
#include "messaging/signals/battle.h"
#include "player/player.h"
#include "screens/start/ui_loading_screen.h"

namespace Vantu {

void AbandonBattle() {
  Player& player = Game::Player();
  // The index and the quest are read before anything is published, so both signals carry the same
  // values whatever a subscriber changes.
  const int battleIndex = player.BattleIndex();
  const Ref<Quest> battle = Game::QuestSystem().CurrentQuest();
  Hub::Publish(Signals::PlayerBattleQuit{&player, battleIndex, battle});
  Hub::Publish(Signals::PlayerBattleEnd(/*won=*/false, &player, battleIndex, battle));
  UILoadingScreen::instance->loadScene(SceneNames::kMap, /*enteringBattle=*/false, battleIndex);
}

}  // namespace Vantu
