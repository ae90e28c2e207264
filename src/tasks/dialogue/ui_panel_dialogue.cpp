/*
 * Takes the speech bubble through opening, typing and closing, one step per update.
 * speechBubbleActive selects opening and then typing, which waits for speechBubbleFactor to reach
 * 1; bubblePopped selects closing. show() and hide() only switch these flags and reset the
 * progress, and OnUpdate does the rest.
 */
#include "tasks/dialogue/ui_panel_dialogue.h"

#include "core/extensions/text.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "game/scene.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalars.h"
#include "platform/time/time.h"
#include "platform/widgets/widgets.h"

namespace Vantu {

void UIPanel_Dialogue::setDialogueText(std::string text) {
  // Blank text changes nothing, so the bubble keeps what it last showed.
  if (Extensions::IsBlank(text)) return;
  // A bubble that is already up starts its typing sound here; a new one gets it from Open, when it
  // has fully opened.
  if (speechBubbleActive) dialogueTextAudioSource->Play();
  show();
  dialogueTextMaxCharacters = 0;
  dialogueText->text = std::move(text);
}

bool UIPanel_Dialogue::dialogueComplete() const {
  return dialogueTextMaxCharacters >= static_cast<float>(dialogueText->CharacterCount());
}

void UIPanel_Dialogue::speedUpDialogue() {
  // Ignored while the bubble is still opening. Afterwards the next Type shows the whole text and
  // stops the sound.
  if (speechBubbleFactor >= 1) dialogueTextMaxCharacters = static_cast<float>(dialogueText->CharacterCount());
}

void UIPanel_Dialogue::show() {
  // A bubble that is already up keeps its progress, so a second line from the same speaker neither
  // pops nor grows again.
  if (!std::exchange(speechBubbleActive, true)) {
    Game::playAudio(dialoguePopAudio);
    speechBubbleFactor = 0;
  }
  dialogueText->visibleCharacters = 0;
  canvasGroup->alpha = 1;
  canvasGroup->takesTouches = true;
  dialogueSpeechBubble->SetActive(true);
  // Calls off a closing that is still under way.
  bubblePopped = false;
  // Applied at once, so that a new bubble starts at half size and not at the scale it was left
  // with.
  ScaleByOpening();
}

void UIPanel_Dialogue::hide() {
  canvasGroup->takesTouches = false;
  dialogueTextAudioSource->Stop();
  speechBubbleActive = false;
  // Hands over to Close, which fades the bubble on the following updates.
  bubblePopped = true;
  bubblePopFactor = 0;
}

void UIPanel_Dialogue::hideInstantly() {
  hide();
  // hide() has just asked for a fade, which must be cancelled, as the bubble is already gone.
  bubblePopped = false;
  dialogueText->visibleCharacters = 0;
  canvasGroup->alpha = 0;
  dialogueSpeechBubble->SetActive(false);
  speechBubbleFactor = 0;
}

void UIPanel_Dialogue::OnUpdate() {
  if (speechBubbleActive) {
    Open();
    if (speechBubbleFactor >= 1) Type();
  } else if (bubblePopped) {
    Close();
  }
}

void UIPanel_Dialogue::Open() {
  constexpr float kSeconds = 0.35f;
  if (speechBubbleFactor >= 1) return;
  speechBubbleFactor = Progress::Advanced(speechBubbleFactor, kSeconds);
  ScaleByOpening();
  // Reached once per opening, because the check at the top returns early from then on.
  if (speechBubbleFactor >= 1) dialogueTextAudioSource->Play();
}

void UIPanel_Dialogue::ScaleByOpening() {
  dialogueSpeechBubble->SetLocalScale(Interpolate::easeOutBack(0.5f, 1, speechBubbleFactor));
}

void UIPanel_Dialogue::Type() {
  dialogueTextMaxCharacters += Time::Delta() * _CHARACTERS_PER_SECOND;
  // The count builds up in fractions and only whole characters show: at 2.9 there are 2.
  dialogueText->visibleCharacters = Math::TruncateToInt(dialogueTextMaxCharacters);
  if (dialogueComplete()) dialogueTextAudioSource->Stop();
}

void UIPanel_Dialogue::Close() {
  constexpr float kSeconds = 0.3f;
  bubblePopFactor = Progress::Advanced(bubblePopFactor, kSeconds);
  // Fades out while swelling slightly: halfway through, alpha is 0.5 and the scale is on its way
  // to 1.1.
  canvasGroup->alpha = 1 - bubblePopFactor;
  dialogueSpeechBubble->SetLocalScale(Interpolate::easeOutCubic(1, 1.1f, bubblePopFactor));
  if (bubblePopFactor < 1) return;
  speechBubbleFactor = 0;
  bubblePopped = false;
}

}  // namespace Vantu
