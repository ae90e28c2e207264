/*
 * Stops the walk when the player comes near, plays a speech line by line, and then gives the walk
 * back. OnStart prepares the lines and a hidden card for each speaker that has one; beginDialogue
 * halts the walk and starts Converse, which waits at each line until dialogueAdvancedByPlayer is
 * set. EndDialogue releases the walk and the camera and destroys the cards.
 */
#include "map/areas/marker_dialogue.h"

#include "game/scene.h"
#include "game/scenes/scene_utilities.h"
#include "map/props/invisible.h"
#include "map/walk/free_roam_controller.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "tasks/dialogue/speech.h"
#include "tasks/dialogue/ui_panel_dialogue.h"

namespace Vantu {

void MarkerDialogue::OnStart() {
  HideMesh(Object());
  dialoguePanel = FindObject("DialogueCanvas")->Get<UIPanel_Dialogue>();
  for (const std::string& line : Speech::Lines(dialogueReference)) {
    dialogue.push_back(Speech::WithPlayerName(line));
    LoadSpeaker(Speech::Split(dialogue.back()).speaker);
  }
}

void MarkerDialogue::LoadSpeaker(const std::string& key) {
  if (speakers.contains(key)) return;
  const Node card = Template::Load("card_" + key).Instantiate(Object());
  if (!card) return;
  card->SetLocalPosition(Axis::Right);
  card->SetActive(false);
  speakers[key] = card;
}

void MarkerDialogue::OnUpdate() {
  const bool waiting = beginOnPlayerTrigger && !dialogueInProgress && !dialogueFinished;
  if (waiting && ScriptHelpers::distanceToPlayer(Object()->Position()) < chatRadius) beginDialogue();
}

void MarkerDialogue::beginDialogue() {
  const auto walk = Game::getFreeRoamController();
  // Read before the stop below, so that EndDialogue can resume a walk that was under way.
  const bool wasWalking = walk->isSteppingForwards();
  // Set here and not in the routine, which opens with a pause during which OnUpdate would begin
  // again.
  dialogueInProgress = true;
  walk->stopSteppingForwards();
  walk->setMovementEnabled(false, false);
  StartRoutine(Converse(wasWalking));
}

void MarkerDialogue::touchBegan() {
  if (dialoguePanel->dialogueComplete()) {
    advanceDialogue();
  } else {
    dialoguePanel->speedUpDialogue();
  }
}

Routine MarkerDialogue::Converse(bool walkOnAfterwards) {
  co_await Seconds(Speech::kOpeningPause);
  Game::getFreeRoamController()->setCameraOverrideObject(Object());

  Node speaking;
  for (const std::string& text : dialogue) {
    const Speech::Line line = Speech::Split(text);
    if (speakers.contains(line.speaker)) {
      if (const Node speaker = speakers[line.speaker]; speaker != speaking) {
        if (speaking) {
          // Not awaited, so the old card leaves during the pause. The new card's slide is awaited,
          // so its words come after it has arrived.
          StartRoutine(slide_speaker(speaking, false));
          dialoguePanel->hide();
        }
        speaking = speaker;
        co_await Seconds(Speech::kPauseBetweenSpeakers);
        co_await slide_speaker(speaking, true);
      }
      dialoguePanel->setDialogueText(line.words);
    }
    // Cleared just before the wait, so a touch made during a slide does not skip this line.
    dialogueAdvancedByPlayer = false;
    co_await Until([this] { return dialogueAdvancedByPlayer; });
  }

  if (speaking) {
    dialoguePanel->hide();
    co_await slide_speaker(speaking, false);
  }
  EndDialogue(walkOnAfterwards);
}

// The node is taken by value because Converse moves `speaking` on while the old card is still
// sliding out.
Routine MarkerDialogue::slide_speaker(Node speaker, bool slidingIn) {
  // In the viewport of the camera, which is being held still.
  constexpr Vec3 kVisible{0.75f, 0.1f, 2.5f}, kHidden{1.5f, 0.1f, 2.5f};

  speaker->SetActive(true);
  co_await Over(Speech::kSlideSeconds, [&](float t) {
    // 0 is the visible place and 1 the hidden one, past the viewport's right edge at x 1.
    // Unclamped, so a curve that overshoots is followed.
    const Vec3 point = Math::LerpUnclamped(kVisible, kHidden, Speech::SlideAt(t, slidingIn));
    speaker->SetPosition(Camera::Main()->ViewportToWorld(point));
  });
}

void MarkerDialogue::EndDialogue(bool walkOn) {
  dialogueInProgress = false;
  dialogueFinished = true;
  dialoguePanel->hideInstantly();
  for (const auto& [key, card] : std::exchange(speakers, {})) Destroy(card);

  const auto walk = Game::getFreeRoamController();
  walk->setMovementEnabled(true, false);
  walk->setCameraOverrideObject({});
  if (walkOn) walk->stepForwards();
}

}  // namespace Vantu
