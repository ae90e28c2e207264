// The hub's screens, and the few things that it finds through what stands in the scene.

#include "battle/encounter/objective_controller.h"
#include "battle/sequence/quest_system.h"
#include "economy/chests/ui_chest_inspector.h"
#include "economy/chests/ui_prize_chest_open_panel.h"
#include "economy/chests/ui_prize_chest_panel.h"
#include "game/config/quest_type_asset.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/walk/path_controller.h"
#include "messaging/signals/interface.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "screens/battle/ui_panel_game_over.h"
#include "screens/battle/ui_victory_screen.h"
#include "screens/cards/ui_character_level_up.h"
#include "screens/cards/ui_new_card_unlock_screen.h"
#include "screens/popups/ui_info_panel.h"
#include "ui/canvas/ui_master_canvas.h"
#include "ui/panels/ui_controller.h"

namespace Vantu::Game {
namespace {

template <class Screen>
Ref<Screen> cached;

template <class Screen>
Ref<Screen> Make(const Template& source) {
  const Node object = source.Instantiate();
  return object ? object->Get<Screen>() : nullptr;
}

template <class Screen>
Ref<Screen> CachedOrMade(std::string_view templateName, bool create) {
  // One that closed in this frame lingers until its end, but must not be handed out again.
  if (cached<Screen> && cached<Screen>->Object()->IsCondemned()) cached<Screen> = nullptr;
  if (create && !cached<Screen>) cached<Screen> = Make<Screen>(Template::Load(templateName));
  return cached<Screen>;
}

}  // namespace

Ref<UIChestInspector> getUIChestInspector(bool create) {
  return CachedOrMade<UIChestInspector>("ChestInspectorCanvas", create);
}

Ref<UIInfoPanel> getUIInfoPanel(bool create) { return CachedOrMade<UIInfoPanel>("UIInfoPanel", create); }

Ref<UINewCardUnlockScreen> getUINewCardUnlockScreen(bool create) {
  return CachedOrMade<UINewCardUnlockScreen>("NewCardUnlockCanvas", create);
}

Ref<UIPrizeChestPanel> getUIPrizeChestPanel(bool create) {
  return CachedOrMade<UIPrizeChestPanel>("PrizeChestPanel", create);
}

Ref<UIPrizeChestOpenPanel> getUIPrizeChestOpenPanel(bool create) {
  return CachedOrMade<UIPrizeChestOpenPanel>("PrizeChestOpenPanel", create);
}

Ref<UICharacterLevelUp> getUICharacterLevelUp(bool create) {
  return CachedOrMade<UICharacterLevelUp>("CharacterLevelUpCanvas", create);
}

Ref<UIPanel_GameOver> getUIPanel_GameOver(bool create) {
  Ref<UIPanel_GameOver>& panel = cached<UIPanel_GameOver>;
  if (panel || !create) return panel;

  const auto panelOn = [](Ref<Canvas> layer) { return layer->Object()->Get<UIPanel_GameOver>(); };
  const Ref<Canvas> layer = Framework::Service::Get<UIMasterCanvas>()->FindCanvas(
      [&](Ref<Canvas> candidate) { return static_cast<bool>(panelOn(candidate)); });
  if (layer) panel = panelOn(layer);
  return panel;
}

Ref<UIController> getUIController() {
  if (!cached<UIController>) cached<UIController> = FindFirst<UIController>();
  return cached<UIController>;
}

Ref<UIVictoryScreen> getUIVictoryScreen() {
  Ref<UIVictoryScreen>& screen = cached<UIVictoryScreen>;
  ::Destroy(Ref<Component>(std::exchange(screen, nullptr)));

  const Ref<Quest> battle = QuestSystem().CurrentQuest();
  const auto type = battle ? questTypes.find(battle->Type) : questTypes.end();
  if (type != questTypes.end()) screen = Make<UIVictoryScreen>(type->second->victoryScreenTemplate);
  return screen;
}

bool IsGiftScreenOpen() {
  constexpr float kSecondsToFadeAway = 0.5f;
  return getUIChestInspector(false) || UIChestInspector::WasJustClosed(kSecondsToFadeAway);
}

bool UIInfoPanelVisible() { return static_cast<bool>(getUIInfoPanel(false)); }

void showIAPPanel(Ref<Component> parent, bool displayDarkBG, std::string origin) {
  Hub::Publish(Signals::ShowIAPPanel(parent, displayDarkBG, std::move(origin)));
}

Ref<PathController> getPathController() {
  return objectiveController ? objectiveController->Object()->Get<PathController>() : nullptr;
}

}  // namespace Vantu::Game
