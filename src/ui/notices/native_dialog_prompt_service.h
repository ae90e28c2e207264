// Answers Signals::ShowNativeDialogPrompt with the device's own alert, and holds a modal open meanwhile.
#pragma once

#include <vector>

#include "platform/widgets/system/sheet.h"
#include "ui/listening_component.h"

class ModalDialog;
namespace Signals {
class ShowNativeDialogPrompt;
}

class NativeDialogPromptService : public ListeningComponent {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPrompt(const Signals::ShowNativeDialogPrompt& prompt);
  void OnChosen(const Action& action);
  void Cancel();

  Action _cachedCancelAction;
  Ref<ModalDialog> _modalDialog;
  std::vector<Sheets::Id> _alerts;
};
