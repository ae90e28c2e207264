// The layers that the game's objects stand on.
#pragma once

namespace Layer {

inline constexpr int Interface = 5;
inline constexpr int Ground = 8;
inline constexpr int Creatures = 9;
inline constexpr int Terrain = 10;
inline constexpr int OverDraw = 11;
inline constexpr int Cards = 12;
inline constexpr int Smoke = 13;
inline constexpr int Daytime = 14;
inline constexpr int Nighttime = 15;
inline constexpr int Bloom = 18;
inline constexpr int BloomToo = 22;
inline constexpr int Evolution = 29;

}  // namespace Layer
