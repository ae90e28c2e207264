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
inline constexpr int Popups = 6;
inline constexpr int Inspector = 8;  // Victory, a new creature, a chest.
inline constexpr int Prompts = 9;    // Tips, and questions about leaving.
}  // namespace Sorting

// The layers of the master canvas, lowest first. Their sorting orders run from 10.
BOOST_DEFINE_ENUM_CLASS(MasterLayer, GameOver, Dialogs, Shop, GoldMeter, Prompts, Toast)
