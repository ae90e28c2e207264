/*
 * Turns a prompt signal into a system alert and opens a modal dialog along with it. A choice ends
 * the prompt in OnChosen, while dismissing the modal or disabling this component ends it in
 * Cancel. Both paths empty the cached cancel action before they run an action.
 */
#include "ui/notices/native_dialog_prompt_service.h"

#include "messaging/hub.h"
#include "messaging/signals/interface.h"
#include "platform/scene/scene_object.h"
#include "ui/dialogs/modal_dialog.h"

void NativeDialogPromptService::OnEnable() {
  _modalDialog = Object()->GetOrAdd<ModalDialog>();
  _modalDialog->_setOpenWhenEnabled = false;
  _modalDialog->SetOpen(false);
  Hub::Subscribe(this, &NativeDialogPromptService::OnPrompt);
  Listen(_modalDialog, &ModalDialog::Dismissed, [this] { Cancel(); });
}

void NativeDialogPromptService::OnDisable() {
  Cancel();
  Hub::UnsubscribeAll(this);
  ListeningComponent::OnDisable();
}

void NativeDialogPromptService::OnPrompt(const Signals::ShowNativeDialogPrompt& prompt) {
  constexpr std::size_t kMostButtons = 3;
  const auto& buttons = prompt.Buttons();
  // A prompt with no buttons or more than three is dropped before anything changes: no alert, no
  // modal, and no action is run.
  if (buttons.empty() || buttons.size() > kMostButtons) return;

  _cachedCancelAction = prompt.CancelAction();
  _modalDialog->SetOpen(true);

  Sheet alert{.title = prompt.title, .message = prompt.message};
  for (const auto& button : buttons) alert.buttons.push_back(button.label);
  // The buttons are captured by copy, since the choice can come after the prompt has gone.
  alert.onChosen = Delegate<void(int)>(
      this, [this, buttons](int index) { OnChosen(buttons.at(static_cast<std::size_t>(index)).action); });
  // Forgets alerts that have closed, so the list doesn't grow with each prompt.
  std::erase_if(_alerts, std::not_fn(Sheets::IsOpen));
  _alerts.push_back(Sheets::Show(std::move(alert)));
}

// Here and below the action runs last, since it may well ask for another alert.
void NativeDialogPromptService::OnChosen(const Action& action) {
  _cachedCancelAction = {};
  _modalDialog->SetOpen(false);
  action();
}

void NativeDialogPromptService::Cancel() {
  // The list and the action are emptied as they are taken, so a repeated or nested call finds
  // neither.
  for (const Sheets::Id alert : std::exchange(_alerts, {})) Sheets::Close(alert);
  if (_modalDialog) _modalDialog->SetOpen(false);
  std::exchange(_cachedCancelAction, {})();
}
