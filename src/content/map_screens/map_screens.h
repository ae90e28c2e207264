// The interface of the map: its HUD, its tabs with their panels, and its dialogs.
#pragma once

#include <string>
#include <string_view>

#include "content/kit/kit.h"
#include "content/scenes/map_stage.h"

namespace Vantu {
class UIMapHUD;
class UITeamInspector;
}  // namespace Vantu

// After the task book.
void BuildMapScreens(const MapStage& stage);

namespace MapScreens {

// The panels lie over the HUD, and the tabs over the panels.
inline constexpr int kPanelOrder = 4;
inline constexpr int kTabOrder = 5;

Ref<Vantu::UIMapHUD> AddHud(const MapStage& stage);
Ref<Vantu::UITeamInspector> AddTeamBrowser(const MapStage& stage);
// Each of its two pages is to be switched on by its tab.
struct ShopPages {
  Node stall, settings;
};
ShopPages AddShopPanel(const MapStage& stage, Ref<Vantu::UIMapHUD> hud, Action close);
// Closed at first. Returns the action that opens it on the browser's chosen creature.
Action AddCardInspector(Node canvas, Ref<Vantu::UITeamInspector> browser);

void AddNameDialog(const MapStage& stage);
void AddDecorationScreen(const MapStage& stage);
void AddReviewWindow(const MapStage& stage);

// Covers the whole screen, and stops fingers.
Ref<Image> AddEndpaper(Node parent);
// A close button and a title at the top left, which leave the right to the gold meter.
void AddPanelHeading(Node area, std::string_view term, Action close);

}  // namespace MapScreens
