/*
 * Lets the player pick the look of a building, either a new one (Install) or one that stands
 * (Edit). Both enter through Open, and buildChoice previews a look without charging for it.
 * cancelBuilding drops the preview; acceptBuilding takes the gold, closes the screen and starts
 * the building, which ends in OnBuilt. `taskObject` stays set after an accepted screen closes,
 * because OnBuilt still needs it.
 */
#include "screens/map/ui_decoration_screen.h"

#include "audio/music_controller.h"
#include "core/util/progress.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/village/decoration_picking.h"
#include "map/village/rpg_map_controller.h"
#include "messaging/signals/map.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/tween/ease.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "tasks/task_controller.h"
#include "tasks/village/task_object.h"
#include "tasks/village/task_object_visuals.h"
#include "ui/dialogs/modal_dialog.h"

namespace Vantu {
namespace {

void GiveTheMapBack(RPGMapController& map) {
  map.showHUD();
  map.showRPGHUD();
  map.setMovementEnabled(true, /*blur=*/false);
  map.clearLockOnStatus();
}

// Gives the position of the first choice that is active in the scene, or 0 if none is.
int VariantOnShow(const TaskObject& task) {
  const auto& choices = task.Visuals->Choices;
  const auto shown = std::ranges::find_if(choices, [](Node choice) { return choice->IsActiveInHierarchy(); });
  return shown == choices.end() ? 0 : static_cast<int>(shown - choices.begin());
}

}  // namespace

void UIDecorationScreen::OnWake() {
  instance = this;
  SetIsOpen(false);
}

void UIDecorationScreen::OnEnable() {
  if (Game::GoldMeter) Game::GoldMeter->AddPin(&_goldPin);
}

void UIDecorationScreen::OnDisable() {
  if (Game::GoldMeter) Game::GoldMeter->RemovePin(&_goldPin);
}

void UIDecorationScreen::OnUpdate() {
  constexpr float kPopSeconds = 0.35f;
  constexpr float kSmallest = 0.15f;
  // Not tied to the screen being open: after acceptBuilding the task is still animated until
  // OnBuilt clears it.
  if (taskObject) taskObject->updateAnimation();
  if (!_selectedPopup || popupAnim >= 1) return;
  popupAnim = Progress::Advanced(popupAnim, kPopSeconds);
  _selectedPopup->Object()->SetLocalScale(
      Math::LerpUnclamped(kSmallest, 1.f, Eased(Ease::OutBack, popupAnim)));
}

bool UIDecorationScreen::IsOpen() const { return _canvas->IsEnabled(); }

void UIDecorationScreen::SetIsOpen(bool open) {
  _canvas->SetEnabled(open);
  _dialog->SetOpen(open);
}

void UIDecorationScreen::SetGoldCosts(std::vector<int> costs) {
  // InstallCost reads the last entry, so an empty list must not be stored.
  _goldCosts = costs.empty() ? kUsualCosts : std::move(costs);
}

int UIDecorationScreen::InstallCost(int buildIndex) const {
  // Choices beyond the list cost as much as its last entry: with costs of 100 and 200, index 2
  // costs 200.
  return _goldCosts[std::min(static_cast<std::size_t>(buildIndex), _goldCosts.size() - 1)];
}

int UIDecorationScreen::CostOf(int buildIndex) const {
  return _mode == Modes::Edit ? RedecorationGoldCost : InstallCost(buildIndex);
}

void UIDecorationScreen::show(Ref<TaskObject> task) { Open(task, Modes::Install, 0); }

void UIDecorationScreen::Edit(Ref<TaskObject> task) {
  // Read before Open, which starts previewing and so may change which choice is active.
  _editBuildIndex = VariantOnShow(*task);
  Open(task, Modes::Edit, _editBuildIndex);
}

void UIDecorationScreen::Open(Ref<TaskObject> task, Modes mode, int firstChoice) {
  // The task and the mode must be set before buildChoice, which returns without a task and prices
  // the popup by the mode.
  taskObject = task;
  _mode = mode;
  task->showFirstBuildChoice();
  SetIsOpen(true);
  TaskController::instance->cutsceneBegin();
  for (int i = 0; const auto& icon : buildIcons) icon->sprite = task->getSpriteForBuildingChoice(i++);
  buildChoice(firstChoice);

  if (RPGMapController::MapShadowCamera) RPGMapController::MapShadowCamera->SetEnabled(true);
  Game::getMapController()->hideRPGHUD();
}

void UIDecorationScreen::buildChoice(int buildIndex) {
  if (!taskObject) return;
  newBuildingIndex = buildIndex;
  taskObject->buildChoice(buildIndex);
  for (std::size_t i = 0; i < buildPopups.size(); ++i) {
    // cmp_equal compares the signed and unsigned values by their true worth, so a negative index
    // matches no popup.
    const bool chosen = std::cmp_equal(i, buildIndex);
    buildPopups[i]->Object()->SetActive(chosen);
    glowIcons[i]->SetActive(chosen);
    if (chosen) ShowPopup(buildIndex);
  }
  // Restarts the pop in OnUpdate, even if the same choice is pressed again.
  popupAnim = 0;
  Game::playAudio(buildingChangedAudio);
}

void UIDecorationScreen::ShowPopup(int buildIndex) {
  _selectedPopup = buildPopups[static_cast<std::size_t>(buildIndex)];
  _selectedPopup->Object()->Find("DecorationTitle")->Get<Label>()->text =
      taskObject->LocalisedBuildingNameForBuildingChoice(buildIndex);
  _selectedPopup->SetGoldCost(CostOf(buildIndex));
  // Whatever Build would take is shown beside it; only what stands already has no price.
  _selectedPopup->SetShowCost(_mode == Modes::Install || buildIndex != _editBuildIndex);
}

void UIDecorationScreen::cancelBuilding() {
  if (!IsOpen()) return;
  RPGMapController& map = *Game::getMapController();
  GiveTheMapBack(map);
  _mode == Modes::Edit ? map.PopFocus() : map.focusMapOnChapter();

  SetIsOpen(false);
  taskObject->cancelChoice();
  // Only a first building gives held pages back; giving up a redecoration does not touch them.
  if (_mode == Modes::Install) Game::Player().ReturnHeldPages();
  _editBuildIndex = kNone;
  taskObject = {};
  RPGMapController::needsShadowRefresh = true;
}

void UIDecorationScreen::acceptBuilding() {
  if (!IsOpen()) return;
  const int oldIndex = taskObject->GetChosenTemplateIndex();
  // Keeping the look that already stands counts as cancelling and costs nothing.
  if (_mode == Modes::Edit && oldIndex == newBuildingIndex) return cancelBuilding();
  // If the gold does not suffice, the purchase panel opens and this screen stays as it is, with
  // the choice kept for another try.
  if (!Game::Player().spendGold(CostOf(newBuildingIndex))) {
    return Game::showIAPPanel(this, /*displayDarkBG=*/true, "Decorate");
  }

  // Closing before the building starts makes a second press stop at the IsOpen check, so the gold
  // is not taken twice.
  SetIsOpen(false);
  // The new look is kept, and saved with the gold paid for it, before the building rises to show it.
  if (_mode == Modes::Edit) {
    Hub::Publish(Signals::UserRedecorated{taskObject->taskID, oldIndex, newBuildingIndex,
                                          taskObject->BuildingIdForBuildingChoice(oldIndex),
                                          taskObject->BuildingIdForBuildingChoice(newBuildingIndex)});
  }
  taskObject->confirmChoice(newBuildingIndex, /*fromSaveGame=*/false, {this, &UIDecorationScreen::OnBuilt});
}

void UIDecorationScreen::OnBuilt() {
  // Clears the member at once and keeps the task in a local for the message below.
  const Ref<TaskObject> task = std::exchange(taskObject, {});
  _editBuildIndex = kNone;
  if (const auto music = Game::getMusicController()) music->playSting(buildingConfirmedAudio);

  // After a first building this class does not give the map back itself; it only announces the
  // result. A redecoration was announced in acceptBuilding, so here it just releases the map.
  if (_mode == Modes::Install) {
    Hub::Publish(Signals::UserDecorated{task->taskID, newBuildingIndex,
                                        task->BuildingIdForBuildingChoice(newBuildingIndex)});
    return;
  }
  GiveTheMapBack(*Game::getMapController());
}

}  // namespace Vantu
