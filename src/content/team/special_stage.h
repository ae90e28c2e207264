// Where the team's special powers are played out.
#pragma once

struct BattleStage;

// The action controller, and the presentation behind the table.
void BuildSpecialStage(const BattleStage& stage);
