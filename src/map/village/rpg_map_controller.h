// The world map's camera: dragging, pinching, eased moves to things, and the blur under a screen. It is also
// the way to the map's canvases and HUD. Reached as Game::getMapController().
#pragma once

#include "game/gold_meter.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

class BlurEffect;
class Camera;
class ChapterTable;
class MapHud;
class NavigationAgent;
struct Finger;

namespace Vantu {

class RPGMapNPC;

// A z of exactly 0 means that there is none.
struct MapSnapshot {
  Vec3 position;
  float distance = 0;
};

class RPGMapController : public Component {
 public:
  static inline Ref<RPGMapController> instance;
  // Handed over as the map is built. The last two cameras stay empty: this map needs neither.
  static inline Node GameCanvas, UICanvas;
  static inline Ref<Camera> MapCamera, MapFogOfWarCamera, MapShadowCamera;
  // For screens that hide the map to put back.
  static inline LayerMask MapCameraCullingMask = 0;
  static inline bool needsShadowRefresh = false;

  // ---- Moving the view. A camera distance runs from 0, the nearest, to 1.

  // Takes a second. A fast move sets off at full speed.
  void zoomToObject(Node obj, bool fastTravel, float camDistance);
  // Also goes on following it, and remembers the view for PopFocus.
  void lockToObject(Node obj, float camDistance);
  void lockToSecondaryObject(Node obj);
  void PopFocus();
  void clearLockOnStatus();
  bool isZoomingToObject() const;
  void focusMapOnChapter(float zoom);
  void focusMapOnChapter() { focusMapOnChapter(_defaultCameraDistance); }
  void resetMapPosition();
  // Moves the heroine, not the view.
  void teleportToPosition(Vec3 targetPosition);

  // Switches the player's panning and zooming, and the blur over the map.
  void setMovementEnabled(bool enable, bool blur);
  void startBlur() { StartRoutine(RaiseBlur()); }
  void removeBlur() { StartRoutine(LowerBlur()); }

  bool Dragging() const { return _dragging; }
  // Two fingers are down.
  bool Zoomed() const { return _zoomed; }

  // ---- The HUD

  void showHUD();
  void hideHUD(bool alsoHidePlayerStats);
  void showRPGHUD();
  // The buttons leave with the hotbar, which hides itself.
  void hideRPGHUD() {}
  void ToggleRpgHud(bool enable) { enable ? showRPGHUD() : hideRPGHUD(); }
  Ref<::MapHud> MapHud() const { return _mapHud; }

  // ---- Set by the scene

  Ref<ChapterTable> _chapters;
  float _defaultCameraDistance = 1;
  Ref<RPGMapNPC> mapPlayer;
  // From the camera to its focus, in world units, at distances 0 and 1.
  float minZoom = 8;
  float maxZoom = 15;
  float focusDrag = 0.1f;
  // From the focus towards the camera, at distances 0 and 1.
  Vec3 lookVectorIn{0, 1.35f, -1};
  Vec3 lookVectorOut{0, 1.35f, -1};
  Node pageTopLeft, pageBottomRight;
  Ref<::MapHud> _mapHud;
  Node playerHUD;
  // Holds "PlayerHUD", and the views of other screens.
  Node MapCanvasWrapper;

  // ---- Found when the map starts

  Ref<Camera> mainCamera;
  Ref<NavigationAgent> theNavMeshAgent;
  Ref<BlurEffect> blurWithAlphaCameraComponent;

  // ---- The view as it stands

  Vec3 cameraPosition;
  Vec3 focusPosition;
  float cameraDistance = 0.75f;
  bool movementEnabled = true;
  bool LockOn = false;
  float screenBlurTargetFactor = 0;
  float screenBlurFactor = 0;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  void ReadFingers();
  void FollowFinger(const Finger& finger);
  void Pinch(const Finger& first, const Finger& second);
  bool TakesGestures() const { return movementEnabled && focusObjectTime >= 1; }
  // From the camera to the ground under a point of the screen.
  Vec3 GetWorldTouch(Vec2 touch_pos) const;
  Ray GetTouchRay(Vec2 touch_pos) const;

  void BeginMove(Vec3 position, float distance, Node object);
  void AdvanceMove();
  void Glide();
  Node CurrentChapterOrigin() const;
  void updateCamera();
  Vec3 ShiftOntoPage() const;
  void SetCameraPosAndFocus(Vec3 pos, Vec3 focus);

  void AdvanceBlur();
  Routine RaiseBlur();
  Routine LowerBlur();

  bool _dragging = false;
  bool _zoomed = false;
  Vec3 GrabPos;
  Vec3 focusVelocity;  // World units a frame.

  float zoomSpeed = 0.5f;  // The seconds that a move lasts.
  float focusObjectTime = 1;
  bool easeInOut = false;
  Vec3 originalFocusPosition, newFocusPosition;
  float originalCameraDistance = 0;
  float newCameraDistance = 0;
  Node newFocusObject;
  Node secondaryTarget;
  float secondaryTargetFactor = 0;
  MapSnapshot _location;

  int TerrainLayerID = -1;
  Plane groundPlane{.point = {0, 0.002f, 0}};
  Pin _goldMeterPin{"Map"};
};

}  // namespace Vantu
