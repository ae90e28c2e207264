// A conversation: speakers slide in on their cards, and a bubble types what they say. Its object is active
// only while there is one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

class UIPanel_Dialogue;

class UICharacterDialogue : public Component {
 public:
  static inline Ref<UICharacterDialogue> instance;

  static bool IsOpen() { return instance && instance->dialogueInProgress; }

  Ref<UIPanel_Dialogue> dialoguePanel;
  // The anchored positions of a speaker.
  Vec2 visiblePosition, hiddenPosition;
  // For a speaker that cannot be measured.
  float defaultScale = 5;
  // The end of a conversation then leaves the walk stopped and the camera held.
  bool TUTORIAL_STAY_PUT = false;

  bool dialogueInProgress = false;
  bool dialogueFinished = false;

  // During a conversation, its lines follow those that are still to come.
  void performSpeech(std::string_view speechTag);
  void addDialogue(std::string_view text);
  void beginDialogue();
  // Makes the template "card_" + speaker ready. Empty when there is none.
  Node LoadSpeaker(const std::string& speaker);

  // Finishes the typing, or else goes on to the next line.
  void touchBegan();
  void advanceDialogue() { dialogueAdvancedByPlayer = true; }
  bool dialogueHasFinished() const { return dialogueFinished; }

 private:
  void OnWake() override;

  Routine Converse();
  Routine ChangeSpeaker(Node from, Node to);
  Routine slide_speaker(Node speaker, bool slidingIn);
  void EndDialogue();

  std::vector<std::string> dialogue;
  std::map<std::string, Node> speakers;
  bool dialogueAdvancedByPlayer = false;
};

}  // namespace Vantu
