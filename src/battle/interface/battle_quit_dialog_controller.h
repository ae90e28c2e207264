// Asks whether to give up the battle, whenever Signals::ShowBattleQuitPrompt says to.
#pragma once

#include "ui/listening_component.h"

class UIConfirmDialog;

namespace Signals {
struct ShowBattleQuitPrompt;
}

class BattleQuitDialogController final : public ListeningComponent {
 public:
  Ref<UIConfirmDialog> _dialog;

  void Show();
  // These only record the answer and close the dialog. Quitting is up to whoever asked.
  void ConfirmBattleQuit() { Answer(true); }
  void CancelBattleQuit() { Answer(false); }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void OnRequestShowBattleQuit(const Signals::ShowBattleQuitPrompt& message);
  void Answer(bool quit);
};
