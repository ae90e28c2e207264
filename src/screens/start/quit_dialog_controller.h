// Answers Signals::OpenDialog with the quit dialog.
#pragma once

#include "platform/scene/component.h"

class UIModalQuitDialog;
namespace Signals {
struct OpenDialog;
}

class QuitDialogController : public Component {
 public:
  // Must be assigned before the first Signals::OpenDialog arrives, because OnRequest configures
  // and shows it straight away.
  Ref<UIModalQuitDialog> _dialog;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRequest(const Signals::OpenDialog& message);
};
