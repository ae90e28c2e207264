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

float lowerSafeArea();
float gameBoardHeightPixels();

}  // namespace Game
}  // namespace Vantu
