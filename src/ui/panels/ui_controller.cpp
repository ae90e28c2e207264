/*
 * Keeps the list of panels that are up and switches the path choice, the characters' canvas and
 * the avatars. OnStart looks these objects up by name; the switches skip those not found, and so
 * change nothing before it has run.
 */
#include "ui/panels/ui_controller.h"

#include <algorithm>

#include "game/screens.h"
#include "platform/scene/scenes.h"
#include "ui/panels/ui_panel.h"

namespace Vantu {

void UIController::OnStart() {
  UIPathChoice = Object()->Find("PathChoice");
  if (UIPathChoice) UIPathChoice->SetActive(false);
  charactersCanvasWrapper = Object()->Find("CharactersCanvasWrapper");
  if (const Node parent = Object()->Parent()) playerAvatars = parent->Find("PlayerAvatars");
}

Ref<UIPanel> UIController::showUIPanel(std::string_view panelName) {
  const Node object = FindObject(panelName);
  const Ref<UIPanel> panel = object ? object->Get<UIPanel>() : nullptr;
  // A panel already listed is returned without being shown again. The result is null when the
  // object is missing or has no UIPanel.
  if (panel && std::ranges::count(uiPanels, panel) == 0) {
    panel->show("left");
    uiPanels.push_back(panel);
  }
  return panel;
}

void UIController::removeFromUIStack(Ref<UIPanel> panel) {
  // A panel that isn't listed is still hidden; a null one must not be passed.
  std::erase(uiPanels, panel);
  panel->hide();
}

void UIController::showUIPathChoice(bool show) {
  if (UIPathChoice) UIPathChoice->SetActive(show);
  // The HUD gives way to the path choice and returns after it, even if no PathChoice object was
  // found.
  showHUD(!show);
}

void UIController::showHUD(bool show) {
  if (charactersCanvasWrapper) charactersCanvasWrapper->SetActive(show);
  if (playerAvatars) playerAvatars->SetActive(show);
}

std::shared_ptr<SceneOperation> UIController::loadLevelAsync(std::string_view levelName) {
  return Scenes::LoadAsync(levelName);
}

namespace Game {

// The scene's one, found on first use.
Ref<UIController> getUIController() {
  static Ref<UIController> controller;
  // A failed search isn't remembered: later calls look again until a controller turns up.
  if (!controller) controller = FindFirst<UIController>();
  return controller;
}

}  // namespace Game
}  // namespace Vantu
