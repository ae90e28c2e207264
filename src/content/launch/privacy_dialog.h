// The dialog that asks for the player's consent before the first game.
#pragma once

#include "platform/scene/component.h"

// On a canvas of its own, with its controller.
void AddPrivacyDialog(Node canvas);
