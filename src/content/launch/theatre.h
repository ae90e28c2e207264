// The picture on the start screen: a paper theatre, with the heroine and the rabbit on its stage.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

class Texture;

// The front of its stage, the lowest 150 units, is left clear for buttons.
void AddTheatre(Node canvas);

// Every page it is drawn from, so that they can be unpacked while the window opens.
std::vector<std::shared_ptr<Texture>> TheatrePages();
