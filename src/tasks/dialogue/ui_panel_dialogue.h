// The speech bubble, which types its text out.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Vantu {

class UIPanel_Dialogue : public Component {
 public:
  // Shows the bubble and begins to type. A blank text changes nothing.
  void setDialogueText(std::string text);
  bool dialogueComplete() const;
  void speedUpDialogue();

  void show();
  void hide();
  void hideInstantly();
};

}  // namespace Vantu
