#include "ui/dialogs/ui_continue_prompt_dialog.h"

#include "platform/widgets/canvas_group.h"
#include "ui/dialogs/modal_dialog.h"

Framework::BoolProperty& UIContinuePromptDialog::IsOpen() const { return _dialog->IsOpen; }

void UIContinuePromptDialog::OnEnable() {
  Follow(IsOpen(), [this](bool open) { _canvasGroup->takesTouches = open; });
}
