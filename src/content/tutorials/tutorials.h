// The scripted first battles, with their tips.
#pragma once

struct BattleStage;

// Last of all: a script starts after the level has.
void BuildTutorials(const BattleStage& stage);
