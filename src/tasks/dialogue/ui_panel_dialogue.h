// The speech bubble, which types its text out.
#pragma once

#include <string>

#include "battle/encounter/dialogue_panel.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioSource;
class CanvasGroup;
class Label;

namespace Vantu {

class UIPanel_Dialogue : public Component, public IDialoguePanel {
 public:
  static constexpr float _CHARACTERS_PER_SECOND = 60;

  Ref<CanvasGroup> canvasGroup;
  Node dialogueSpeechBubble;
  Ref<Label> dialogueText;
  AudioClip dialoguePopAudio;
  // Its clip loops while letters appear.
  Ref<AudioSource> dialogueTextAudioSource;

  // Shows the bubble and begins to type. A blank text changes nothing.
  void setDialogueText(std::string text) override;
  bool dialogueComplete() const override;
  // Does nothing until the bubble is fully open.
  void speedUpDialogue() override;

  void show();
  void hide() override;
  void hideInstantly();

 private:
  void OnWake() override { hideInstantly(); }
  void OnUpdate() override;

  void Open();
  void ScaleByOpening();
  void Type();
  void Close();

  float dialogueTextMaxCharacters = 0;
  bool speechBubbleActive = false;
  float speechBubbleFactor = 0;
  bool bubblePopped = false;
  float bubblePopFactor = 0;
};

}  // namespace Vantu
