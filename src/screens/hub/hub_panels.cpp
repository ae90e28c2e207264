/*
 * Drives a hub's small panels. The creature reveal waits for setVisible and then slides two panels
 * in on one shared clock. The wishing well and the battle screen hold the map still when shown and
 * let it move again when closed. The pendulum swings by itself.
 */
#include "screens/hub/hub_panels.h"

#include "core/extensions/text.h"
#include "game/layout.h"
#include "game/localisation/script_localization.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "platform/math/scalars.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "platform/tween/ease.h"
#include "platform/widgets/graphics/label.h"
#include "screens/map/map_stillness.h"
#include "screens/start/ui_loading_screen.h"
#include "tasks/task_controller.h"

namespace Vantu {

void UIPanel_Gatcha::OnStart() {
  creatureNameBG = FindObject("CreatureNameBG");
  creatureStatsBG = FindObject("CreatureStatsBG");
  // The resting places must be read before PlacePanels moves the panels away from them.
  visiblePosition = creatureNameBG->AnchoredPosition();
  statsVisiblePosition = creatureStatsBG->AnchoredPosition();
  PlacePanels();
}

void UIPanel_Gatcha::OnUpdate() {
  constexpr float kSlideSeconds = 0.5f;
  if (!visible) return;
  transitionFactor += Time::Delta() / kSlideSeconds;
  PlacePanels();
}

void UIPanel_Gatcha::PlacePanels() {
  // Gives the distance left to travel, from a full canvas width at 0 to nothing at 1. The second
  // panel uses the factor less 1, so it waits for the first: at 1.5 the name is at rest and the
  // particulars are halfway through their time. At 0.5 seconds a unit, both are in place after one
  // second.
  const auto stillToGo = [](float t) {
    return Game::defaultCanvasWidth * (1 - Eased(Ease::OutBack, Math::Clamp01(t)));
  };
  creatureNameBG->SetAnchoredPosition(visiblePosition + Vec2(stillToGo(transitionFactor), 0));
  creatureStatsBG->SetAnchoredPosition(statsVisiblePosition - Vec2(0, stillToGo(transitionFactor - 1)));
}

// The key is built in capitals: "dragon" gives "CREATURE_DRAGON_NAME" and "CREATURE_DRAGON_DESC".
// A second call changes the texts but does not slide again, since the factor is not reset.
void UIPanel_Gatcha::setVisible(const std::string& chosenGatcha) {
  const std::string stem = "CREATURE_" + Extensions::ToUpper(chosenGatcha);
  const auto write = [&stem](std::string_view object, const char* suffix) {
    FindObject(object)->Get<Label>()->text = ScriptLocalization::Get(stem + suffix);
  };
  visible = true;
  write("CreatureNameText", "_NAME");
  write("CreatureNameAgain", "_NAME");
  write("CreatureDescription", "_DESC");
}

void UIPanel_Gatcha::returnToMap() { After(1, {this, &UIPanel_Gatcha::actuallyChangeLevel}); }

void UIPanel_Gatcha::actuallyChangeLevel() {
  UILoadingScreen::instance->loadScene("MapHubLabyrinth", /*enteringBattle=*/false, /*battleIndex=*/-1);
}

void UIWishingWell::show() { HoldMapStill(); }

void UIWishingWell::dismissInspector() {
  LetMapMove();
  Destroy(Object());
}

void UIBattleScreen::OnWake() {
  instance = this;
  SetShown(false);
}

void UIBattleScreen::SetShown(bool shown) {
  taskPaper->SetActive(shown);
  Object()->SetActive(shown);
}

void UIBattleScreen::show() {
  HoldMapStill();
  SetShown(true);
}

void UIBattleScreen::hide() {
  LetMapMove();
  SetShown(false);
  Game::getMapController()->showHUD();
}

void UIBattleScreen::startStoryBattle() { TaskController::instance->beginStoryOrRandomBattle(); }

void UIPendulum::OnUpdate() {
  constexpr float kSwingDegrees = 13;
  if (!swinging) return;
  swingTime += Time::Delta();
  // One full swing takes 2 seconds: 13 degrees at 0.5, upright at 1 and -13 at 1.5. Clearing
  // `swinging` freezes the angle, and setting it again carries on from there.
  Object()->SetLocalEuler({0, 0, kSwingDegrees * std::sin(Math::kPi * swingTime)});
}

}  // namespace Vantu
