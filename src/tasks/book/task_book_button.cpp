/*
 * Turns a press into a published request for the task book, and chooses between the arrow and the
 * badge. The arrow is worked out afresh on each update, while within this class the badge changes
 * only through show(). The badge gives way to the arrow, so one call of show() never sets both.
 */
#include "tasks/book/task_book_button.h"

#include "game/run.h"
#include "messaging/signals/map.h"
#include "platform/widgets/controls/button.h"
#include "player/player.h"
#include "tasks/task_controller.h"
#include "ui/dialogs/modal_dialog.h"

namespace Vantu {

void TaskBookButton::OnEnable() {
  Listen(_button, &Button::clicked, [this] { OnPressed(); });
}

void TaskBookButton::OnPressed() { Hub::Publish(Signals::UserOpenTaskBook{}); }

void TaskBookButton::show() {
  updateHintArrowVisiblity();
  updateNotificationBadge();
}

bool TaskBookButton::shouldDisplayHintArrow() const {
  if (ModalDialog::VisibleCount() > 0) return false;
  const TaskController& tasks = *TaskController::instance;
  if (!tasks.hasCompletedTask("TASK_REPAIRWARREN")) return true;
  // With TASK_REPAIRWARREN done, the arrow needs at least one page in hand and both of these tasks
  // still open. With 2 pages and neither done it shows; completing either one ends it.
  return Game::Player().Pages() > 0 && !tasks.hasCompletedTask("TASK_REPAIRSHED") &&
         !tasks.hasCompletedTask("TASK_WARRENHOUSE_A");
}

void TaskBookButton::updateHintArrowVisiblity() { hintArrow->SetActive(shouldDisplayHintArrow()); }

void TaskBookButton::updateNotificationBadge() {
  notificationBadge->SetActive(!shouldDisplayHintArrow() &&
                               TaskController::instance->canAffordToCompleteAnyActiveTask());
}

}  // namespace Vantu
