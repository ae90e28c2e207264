// Walks the party through a wood, and is its eyes. Reached as Game::getFreeRoamController().
//
// There is no steering: asked to step forwards, it follows the path until someone stops it or the path list
// ends. Its sources are free_roam_walk.cpp, free_roam_camera.cpp and free_roam_navigation.cpp.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/storage/features.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class BlurEffect;
class Camera;
class RenderBackground;

namespace Vantu {

class CameraController;
class PathFinder;
class PathList;
class PathNode;

class FreeRoamController : public Component {
 public:
  enum class ZoomStates { ZS_NONE, ZS_GO_IN, ZS_IN, ZS_GO_OUT, ZS_OUT };

  static inline Ref<FreeRoamController> instance;

  // The wood's lens for a screen of that width over its height, vertical, in degrees. A screen narrower
  // than 1:2 takes a wider one, so that it sees about as far across as a phone.
  static float FieldOfViewFor(float aspect);

  // ---- Set by the scene

  float headHeight = 1.6f;
  float walkSpeed = 4;
  float lookAtFloorDegrees = 14;
  AudioClip mirrorTeleportAudio;
  FeatureFlag _useBlur;

  // ---- The walk

  // On the path, not at the eye.
  Vec3 teamPosition;
  float yaw = 0;
  // Null at a dead end.
  std::shared_ptr<PathList> pathToTravel;
  float pathTravelDistance = 0;
  bool steppingForwards = false;
  // While false, a request to step waits.
  bool movementEnabled = true;

  void onLevelStart();
  void teleportToEntrance(Node entrance, bool playTeleportSparks);
  void stepForwards() { steppingForwards = true; }
  void stopSteppingForwards() { steppingForwards = false; }
  bool isSteppingForwards() const { return steppingForwards; }
  void setMovementEnabled(bool enabled, bool blur);
  void reverseDirection();
  Vec3 getTeamPosition() const { return teamPosition; }
  Ref<PathNode> getPathToTravelLookNode() const;
  // One frame of walking and looking.
  void updateCameraForDistance(bool playFootstepSounds);

  // ---- Encounters

  Node autolookTarget;

  void beginFreeRoamCombat(Vec3 position, Node combatMarker);
  void endFreeRoamCombat() { autolookTarget = {}; }
  void focusOnObject(Node focusObject);
  void inspectCharacter(int index);

  // ---- Marking a route to a point. The party itself keeps to its path.

  std::vector<Vec3> navigationPath;
  float navigationPathLength = 0;
  float navigationDistanceFromOrigin = 0;
  bool navigating = false;

  void navigateToPosition(Vec3 pos, Node focusObject);
  void createNewWaypoint(Vec3 pos);
  void stopNavigating();
  bool isNavigating() const { return static_cast<bool>(waypointTarget); }
  Vec3 getPathPosition(float distance) const;
  float getNavigationNodeDistance(int index) const;
  int getNavigationNodeIndexAtDistance(float distance) const;
  Vec3 getClampNavigationPathAtIndex(int index) const;

  // ---- The camera

  // While there is one, the walk and the view stand still. False when it is that object already.
  bool setCameraOverrideObject(Node obj);
  void rumbleCamera(float lengthOfTime);
  void enableScreenBlur(bool blur) { screenBlurTargetFactor = blur ? 1 : 0; }
  Vec3 cameraBobFactor() const;
  Vec3 cameraShakeFactor() const;

  ZoomStates ZoomState = ZoomStates::ZS_NONE;
  void StartZoomIn(Vec3 focusPoint);
  // Only once it is fully in.
  void StartZoomOut();

  // Turns the head as recorded: a rotation from the heading on each line, "x, y, z, w", 30 to the second.
  void playbackGyroRecording(std::string_view text, bool pauseOnFirstFrame);
  void setGyroPlaybackPaused(bool paused) { gyroPlaybackPaused = paused; }
  // This kind of device cannot tell how it is held, so switching the look off leaves the heading as it is.
  void toggleGyroLook(bool enabled) { gyroLookEnabled = enabled; }
  bool isGyroLookEnabled() const { return gyroLookEnabled; }

 private:
  // free_roam_walk.cpp
  void OnWake() override;
  void OnUpdate() override;
  void PlaceWithoutEntrance();
  void SnapEye();
  void Walk();
  void LookDownThePath();
  void FaceEncounter();
  void TurnTowards(Vec3 direction, float share);
  Vec3 GroundEye(bool playFootstepSounds);

  // free_roam_camera.cpp
  void OnAppFocus(bool focused) override;
  void SetUpCamera();
  void updateCameraBlur();
  void UpdateShake();
  void UpdateView(Vec3 eye);
  void AutoLook();
  void PlayRecordedLook(Quat heading);
  void BeginZoom(ZoomStates state, float fromFov, float toFov, Quat toRotation);
  void StepZoom();

  // free_roam_navigation.cpp
  void RemoveWaypointMarkers();

  Ref<PathFinder> pathFinder;
  Vec3 targetLookPosition;
  // The phase of the stride.
  float bobFactor = 0;
  float lastFootstepSign = 1;
  bool recordFlyThrough = false;

  Node waypointTarget, waypointDestinationMarker;
  bool autolookAtDestination = false;

  Ref<Camera> _camera;
  Ref<CameraController> TheCC;
  Ref<RenderBackground> BackgroundGrabber;
  Node cameraOverrideObject;
  Vec3 cameraBlendPosition;

  Ref<BlurEffect> blurWithAlphaComponent;
  float screenBlurFactor = 0;
  float screenBlurTargetFactor = 0;
  float cameraShakeValue = 0;
  float cameraRumbleTime = 0;

  bool gyroLookEnabled = false;
  std::vector<Quat> gyroPlayback;
  float gyroPlaybackTime = 0;
  bool gyroPlaybackPaused = false;
  Quat gyroCameraQuat;
  // How much of the view is the recording's.
  float gyroFactor = 0;

  float ZoomDefaultFOV = 0;
  float ZoomFOVFrom = 0, ZoomFOVTo = 0;
  float ZoomInterp = 0;
  Quat ZoomRotFrom, ZoomRotTo;
  Vec3 ZoomFocus;  // The point zoomed at.
  Vec3 ZoomStartLook;
};

}  // namespace Vantu
