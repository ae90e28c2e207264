// The hub through which the running game is reached, as one header. Prefer the part that you use: run.h for
// what lasts for the whole run, scene.h for what stands in the current scene, screens.h, layout.h and
// map_light.h. They only forward-declare: include what you call.
#pragma once

#include "game/layout.h"
#include "game/map_light.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
