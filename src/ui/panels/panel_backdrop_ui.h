// Dims what is behind a FullscreenPanel while that is up, and reports a tap beside it.
#pragma once

#include "ui/listening_component.h"

class Button;
class CanvasGroup;
namespace Vantu::UI {
class FullscreenPanel;
}

namespace UI::Elements {

class PanelBackdropUI : public ListeningComponent {
 public:
  Event<> Dismissed;

  Ref<CanvasGroup> _backgroundCanvasGroup;
  Ref<Vantu::UI::FullscreenPanel> _panel;
  Ref<Button> _dismissButton;  // May be left out.

 private:
  void OnWake() override;
  void OnEnable() override;
};

}  // namespace UI::Elements
