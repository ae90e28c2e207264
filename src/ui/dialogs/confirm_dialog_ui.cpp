#include "ui/dialogs/confirm_dialog_ui.h"

#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/label.h"

namespace Orvia::UI::Elements {

void ConfirmDialogUI::OnEnable() {
  Listen(_confirmButton, &Button::clicked, [this] { Confirmed(); });
  if (_cancelButton) Listen(_cancelButton, &Button::clicked, [this] { Cancelled(); });
  Follow(isInteractable, [this](bool interactable) {
    _confirmButton->interactable = interactable;
    if (_cancelButton) _cancelButton->interactable = interactable;
  });
}

void ConfirmDialogUI::SetTitle(std::string text) { _titleText->text = std::move(text); }
void ConfirmDialogUI::SetHeader(std::string text) { _headerText->text = std::move(text); }
void ConfirmDialogUI::SetBody(std::string text) { _messageText->text = std::move(text); }
void ConfirmDialogUI::SetConfirmText(std::string text) { _confirmButtonText->text = std::move(text); }

std::vector<::UI::DataBinding::BindableText> ConfirmDialogUI::BindableTexts() {
  return {{"title", "Title", std::bind_front(&ConfirmDialogUI::SetTitle, this)},
          {"header", "Header", std::bind_front(&ConfirmDialogUI::SetHeader, this)},
          {"body", "Body", std::bind_front(&ConfirmDialogUI::SetBody, this)},
          {"confirm", "ConfirmText", std::bind_front(&ConfirmDialogUI::SetConfirmText, this)}};
}

}  // namespace Orvia::UI::Elements
