// The picture on the start screen: a paper theatre, with the heroine and the rabbit on its stage.
#pragma once

#include "platform/scene/component.h"

// The front of its stage, the lowest 150 units, is left clear for buttons.
void AddTheatre(Node canvas);
