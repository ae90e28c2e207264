// Asks a player who still has spins left whether they really mean to leave.
#pragma once

#include "ui/listening_component.h"

class ModalDialog;

namespace Orvia::UI::Elements {
class ConfirmDialogUI;
}

namespace Vantu::UI {
class FullscreenPanel;
}

namespace PrizeWheel {

class PrizeWheelDismissDialog : public ListeningComponent {
 public:
  // The actions hold for one answer. The back key cancels.
  void Present(Action onConfirm, Action onCancel);
  void Show();
  void Hide();

  Event<> Confirmed;
  Event<> Cancelled;

  Ref<Orvia::UI::Elements::ConfirmDialogUI> _confirmDialog;
  Ref<Vantu::UI::FullscreenPanel> _panel;
  Ref<ModalDialog> _modalDialog;

 private:
  struct Answers {
    Action confirmAction;
    Action cancelAction;
  };

  void OnEnable() override;
  void Confirm();
  void Cancel();

  Answers _transientProperties;
};

}  // namespace PrizeWheel
