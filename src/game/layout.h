// The sizes that the battle's layout is drawn to, in canvas units.
#pragma once

namespace Vantu {
namespace Game {

inline float defaultCanvasHeight = 960;
inline float defaultCanvasWidth = 640;

inline constexpr float cardLayout_numCardsAcross = 5;
inline constexpr float cardLayout_pixelGap = 4;
inline constexpr float cardLayout_verticalPixelGap = 0;
inline constexpr float cardLayout_totalPixelGap = 24;
inline constexpr float cardLayout_pixelWidth = 123.2f;
inline constexpr float cardLayout_canvasScale = 0.815894f;
inline constexpr float cardLayout_dealButtonHeight = 0;
inline constexpr float gameBoardHeight = 0.15f;

// The battle's top bar, down from the top of the safe area: the gold meter, the enemy count, the redeals and
// the pause button hang no lower than its depth, and the purse, at the left, no lower than its own. Nothing
// that follows the wood (an enemy's meter) goes up into them.
inline constexpr float topBarDepth = 104;
inline constexpr float purseDepth = 150;
inline constexpr float purseWidth = 84;

// How far the home bar and the notch reach into the screen.
float lowerSafeArea();
float upperSafeArea();
float gameBoardHeightPixels();

}  // namespace Game
}  // namespace Vantu
