// What is drawn over what. Cameras draw from the lowest order up, and so do the canvases of one camera.
#pragma once

#include "platform/base/enum_names.h"

namespace CameraOrder {
inline constexpr int World = 0;
inline constexpr int Interface = 10;  // A scene's own canvases.
inline constexpr int Master = 50;     // The layers that outlast scenes.
inline constexpr int Curtain = 60;    // The loading screen.
}  // namespace CameraOrder

// For a scene's own canvases.
namespace Sorting {
inline constexpr int Hud = 0;
inline constexpr int Loot = 2;
inline constexpr int Spinner = 4;
inline constexpr int Lessons = 6;  // The first battles' tips, over the HUD they point at.
// What the HUD opens at a touch, the pause menu: over a lesson, which would hide it and take its taps, and
// under any window.
inline constexpr int Menus = 7;
inline constexpr int Popups = 8;
inline constexpr int Inspector = 10;  // Victory, a new creature, a chest.
inline constexpr int Prompts = 11;    // Tips, and questions about leaving.
}  // namespace Sorting

// The layers of the master canvas, lowest first. Their sorting orders run from 10.
BOOST_DEFINE_ENUM_CLASS(MasterLayer, GameOver, Dialogs, Shop, GoldMeter, Prompts, Toast)
