// A panel that explains one thing, and holds the map or the walk still until its button is pressed.
#pragma once

#include <string>

#include "platform/scene/component.h"

class Label;

namespace Vantu {

class UIInfoPanel : public Component {
 public:
  // `verticalPosition` runs from 0, the foot of the screen, to 1.
  void show(std::string infoTextStr, std::string okayButtonStr, bool blur, float verticalPosition);
  void hide();

 private:
  void OnWake() override;

  Ref<Label> buttonText, infoText;
};

}  // namespace Vantu
