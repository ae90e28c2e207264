// The map's four times of day, and what shows only in some of them.
#pragma once

#include "content/scenes/map_stage.h"
#include "content/village/village_plan.h"

namespace Village {

void AddDaylight(const MapStage& stage, const Plan& plan);

}  // namespace Village
