// What tells the player about the battle as a whole.
#pragma once

#include "content/kit/kit.h"

class BattleDifficultyLabelUI;
struct BattleStage;

// The banner that hangs over the choice of team, and the question about quitting.
void BuildBattleNotices(const BattleStage& stage);

// A tab that reads "Hard" or "Boss", hidden until it is made visible.
Ref<BattleDifficultyLabelUI> AddDifficultyTab(Node parent, Spot spot);
