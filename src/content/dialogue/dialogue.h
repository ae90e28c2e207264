// Speech on the screen.
#pragma once

#include "platform/scene/component.h"

class Camera;
namespace Vantu {
class UIPanel_Dialogue;
}

// The scene's one conversation (UICharacterDialogue), on a canvas of its own.
void AddSpeakerDialogue(Node scene, Ref<Camera> camera, int sortingOrder);

// "DialogueCanvas", in which the dialogue markers of a wood speak.
void AddMarkerBubble(Node scene, Ref<Camera> camera);

// Makes an object that fills its parent a speech bubble, at that height from the bottom. Its tail points up,
// that far from the middle. Call it from a builder.
Ref<Vantu::UIPanel_Dialogue> AddSpeechBubble(Node object, float height, float tailAt);
