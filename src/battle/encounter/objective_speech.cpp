/*
 * Plays a conversation line by line, with a portrait for each speaker that slides in from the
 * side. Lines are added first, and addDialogue makes a hidden portrait for each new speaker it has
 * a template for. Each advance moves the index, picks the portrait and gives the words to the
 * panel, while OnUpdate does the sliding from the factor that HandOverTo resets.
 */
#include "battle/encounter/objective_speech.h"

#include "battle/encounter/dialogue_panel.h"
#include "battle/encounter/objective_controller.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/time/time.h"

namespace Vantu {
namespace {

// Points of the view, at the depth at which portraits stand.
constexpr Vec3 kInView{0.75f, 0.1f, 2.5f};
// Differs from the point in view only across the screen, so a portrait slides sideways.
constexpr Vec3 kInTheWings{1.5f, 0.1f, 2.5f};

struct Line {
  std::string speaker;
  std::string words;
};

// "[anna]Hello" gives the speaker "anna" and the words "Hello". Without a proper pair of brackets
// the whole text is the words and the speaker is empty.
Line ParseLine(const std::string& text) {
  const std::size_t open = text.find('[');
  const std::size_t close = text.find(']');
  if (close == std::string::npos || open > close) return {.words = text};
  return {text.substr(open + 1, close - open - 1), text.substr(close + 1)};
}

}  // namespace

void ObjectiveSpeech::OnWake() {
  ObjectiveEntity::OnWake();
  if (const Node canvas = FindObject("DialogueCanvas")) dialoguePanel = canvas->Get<IDialoguePanel>();
}

void ObjectiveSpeech::addDialogue(std::string text) {
  // Read before the text is moved into the list below.
  const std::string speaker = ParseLine(text).speaker;
  dialogue.push_back(std::move(text));
  if (speakers.contains(speaker)) return;

  const Node portrait = Template::Find("speaker_" + speaker).Instantiate(Object());
  if (!portrait) return;
  portrait->SetLocalPosition(Axis::Right);
  portrait->SetActive(false);
  speakers[speaker] = portrait;
}

void ObjectiveSpeech::touchBegan(Vec3 /*position*/) {
  if (dialoguePanel->dialogueComplete()) {
    advanceDialogue();
  } else {
    dialoguePanel->speedUpDialogue();
  }
}

void ObjectiveSpeech::advanceDialogue() {
  ++dialogueIndex;
  if (playerMayPass()) {
    HandOverTo({});
    return;
  }

  Line line = ParseLine(dialogue[dialogueIndex]);
  const auto portrait = speakers.find(line.speaker);
  // The index has already moved on, so the next call tries the line after this one.
  if (portrait == speakers.end()) return;
  HandOverTo(portrait->second);

  visiblePosition = Camera::Main()->ViewportToWorld(kInView);
  hiddenPosition = Camera::Main()->ViewportToWorld(kInTheWings);
  currentSpeaker->SetPosition(hiddenPosition);
  currentSpeaker->SetActive(true);
  dialogueInProgress = true;
  dialoguePanel->setDialogueText(std::move(line.words));
}

void ObjectiveSpeech::HandOverTo(Node speaker) {
  previousSpeaker = std::exchange(currentSpeaker, speaker);
  // A speaker who goes on talking keeps the factor, and so does not slide in again.
  if (currentSpeaker != previousSpeaker) visibleFactor = 0;
}

void ObjectiveSpeech::incomingPlayer() { Game::getObjectiveController()->setFullScreen(true, false); }

void ObjectiveSpeech::playerLeaving() { dialoguePanel->hide(); }

void ObjectiveSpeech::OnUpdate() {
  if (!dialogueInProgress) return;
  visibleFactor = Progress::Advanced(visibleFactor, 1);

  const auto slide = [this](Node portrait, float shown) {
    if (portrait) portrait->SetPosition(Interpolate::easeInOutBack(hiddenPosition, visiblePosition, shown));
  };
  slide(currentSpeaker, visibleFactor);
  // Skipped when both are the same portrait, or this would undo the slide above.
  if (previousSpeaker != currentSpeaker) slide(previousSpeaker, 1 - visibleFactor);
}

}  // namespace Vantu
