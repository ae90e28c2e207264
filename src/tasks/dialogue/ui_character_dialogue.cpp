/*
 * Runs a conversation as a queue of lines and one routine that works through it. performSpeech
 * fills the queue and loads the cards, beginDialogue starts Converse, and Converse shows a line
 * and then waits for dialogueAdvancedByPlayer, which touchBegan raises once the panel has typed
 * everything. EndDialogue undoes the set-up and empties the queue for the next conversation.
 */
#include "tasks/dialogue/ui_character_dialogue.h"

#include "battle/encounter/objective_controller.h"
#include "game/battle_screens.h"
#include "game/scene.h"
#include "map/village/ai_wanderer.h"
#include "map/walk/free_roam_controller.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton.h"
#include "screens/map/ui_map_popup.h"
#include "tasks/dialogue/speech.h"
#include "tasks/dialogue/ui_panel_dialogue.h"

namespace Vantu {
namespace {

// In skeleton units; 0 for a figure without the bones to tell.
float HeightOf(Node card) {
  // Inactive children count too, so a figure that is switched off in its card can still be
  // measured.
  const auto figure = card->GetInChildren<Skeleton>(Inactive::Include);
  if (!figure) return 0;
  const Bone bottom = figure->FindBone("card_bottom"), top = figure->FindBone("card_top");
  return bottom && top ? top.Position().y - bottom.Position().y : 0;
}

}  // namespace

void UICharacterDialogue::OnWake() {
  instance = this;
  // Hidden only after registering, so that others can reach the sleeping object through instance
  // and start a conversation.
  Object()->SetActive(false);
}

void UICharacterDialogue::performSpeech(std::string_view speechTag) {
  for (const std::string& line : Speech::Lines(speechTag)) addDialogue(line);
  beginDialogue();
}

void UICharacterDialogue::addDialogue(std::string_view text) {
  // The name goes in before the line is stored, so Converse later splits the finished text.
  dialogue.push_back(Speech::WithPlayerName(text));
  // Loaded when the line is queued, so that the card is ready before its turn comes.
  LoadSpeaker(Speech::Split(dialogue.back()).speaker);
}

Node UICharacterDialogue::LoadSpeaker(const std::string& speaker) {
  // Every speaker stands this tall, mouse or walrus.
  constexpr float kHeight = 10;

  if (const auto known = speakers.find(speaker); known != speakers.end()) return known->second;
  const Node card = Template::Load("card_" + speaker).Instantiate(Object());
  // A failure is not remembered, so the next request for this speaker tries the template again.
  if (!card) return {};

  const float height = HeightOf(card);
  // Width and height share one factor, which keeps the proportions: a figure 4 units tall is
  // scaled by 2.5 to stand 10. A height of 0 or less falls back on defaultScale.
  card->SetLocalScale(height > 0 ? Vec3(kHeight / height, kHeight / height, 1) : Vec3(defaultScale));
  card->SetAsFirstSibling();
  card->SetActive(false);
  return speakers[speaker] = card;
}

void UICharacterDialogue::beginDialogue() {
  // A running conversation needs no second routine, as its loop reaches the lines just added.
  if (std::exchange(dialogueInProgress, true)) return;
  dialogueFinished = false;
  Object()->SetActive(true);

  if (const auto walk = Game::getFreeRoamController()) {
    walk->stopSteppingForwards();
    walk->setMovementEnabled(false, true);
    Game::getObjectiveController()->setFullScreen(true, true);
  }
  StartRoutine(Converse());
}

void UICharacterDialogue::touchBegan() {
  // An open map popup takes the touch first, and the conversation does not move on with it.
  if (UIMapPopup::instance) {
    UIMapPopup::instance->hide();
  } else if (dialoguePanel->dialogueComplete()) {
    advanceDialogue();
  } else {
    dialoguePanel->speedUpDialogue();
  }
}

Routine UICharacterDialogue::Converse() {
  AIWanderer::StopAll();
  co_await Seconds(Speech::kOpeningPause);
  if (const auto walk = Game::getFreeRoamController()) walk->setCameraOverrideObject(Object());

  Node speaking;
  // By index, as lines may be added meanwhile.
  for (std::size_t i = 0; i < dialogue.size(); ++i) {
    // Split returns copies, so lines added during the waits below may regrow the vector without
    // harm to this one.
    const Speech::Line line = Speech::Split(dialogue[i]);
    if (const Node speaker = LoadSpeaker(line.speaker)) {
      // The card stays in place while the same speaker goes on; only the text changes.
      if (speaker != speaking) co_await ChangeSpeaker(speaking, speaker);
      speaking = speaker;
      dialoguePanel->setDialogueText(line.words);
    }
    // Cleared after the slide, so that a touch made during it does not skip the line that has just
    // begun.
    dialogueAdvancedByPlayer = false;
    co_await Until([this] { return dialogueAdvancedByPlayer; });
  }

  // Empty when no line had a card, and then there is nothing to slide out.
  if (speaking) {
    dialoguePanel->hide();
    co_await slide_speaker(speaking, false);
  }
  EndDialogue();
}

Routine UICharacterDialogue::ChangeSpeaker(Node from, Node to) {
  if (from) {
    // Between speakers the bubble stays until the old card is out; at the end of the conversation
    // it goes first.
    co_await slide_speaker(from, false);
    dialoguePanel->hide();
  }
  co_await Seconds(Speech::kPauseBetweenSpeakers);
  co_await slide_speaker(to, true);
}

Routine UICharacterDialogue::slide_speaker(Node speaker, bool slidingIn) {
  // Must be visible before it moves; it is switched off again below if it slid out.
  speaker->SetActive(true);
  co_await Over(Speech::kSlideSeconds, [&](float t) {
    speaker->SetAnchoredPosition(
        Math::LerpUnclamped(visiblePosition, hiddenPosition, Speech::SlideAt(t, slidingIn)));
  });
  speaker->SetActive(slidingIn);
}

void UICharacterDialogue::EndDialogue() {
  dialogueInProgress = false;
  dialogueFinished = true;
  dialoguePanel->hideInstantly();

  if (const auto walk = Game::getFreeRoamController(); walk && !TUTORIAL_STAY_PUT) {
    walk->setMovementEnabled(true, false);
    walk->setCameraOverrideObject({});
  }
  // The map is emptied as the cards are destroyed, so that LoadSpeaker cannot hand out a dead card
  // in the next conversation.
  for (const auto& [name, card] : std::exchange(speakers, {})) Destroy(card);
  // Converse starts at index 0, so lines left here would be spoken again.
  dialogue.clear();
  AIWanderer::ResumeAll();
  Object()->SetActive(false);
}

}  // namespace Vantu

namespace Vantu::BattleScreens {

bool CanSpeak() { return static_cast<bool>(UICharacterDialogue::instance); }

// Needs an instance, which CanSpeak tells.
void Speak(std::string_view speechTag) { UICharacterDialogue::instance->performSpeech(speechTag); }

bool IsSpeaking() { return UICharacterDialogue::IsOpen(); }

}  // namespace Vantu::BattleScreens
