// The world map's camera, and through it the map's canvases.
#pragma once

#include "platform/scene/component.h"

class Camera;
class MapHud;

namespace Vantu {

class RPGMapController : public Component {
 public:
  static inline Ref<RPGMapController> instance;
  static inline Node GameCanvas, UICanvas;

  Ref<Camera> MapCamera;
  void setMovementEnabled(bool enable, bool blur);

  Ref<MapHud> _mapHud;
  // Holds "PlayerHUD", and the views of other screens.
  Node MapCanvasWrapper;

  // Switches the player's panning and zooming, and the blur over the map.
  void showHUD();
};

}  // namespace Vantu
