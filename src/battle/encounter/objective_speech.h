// A conversation that stands on the path like an enemy, and lets the party pass once it has been heard out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/encounter/objective_entity.h"

namespace Vantu {

class IDialoguePanel;

class ObjectiveSpeech final : public ObjectiveEntity {
 public:
  // "[speaker]words". A speaker with no template "speaker_<name>" is never heard.
  void addDialogue(std::string text);
  void advanceDialogue();

  void touchBegan(Vec3 position) override;
  void incomingPlayer() override;
  void playerLeaving() override;
  bool playerMayPass() const override { return dialogueIndex >= std::ssize(dialogue); }
  // A line is on show in the dialogue panel, whose bubble takes the touches that move it on.
  bool isSpeaking() const { return dialogueInProgress && !playerMayPass(); }

 private:
  void OnWake() override;
  void OnUpdate() override;

  void HandOverTo(Node speaker);

  std::vector<std::string> dialogue;
  int dialogueIndex = -1;
  // Their portraits.
  std::map<std::string, Node> speakers;
  Ref<IDialoguePanel> dialoguePanel;

  // One portrait slides between these two as the other slides back.
  Vec3 visiblePosition;
  Vec3 hiddenPosition;
  float visibleFactor = 0;
  bool dialogueInProgress = false;
  Node currentSpeaker;
  Node previousSpeaker;
};

}  // namespace Vantu
