// The village's land, which is the map's one page.
#pragma once

#include "content/village/village_plan.h"
#include "platform/scene/component.h"

namespace Village {

// Grass, water, paths and whatever lies on them.
void AddGround(Node parent, const Plan& plan);
// The wood, the flowers and the props. They grow the same way every time.
void AddPlants(Node parent, const Plan& plan);

}  // namespace Village
