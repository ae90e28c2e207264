// The village as a place: its land, its folk, its fog and its light. The buildings belong to the tasks.
#pragma once

#include "content/scenes/map_stage.h"

namespace Vantu {
class UIDecorationScreen;
}

void BuildVillage(const MapStage& stage);

// Lets the player hold a building to open that screen.
void AddDecorationPicking(const MapStage& stage, Ref<Vantu::UIDecorationScreen> screen);
