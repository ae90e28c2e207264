// The speech bubble that a conversation on the path talks through: the dialogue's panel implements this.
#pragma once

#include <string>

namespace Vantu {

class IDialoguePanel {
 public:
  virtual ~IDialoguePanel() = default;

  // Shows the bubble and begins to type. A blank text changes nothing.
  virtual void setDialogueText(std::string text) = 0;
  virtual bool dialogueComplete() const = 0;
  // Does nothing until the bubble is fully open.
  virtual void speedUpDialogue() = 0;
  virtual void hide() = 0;
};

}  // namespace Vantu
