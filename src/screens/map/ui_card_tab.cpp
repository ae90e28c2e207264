/*
 * Switches between the world and the panels that cover it. A press goes to setSelected, which
 * first deselects the other tabs, each closing what it shows, and then opens or closes its own
 * panel by the name of its object. ShowWorld turns the world's drawing on and off to match.
 */
#include "screens/map/ui_card_tab.h"

#include "game/run.h"
#include "game/scene.h"
#include "map/village/map_hud.h"
#include "map/village/rpg_map_controller.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "screens/cards/ui_team_inspector.h"
#include "screens/hub/ui_shop.h"
#include "screens/map/ui_game_canvas_popups.h"

namespace Vantu {

void UICardTab::OnWake() {
  _mainCamera = Camera::Main();
  // Kept because ShowWorld sets the mask to 0 and needs this value to restore it.
  originalCullingMask = _mainCamera->cullingMask;
  mapHUD = FindObject("HUDBG");
}

// The world is on show already, and whatever greets the player on the map may have hidden its HUD.
void UICardTab::OnStart() { selected = IsWorldTab(); }

bool UICardTab::IsWorldTab() const { return Object()->Name() == "BattleButton"; }

void UICardTab::onPress() {
  Game::playAudio(tabPressAudio);
  if (IsWorldTab()) return setSelected(true, true);
  setSelected(!selected, true);
  // `selected` has its new value by now: opening a panel hides the world, closing it brings the
  // world back.
  showBattle(!selected);
}

void UICardTab::setSelected(bool _selected, bool updateSiblings) {
  selected = _selected;
  // The others go first because the shop's and the settings' tabs share one panel: in the other
  // order, the tab being left would close what this one had just opened. They get `updateSiblings`
  // as false, which stops the calls from going round.
  if (updateSiblings) {
    for (const auto& tab : FindAll<UICardTab>()) {
      if (tab != Ref(this)) tab->setSelected(false, false);
    }
  }

  const std::string& name = Object()->Name();
  if (name == "ShopButton" || name == "SettingsButton") showShop(selected);
  if (name == "TeamButton") showTeam(selected);
  if (IsWorldTab()) showBattle(selected);
}

void UICardTab::showBattle(bool show) {
  ShowWorld(show);
  UIGameCanvasPopups::instance->setVisible(show);
  if (show) Game::Player().MapHud()->SetVisible(true);
  // With `hideMapHud` off, this object stays up behind a panel; showing it does not depend on the
  // flag.
  if (show || hideMapHud) mapHUD->SetActive(show);
}

void UICardTab::showTeam(bool show) {
  const auto browser = UITeamInspector::instance;
  // A deselected tab calls this even when its panel is closed already. Without the check, that
  // would dismiss it again and let the map move.
  if (show == browser->IsOpen()) return;
  show ? browser->show(/*justUpdate=*/false) : browser->dismissInspector();
}

void UICardTab::showShop(bool show) {
  const auto shop = UIShop::instance;
  if (show == shop->Object()->IsActive()) return;
  show ? shop->show() : shop->dismissInspector();
}

void UICardTab::ShowWorld(bool shown) {
  using Map = RPGMapController;
  // A mask of 0 leaves the camera active but drawing no layer.
  _mainCamera->cullingMask = shown ? originalCullingMask : 0;
  if (Map::MapCamera) Map::MapCamera->cullingMask = shown ? Map::MapCameraCullingMask : 0;
  for (const auto& camera : {Map::MapCamera, Map::MapFogOfWarCamera, Map::MapShadowCamera}) {
    // The main camera is also the game's ears.
    if (camera && camera != _mainCamera) camera->Object()->SetActive(shown);
  }
  if (allWorldObjects) allWorldObjects->SetActive(shown);
}

}  // namespace Vantu
