// The interface of a battle that is not the board's own, and the button that leads to one.
#pragma once

#include "content/kit/kit.h"
#include "content/scenes/battle_stage.h"

// The health bar, the multiplier and the pause bubble. After the board.
void BuildBattleHud(const BattleStage& stage);
// After the HUD.
void BuildTeamSpinner(const BattleStage& stage);

// For the map's HUD. Returns the holder that the button shows and hides, 300 by 112.
Node AddBigBattleButton(Node parent, const Spot& spot);
