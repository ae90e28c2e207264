// A place on the path where the walk pauses, once, for a conversation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Vantu {

class UIPanel_Dialogue;

class MarkerDialogue final : public Component {
 public:
  // The speech's tag.
  std::string dialogueReference;
  float chatRadius = 4;
  bool beginOnPlayerTrigger = true;

  bool dialogueInProgress = false;
  bool dialogueFinished = false;

  void beginDialogue();
  // Finishes the typing, or else goes on to the next line.
  void touchBegan();
  void advanceDialogue() { dialogueAdvancedByPlayer = true; }
  bool dialogueHasFinished() const { return dialogueFinished; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  void LoadSpeaker(const std::string& key);
  Routine Converse(bool walkOnAfterwards);
  Routine slide_speaker(Node speaker, bool slidingIn);
  void EndDialogue(bool walkOn);

  std::vector<std::string> dialogue;
  std::map<std::string, Node> speakers;
  Ref<UIPanel_Dialogue> dialoguePanel;
  bool dialogueAdvancedByPlayer = false;
};

}  // namespace Vantu
