// The showman beside the wheel, who has something to say about everything.
#pragma once

#include <string>

#include "core/observables/properties.h"
#include "ui/listening_component.h"

namespace Vantu {
class UIPanel_Dialogue;
namespace UI {
class FullscreenPanel;
}
}  // namespace Vantu

namespace PrizeWheel {

class PrizeWheelController;

// Say only sets the two properties; the handlers made in OnEnable carry them to the panel.
class PrizeWheelHostUIView : public ListeningComponent {
 public:
  void Say(std::string line);

  Framework::StringProperty text;
  Framework::BoolProperty isVisible;

  Ref<Vantu::UIPanel_Dialogue> _dialoguePanel;

 private:
  void OnEnable() override;
  void OnStart() override;
};

// Needs its references set before it is enabled, as it starts listening to the wheel there.
class PrizeWheelHostController : public ListeningComponent {
 public:
  Ref<PrizeWheelController> _wheelController;
  Ref<PrizeWheelHostUIView> _hostView;
  Ref<Vantu::UI::FullscreenPanel> _fullscreenPanel;

 private:
  void OnEnable() override;
  void Welcome();
  void WishLuck();
  // A routine because it pauses between the praise and the offer of another spin.
  Routine Congratulate();
};

}  // namespace PrizeWheel
