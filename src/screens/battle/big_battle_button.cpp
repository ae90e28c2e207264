/*
 * Starts the next battle from a button and keeps that button in step with the player's progress.
 * The map's button asks TaskController which tasks rule it out, hides its parent rather than
 * itself, and points an arrow at itself during the first battles. Both kinds of button leave the
 * start to TaskController::beginStoryOrRandomBattle and act on whether it returned true. A
 * separate controller follows the current quest to choose the icon.
 */
#include "screens/battle/big_battle_button.h"

#include "battle/sequence/quest_system.h"
#include "game/config/quest_type_asset.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "player/player.h"
#include "tasks/task_controller.h"
#include "tasks/ui_task_screen.h"
#include "ui/dialogs/modal_dialog.h"

namespace Vantu {
namespace {

// Battle indices 0 and 1 are guided: the arrow may show, and the mailbox task cannot hide the
// button. From index 2 on both change.
constexpr int kGuidedBattles = 2;

}  // namespace

void BigBattleButton::OnStart() {
  updateHintArrowVisiblity();
  // OnUpdate only refreshes the arrow, so once hidden the button needs a call to show(), which
  // asks the same question again.
  if (hideInSpecificCircumstances()) Object()->Parent()->SetActive(false);
}

void BigBattleButton::updateHintArrowVisiblity() {
  battleHintArrow->SetActive(ModalDialog::VisibleCount() == 0 &&
                             Game::Player().BattleIndex() < kGuidedBattles);
}

bool BigBattleButton::hideInSpecificCircumstances() const {
  const auto tasks = TaskController::instance;
  // An unfinished TASK_REPAIRWARREN hides the button at any index. After that, an active
  // TASK_BUILDMAILBOX hides it at index 2 but not at index 1.
  if (!tasks->hasCompletedTask("TASK_REPAIRWARREN")) return true;
  return Game::Player().BattleIndex() >= kGuidedBattles && tasks->isActiveTask("TASK_BUILDMAILBOX");
}

void BigBattleButton::beginStoryOrRandomBattle() {
  Game::playAudio(battleButtonPressed);
  // The sound answers every press, but the button goes away only if a battle really began.
  // UIStartBattleButton, by contrast, is silent when none did.
  if (TaskController::instance->beginStoryOrRandomBattle()) hide();
}

void BigBattleButton::show() {
  const bool shown = !hideInSpecificCircumstances();
  Object()->Parent()->SetActive(shown);
  if (shown) updateHintArrowVisiblity();
}

void BigBattleButton::hide() {
  Object()->Parent()->SetActive(false);
  if (UITaskScreen::instance) UITaskScreen::instance->hideTutorialScreen();
}

}  // namespace Vantu

void Orvia::BigBattleButtonController::OnEnable() {
  using Vantu::Game::questTypes;
  Follow(Vantu::Game::QuestSystem().quest, [this](const Ref<Vantu::Quest>& battle) {
    const auto type = battle ? questTypes.find(battle->Type) : questTypes.end();
    // With no quest, or one of an unknown type, the icon stays as it was.
    if (type != questTypes.end()) _button->BattleTypeIcon()->sprite = type->second->battleIcon;
  });
}

void UIStartBattleButton::OnEnable() {
  if (!_button) _button = Object()->Get<Button>();
  Listen(_button, &Button::clicked, [this] { StartBattle(); });
}

void UIStartBattleButton::OnUpdate() {
  _button->interactable = !Vantu::TaskController::instance->battleInProgress;
}

void UIStartBattleButton::StartBattle() {
  if (Vantu::TaskController::instance->beginStoryOrRandomBattle()) Vantu::Game::playAudio(_pressSfx);
}
