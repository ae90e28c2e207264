/*
 * Builds the two forms of dialogue, a bubble for speakers in the scene and a character who slides
 * in with a bubble, on a canvas each. Both get their bubble from AddSpeechBubble, which puts the
 * panel component on the given node and the visible parts on a child. They differ in how a tap
 * travels: the first looks up whoever is speaking at that moment, while the second goes straight
 * to its own dialogue.
 */
#include "content/dialogue/dialogue.h"

#include "battle/encounter/objective_speech.h"
#include "content/kit/screens.h"
#include "map/areas/marker_dialogue.h"
#include "map/props/info_arrow.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/widgets.h"
#include "tasks/dialogue/ui_character_dialogue.h"
#include "tasks/dialogue/ui_panel_dialogue.h"

using namespace Vantu;

Ref<UIPanel_Dialogue> AddSpeechBubble(Node object, float height, float tailAt) {
  constexpr Vec2 kSize{504, 196};

  const Node bubble = Kit::Group(object, "DialogueSpeechBubble", {Anchor::Bottom, {0, height}, kSize});
  Kit::Backing(bubble, "Paper", "bubble");
  // The negative scale turns the tail upside down, so that it sticks up out of the bubble's top
  // edge. tailAt moves it sideways from the middle.
  Kit::Picture(bubble, "Tail", "bubble_tail", {Anchor::Top, {tailAt, 13}})
      ->Object()
      ->SetLocalScale({1, -1, 1});

  const Node more =
      Kit::Picture(bubble, "More", "glyph_next", {Anchor::BottomRight, {-40, 32}, {30, 30}}, Palette::Rose)
          ->Object();
  more->Add<InfoArrow>()->amount = 5;

  const auto panel = object->Add<UIPanel_Dialogue>();
  panel->canvasGroup = object->Add<CanvasGroup>();
  panel->dialogueSpeechBubble = bubble;
  // The margins leave the text 420 by 144 units of the 504 by 196 bubble.
  panel->dialogueText = Kit::Text(bubble, "DialogueText", Style::Body.Aligned(Align::Left),
                                  {.at = {-6, 4}, .size = kSize - Vec2(84, 52)});
  panel->dialoguePopAudio = AudioClip::Load("bubble_pop");
  panel->dialogueTextAudioSource = object->Add<AudioSource>();
  panel->dialogueTextAudioSource->clip = AudioClip::Load("bubble_typing");
  // Loops because a text can take any length of time to type out, so the sound has to be stopped
  // when the typing ends.
  panel->dialogueTextAudioSource->loop = true;
  return panel;
}

void AddMarkerBubble(Node scene, Ref<Camera> camera) {
  const Node canvas = Kit::ScreenCanvas(scene, "DialogueCanvas", camera, Sorting::Popups);
  const auto panel = AddSpeechBubble(canvas, 560, 130);
  // Far larger than the bubble, so that a tap well outside it counts too. As a child of the bubble
  // it is there only while the bubble is.
  const auto touch =
      Kit::Group(panel->dialogueSpeechBubble, "MarkerTouch", {.size = {2000, 3000}})->Add<Button>();
  // While it shows, the bubble's sheet takes every finger: the speaker waiting for one hears it from here.
  touch->OnClick([] {
    // Looked up anew at each tap, so speakers that come and go need no registering. The checks
    // keep the tap from reaching those that are not speaking.
    for (const auto& marker : FindAll<MarkerDialogue>()) {
      if (marker->dialogueInProgress) marker->touchBegan();
    }
    for (const auto& speech : FindAll<ObjectiveSpeech>()) {
      if (speech->isSpeaking()) speech->touchBegan({});
    }
  });
}

void AddSpeakerDialogue(Node scene, Ref<Camera> camera, int sortingOrder) {
  // Used for both the tail and the character's place, so that the bubble points at the speaker.
  constexpr float kSpeakerX = -70;

  const Node canvas = Kit::ScreenCanvas(scene, "CharacterDialogueCanvas", camera, sortingOrder);
  const Node object = Kit::Group(canvas, "CharacterDialogue");
  const auto panel = AddSpeechBubble(Kit::Group(object, "DialoguePanel"), 220, kSpeakerX);

  const auto dialogue = object->Add<UICharacterDialogue>();
  dialogue->dialoguePanel = panel;
  dialogue->visiblePosition = {kSpeakerX, -10};
  // The same height as the visible position, so the character moves in sideways from beyond the
  // left edge.
  dialogue->hiddenPosition = {-680, -10};

  // Added after the panel, so it lies over the bubble and gets the tap first.
  const Node touch = Kit::Group(object, "DialogueTouch");
  touch->Add<HitBox>();
  touch->Add<Button>()->OnClick(dialogue, &UICharacterDialogue::touchBegan);
}
