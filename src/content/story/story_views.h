// The story as it stands on the map.
#pragma once

#include "content/scenes/map_stage.h"

// The task controller, the map's flow, and every task's place and chapter's statue. Before the village's fog.
void BuildStory(const MapStage& stage);
// The book, and its button at the left of the hotbar.
void BuildTaskBook(const MapStage& stage);
