/*
 * Finds its labels and button by object name on waking, so those names must match the prefab.
 * show() fills the panel and stops movement; the button calls hide(), which destroys the panel and
 * lets movement resume.
 */
#include "screens/popups/ui_info_panel.h"

#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "map/walk/free_roam_controller.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/widgets.h"

namespace Vantu {
namespace {

// Either controller may be absent, so each is told only if it is there.
void SetMovementEnabled(bool enable, bool blur) {
  if (const auto walk = Game::getFreeRoamController()) walk->setMovementEnabled(enable, blur);
  if (const auto map = Game::getMapController()) map->setMovementEnabled(enable, blur);
}

}  // namespace

void UIInfoPanel::OnWake() {
  Object()->SetParent(FindObject("GameCanvas"));
  // Position and scale are relative to the parent, so they are reset after the move to the canvas.
  Object()->SetLocalPosition({});
  Object()->SetLocalScale(1);

  const Node button = Object()->Find("RightButton");
  button->Get<Button>()->clicked += {this, &UIInfoPanel::hide};
  buttonText = button->Find("PlayText")->Get<Label>();
  infoText = Object()->Find("MissionText")->Get<Label>();
}

void UIInfoPanel::show(std::string infoTextStr, std::string okayButtonStr, bool blur,
                       float verticalPosition) {
  infoText->text = std::move(infoTextStr);
  buttonText->text = std::move(okayButtonStr);
  Object()->SetAnchors({0.5f, verticalPosition});
  SetMovementEnabled(false, blur);
}

void UIInfoPanel::hide() {
  Destroy(Object());
  SetMovementEnabled(true, false);
}

}  // namespace Vantu
