// The interface of a battle that is not the board's own, and the button that leads to one.
#pragma once

#include "content/kit/kit.h"
#include "content/scenes/battle_stage.h"

// The health bar, the multiplier and the pause bubble. After the board.
void BuildBattleHud(const BattleStage& stage);
// After the HUD.
void BuildTeamSpinner(const BattleStage& stage);

namespace TeamSpinnerLayout {
// The reels and the Play button hang from here, so that on a tall screen they rise towards the heading.
inline constexpr Vec2 kLower{0.5f, 0.6f};
// Where the Play button is, on the left of which the prize wheel's icon stands.
inline constexpr Spot kPlay{kLower, {0, -446}, {320, 100}};
}  // namespace TeamSpinnerLayout

// For the map's HUD. Returns the holder that the button shows and hides, 300 by 112.
Node AddBigBattleButton(Node parent, const Spot& spot);
