// What the builders of the map share. Lengths are canvas units; the screen is at least 540 wide.
//
//   top 0 to 64     playerHud: "LevelMeter" at the left, then "PageIcon" and "LivesIcon"; gold at the right
//   top 64 to 130   playerHud: a second row, for whatever the first cannot hold
//   top 130 down    leftRail: round buttons 90 apart (free gift, prize wheel)
//                   rightRail: the same (survey, then offers)
//   bottom 0 to 80  the tabs
//   bottom 80 to 230 hotbar: the task book at the left, the battle button in the middle
//   all between     the village: keep it clear
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class Camera;
class Chapter;
class MapHud;
class MapPicker;
class SurveyRewardClaimDialogController;

namespace Vantu {
class RPGMapController;
class RPGMapForcedPopups;
}  // namespace Vantu

struct MapStage {
  // Its children are the scene's top objects.
  Node root;

  // In drawing order: the ground, all that stands on it (and the blur), and the canvases.
  Ref<Camera> mainCamera;
  Ref<Camera> objectCamera;  // "MapObjectCamera"
  Ref<Camera> camera2D;      // "Camera_2D"

  Node gameCanvas;  // "GameCanvas", at Sorting::Hud.
  Node uiCanvas;    // "UICanvas", at Sorting::Popups: for dialogs, and for pages in flight.

  // In the game canvas, from the back.
  Node popups;       // "GameCanvasPopups": bubbles over buildings. Shown while the map can be moved.
  Node taskNotices;  // "GameCanvasTaskNotifications", its first child: what the tasks have to say.
  Node leftRail;     // These two slide off with the hotbar. Children anchor to their top centres.
  Node rightRail;
  Node hotbar;     // The safe area, which slides down whenever the map is busy. Anchor to its bottom.
  Node wrapper;    // "MapCanvasWrapper": the whole screen, for other screens' views.
  Node playerHud;  // "PlayerHUD": the safe area, first in the wrapper.

  // In the world.
  Node buildings;  // For task objects and statues.
  Node heroine;    // "ORVIA_PLAYER"
  // One for each quarter. Until it is given its `_primaryTask`, its origin is that task's spot.
  std::vector<Ref<Chapter>> chapters;

  Ref<Vantu::RPGMapController> map;
  Ref<MapPicker> picker;
  Ref<MapHud> mapHud;                         // Wants its `_timedGiftController`.
  Ref<Vantu::RPGMapForcedPopups> entrySteps;  // Wants its `_rewardPanelController`.
  Ref<SurveyRewardClaimDialogController> surveyClaimDialog;
};

// Makes all of the above, with the containers empty.
MapStage BuildMapStage(Node root);

// A further canvas of the 2D camera.
Node AddMapCanvas(const MapStage& stage, std::string name, int sortingOrder);
