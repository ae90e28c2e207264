// What a battle scene needs in order to meet enemies.
#pragma once

struct BattleStage;

// After the board and the wood: its start begins the level.
void BuildEncounters(const BattleStage& stage);
