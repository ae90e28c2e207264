// What a scene needs in order to be heard.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

// Its looping tune, and the source that Game::playAudio plays on. With no tune, only that source.
void AddSceneAudio(Node root, std::string_view music = {});
