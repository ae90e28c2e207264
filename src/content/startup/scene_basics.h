// What every scene begins with.
#pragma once

#include "game/game_enums.h"
#include "platform/scene/component.h"

// Call it first: whatever is added after it wakes with the services up and the save loaded. In the first
// scene of a run it also adds what lasts for the whole run, such as the loading screen.
void AddSceneBasics(Node root, GameStages stage);
