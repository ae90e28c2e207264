// A conversation: speakers slide in on their cards, and a bubble types what they say.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace Vantu {

class UICharacterDialogue : public Component {
 public:
  static inline Ref<UICharacterDialogue> instance;

  static bool IsOpen() { return instance && instance->dialogueInProgress; }

  bool dialogueInProgress = false;
  bool dialogueFinished = false;

  void performSpeech(std::string_view speechTag);
  bool dialogueHasFinished() const { return dialogueFinished; }
};

}  // namespace Vantu
