// The wood of a battle scene: its areas, its music, and the walk that takes the camera through it.
#pragma once

struct BattleStage;

// Before the encounters, whose start begins the level.
void BuildWood(const BattleStage& stage);
