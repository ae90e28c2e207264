// The battle's screens that the hub hands out.

#include <utility>

#include "battle/sequence/quest_system.h"
#include "game/config/quest_type_asset.h"
#include "game/run.h"
#include "game/screen_cache.h"
#include "game/screens.h"
#include "platform/widgets/canvas.h"
#include "screens/battle/ui_panel_game_over.h"
#include "screens/battle/ui_victory_screen.h"
#include "ui/canvas/ui_master_canvas.h"

namespace Vantu::Game {
namespace {

Ref<UIPanel_GameOver> gameOverPanel;
Ref<UIVictoryScreen> victoryScreen;

}  // namespace

Ref<UIPanel_GameOver> getUIPanel_GameOver(bool create) {
  if (gameOverPanel || !create) return gameOverPanel;

  const auto panelOn = [](Ref<Canvas> layer) { return layer->Object()->Get<UIPanel_GameOver>(); };
  const Ref<Canvas> layer = Framework::Service::Get<UIMasterCanvas>()->FindCanvas(
      [&](Ref<Canvas> candidate) { return static_cast<bool>(panelOn(candidate)); });
  if (layer) gameOverPanel = panelOn(layer);
  return gameOverPanel;
}

Ref<UIVictoryScreen> getUIVictoryScreen() {
  ::Destroy(Ref<Component>(std::exchange(victoryScreen, nullptr)));

  const Ref<Quest> battle = QuestSystem().CurrentQuest();
  const auto type = battle ? questTypes.find(battle->Type) : questTypes.end();
  if (type != questTypes.end())
    victoryScreen = MakeScreen<UIVictoryScreen>(type->second->victoryScreenTemplate);
  return victoryScreen;
}

}  // namespace Vantu::Game
