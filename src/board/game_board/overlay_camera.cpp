// Moving an object onto the board's overlay camera.

#include "board/game_board.h"
#include "game/scenes/scene_utilities.h"
#include "platform/render/camera.h"

void Vantu::ScriptHelpers::swapObjectToFullscreenOverlayCamera(Node obj, const Camera& cam_from) {
  swapObjectCameraAndLayer(obj, cam_from, *GameBoard::Camera2D, GameBoard::OverDrawLayer);
}
