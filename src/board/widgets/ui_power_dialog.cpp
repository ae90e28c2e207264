/*
 * Copies a Config into the widgets and follows the notch index, so that a single corner notch
 * shows.
 */
#include "board/widgets/ui_power_dialog.h"

#include "platform/widgets/widgets.h"

void UIPowerDialog::Configure(const Config& config) {
  _messageTextbox->text = config.message;
  _confirmTextBox->text = config.confirmMessage;
  _confirmAction = config.confirmAction;
  _okButton->interactable = config.isCharged;
  notchIndex = config.notch;
}

void UIPowerDialog::OnEnable() {
  Follow(notchIndex, [this](int shown) {
    int suit = 0;
    // The notch whose position equals shown is the one left on; an index outside the list hides
    // them all.
    for (const auto notch : _cornerNotches) notch->Object()->SetActive(suit++ == shown);
  });
  // The action is looked up at the click, so a later Configure takes effect without listening
  // again.
  Listen(_okButton, &Button::clicked, [this] { _confirmAction(); });
}
