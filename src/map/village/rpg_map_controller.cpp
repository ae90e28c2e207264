/*
 * Each late update reads the fingers, then either advances an eased move or lets the view glide,
 * and finally places the camera. These steps meet in focusPosition and cameraDistance, from which
 * updateCamera works out where the camera stands. BeginMove winds focusObjectTime back to 0, and
 * gestures are ignored until it is 1 again. On start-up the map player's agent has to be found
 * before resetMapPosition warps it.
 */
#include "map/village/rpg_map_controller.h"

#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "game/layout.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/village/map_hud.h"
#include "map/village/rpg_map_npc.h"
#include "platform/input/input.h"
#include "platform/math/scalars.h"
#include "platform/physics/navigation_agent.h"
#include "platform/physics/raycast.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/screen.h"
#include "platform/render/shaders.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "tasks/chapter_table.h"

namespace Vantu {
namespace {

Vec3 AtHeightOf(Vec3 level, Vec3 point) { return {point.x, level.y, point.z}; }

}  // namespace

void RPGMapController::OnWake() {
  instance = this;
  Game::setMapController(this);
  TerrainLayerID = Layers::Find("Terrain").value_or(Layers::kDefault);

  _goldMeterPin.SetEnabled(true);
  if (Game::GoldMeter) Game::GoldMeter->AddPin(&_goldMeterPin);
}

void RPGMapController::OnStart() {
  MapCameraCullingMask = MapCamera ? MapCamera->cullingMask : 0;

  mainCamera = Camera::Main();
  focusPosition = mapPlayer->Object()->Position();
  theNavMeshAgent = mapPlayer->Object()->Get<NavigationAgent>();
  blurWithAlphaCameraComponent = MapCamera->Object()->Get<BlurEffect>();
  blurWithAlphaCameraComponent->SetEnabled(false);

  lookVectorIn = Math::Normalised(lookVectorIn);
  lookVectorOut = Math::Normalised(lookVectorOut);
  Shaders::Globals().SetFloat("_CameraTiltFactor", 1);
  Game::Player().refreshCurrencyUI_Map();

  needsShadowRefresh = true;
  if (MapShadowCamera) MapShadowCamera->SetEnabled(false);
  resetMapPosition();
  updateCamera();
}

void RPGMapController::OnUpdate() {
  if (!needsShadowRefresh || !MapShadowCamera) return;
  MapShadowCamera->Render();
  needsShadowRefresh = false;
  MapShadowCamera->SetEnabled(false);
}

void RPGMapController::OnLateUpdate() {
  if (!mainCamera || !mainCamera->Object()->IsActiveInHierarchy()) return;
  ReadFingers();
  // A lock keeps AdvanceMove running after the move has arrived, which is what makes the view
  // follow its object. Without one, Glide takes over.
  if (isZoomingToObject() || LockOn) {
    AdvanceMove();
  } else {
    Glide();
  }
  updateCamera();
  Game::Player().rpgMapPosition = mapPlayer->Object()->Position();
  AdvanceBlur();
}

void RPGMapController::OnDestroy() {
  // The meter was given the address of a member, so the pin must be taken back before this object
  // goes.
  if (Game::GoldMeter) Game::GoldMeter->RemovePin(&_goldMeterPin);
}

// ---- Fingers

void RPGMapController::ReadFingers() {
  const auto fingers = Input::Fingers();
  if (fingers.size() > 2) return;
  _zoomed = fingers.size() == 2;
  if (_zoomed) {
    // A pinch ends the drag, so the finger left behind moves nothing until it counts as down
    // again.
    _dragging = false;
    Pinch(fingers[0], fingers[1]);
  } else if (!fingers.empty()) {
    FollowFinger(fingers[0]);
  }
}

void RPGMapController::FollowFinger(const Finger& finger) {
  if (finger.up) {
    _dragging = false;
  } else if (!_dragging) {
    // A drag starts only from a finger that is down outside the interface. Otherwise this branch
    // runs again on the next frame and keeps the speed at zero.
    _dragging = finger.down && !finger.onInterface;
    GrabPos = GetWorldTouch(finger.position);
    focusVelocity = {};
  } else if (TakesGestures()) {
    const Vec3 touch = GetWorldTouch(finger.position);
    // Both points are relative to the camera, so the panning that a drag causes is not taken for
    // movement of the finger. GrabPos is renewed each time, which makes this the step for one
    // frame. The height is dropped to keep the focus level.
    focusVelocity = AtHeightOf({}, GrabPos - touch);
    GrabPos = touch;
  }
}

void RPGMapController::Pinch(const Finger& first, const Finger& second) {
  constexpr float kDistancePerScreen = 2;
  if (!TakesGestures()) return;
  const float before = glm::distance(first.position - first.delta, second.position - second.delta);
  const float now = glm::distance(first.position, second.position);
  // Fingers that close in raise the distance. On a screen 1000 high, a gap that shrinks from 500
  // to 300 adds 200 * 2 / 1000 = 0.4.
  cameraDistance = Math::Clamp01(cameraDistance + (before - now) * kDistancePerScreen / Screen::Size().y);
  updateCamera();
}

Vec3 RPGMapController::GetWorldTouch(Vec2 touch_pos) const {
  constexpr float kReach = 100;
  const Vec3 eye = mainCamera->Object()->Position();
  const auto hit = Physics::Raycast(GetTouchRay(touch_pos), Layers::Mask(TerrainLayerID), kReach);
  return (hit ? hit->point : mainCamera->ScreenToWorld({touch_pos, eye.y})) - eye;
}

Ray RPGMapController::GetTouchRay(Vec2 touch_pos) const { return mainCamera->ScreenRay(touch_pos); }

// ---- Moves

void RPGMapController::zoomToObject(Node obj, bool fastTravel, float camDistance) {
  BeginMove(AtHeightOf(focusPosition, obj->Position()), camDistance, obj);
  zoomSpeed = 1;
  easeInOut = !fastTravel;
  focusVelocity = {};
  LockOn = false;
}

void RPGMapController::lockToObject(Node obj, float camDistance) {
  _location = {focusPosition, cameraDistance};
  zoomToObject(obj, false, camDistance);
  // Set last, because zoomToObject clears it.
  LockOn = true;
}

void RPGMapController::lockToSecondaryObject(Node obj) {
  secondaryTarget = obj;
  secondaryTargetFactor = 0;
}

void RPGMapController::PopFocus() {
  // Neither duration nor easing is set here, so the way back takes those of the last move. With no
  // object passed, the view settles on a fixed point.
  if (_location.position.z != 0) BeginMove(_location.position, _location.distance, nullptr);
}

void RPGMapController::clearLockOnStatus() {
  LockOn = false;
  lockToSecondaryObject(nullptr);
}

bool RPGMapController::isZoomingToObject() const {
  return focusObjectTime < 1 || (secondaryTarget && secondaryTargetFactor < 1);
}

void RPGMapController::focusMapOnChapter(float zoom) {
  const Node origin = CurrentChapterOrigin();
  if (!origin) return;
  zoomToObject(origin, false, zoom);
  theNavMeshAgent->Warp(Game::Player().rpgMapPosition);
}

void RPGMapController::resetMapPosition() {
  const Node origin = CurrentChapterOrigin();
  if (!origin) return;
  focusPosition = origin->Position();
  cameraDistance = _defaultCameraDistance;
  theNavMeshAgent->Warp(Game::Player().rpgMapPosition);
}

void RPGMapController::teleportToPosition(Vec3 targetPosition) {
  mapPlayer->teleportToPosition(targetPosition);
  Game::Player().rpgMapPosition = mapPlayer->Object()->Position();
  updateCamera();
}

// The index comes from the save, which may hold any number.
Node RPGMapController::CurrentChapterOrigin() const {
  if (_chapters->Count() == 0) return nullptr;
  // In a table of 10, an index of 12 gives entry 9 and a negative one gives entry 0.
  return (*_chapters)[Math::Clamp(Game::Player().CurrentChapterIndex(), 0, _chapters->Count() - 1)]->Origin;
}

void RPGMapController::BeginMove(Vec3 position, float distance, Node object) {
  // Starting from the present view lets a new move interrupt another without a jump.
  originalFocusPosition = focusPosition;
  originalCameraDistance = cameraDistance;
  newFocusPosition = position;
  newCameraDistance = distance;
  newFocusObject = object;
  focusObjectTime = 0;
}

void RPGMapController::AdvanceMove() {
  constexpr float kBlendSeconds = 2;
  // The object's position is read again each frame, so one that walks is still met at the end.
  // Under a lock the eased value then stays at 1 and the focus keeps up with it.
  if (newFocusObject) newFocusPosition = AtHeightOf(originalFocusPosition, newFocusObject->Position());
  focusObjectTime = Math::Clamp01(focusObjectTime + Time::SmoothDelta() / zoomSpeed);
  const float eased = easeInOut ? Interpolate::easeInOutQuad(0, 1, focusObjectTime)
                                : Interpolate::easeOutCubic(0, 1, focusObjectTime);
  focusPosition = Math::Lerp(originalFocusPosition, newFocusPosition, eased);
  cameraDistance = Math::Lerp(originalCameraDistance, newCameraDistance, eased);

  if (!secondaryTarget) return;
  secondaryTargetFactor = Progress::Advanced(secondaryTargetFactor, kBlendSeconds);
  // The lines above have just worked out focusPosition afresh, so this blend does not build up
  // from frame to frame. At factor 1 the secondary target has the focus entirely, its height
  // included.
  focusPosition =
      Interpolate::easeInOutQuad(focusPosition, secondaryTarget->Position(), secondaryTargetFactor);
}

void RPGMapController::Glide() {
  constexpr float kDragScale = 100;
  focusPosition += focusVelocity;
  // With a drag of 0.1 at 60 frames a second, this takes off about a sixth of the speed each
  // frame. The clamp makes a frame of 0.1 seconds or longer stop the view instead of throwing it
  // backwards.
  if (!_dragging) focusVelocity -= focusVelocity * Math::Clamp01(focusDrag * Time::Delta() * kDragScale);
}

// ---- Placing the camera

void RPGMapController::updateCamera() {
  if (!mainCamera) return;
  // Stretched a little, so that the tilt is at rest at both ends of the zoom.
  const float tilt = 1.04f * cameraDistance - 0.02f;
  const Vec3 look = Math::Normalised(Math::Lerp(lookVectorIn, lookVectorOut, tilt * tilt));
  // Squaring makes the zoom finer close up: with 8 and 15, a distance of 0.75 gives 8 + 7 *
  // 0.5625, about 11.9 units.
  cameraPosition = focusPosition + look * (minZoom + (maxZoom - minZoom) * cameraDistance * cameraDistance);
  // The camera has to stand in its new place first, because ShiftOntoPage casts its rays through
  // it. Moving camera and focus by the same shift then keeps the tilt, and storing the shifted
  // focus keeps a glide from carrying it further past the edge.
  SetCameraPosAndFocus(cameraPosition, focusPosition);

  const Vec3 shift = ShiftOntoPage();
  cameraPosition += shift;
  focusPosition += shift;
  SetCameraPosAndFocus(cameraPosition, focusPosition);
}

Vec3 RPGMapController::ShiftOntoPage() const {
  // The hotbar covers this much of the bottom of the screen, in canvas units.
  constexpr float kHiddenStrip = 72;
  const auto groundAt = [this](Vec2 viewportPoint) {
    const Ray ray = GetTouchRay(viewportPoint * Screen::Size());
    const auto distance = ray.Hit(groundPlane);
    return distance ? ray.At(*distance) : Vec3();
  };
  const Vec3 topLeft = groundAt({0, 1});
  const float bottom = groundAt({1, kHiddenStrip / Game::defaultCanvasHeight}).z;
  const float right = groundAt({1, 0}).x;
  const Vec3 first = pageTopLeft->Position();
  const Vec3 last = pageBottomRight->Position();

  Vec3 shift;
  // A view that hangs over the near edge is pushed back by the overlap: an edge at -20 and a view
  // down to -22 give +2. Otherwise an overlap at the far edge gives a negative shift. If the view
  // overhangs both sides, the near edge wins here and the left edge wins below.
  shift.z = bottom < last.z ? last.z - bottom : std::min(first.z - topLeft.z, 0.0f);
  shift.x = topLeft.x < first.x ? first.x - topLeft.x : std::min(last.x - right, 0.0f);
  return shift;
}

void RPGMapController::SetCameraPosAndFocus(Vec3 pos, Vec3 focus) {
  for (const Ref<Camera>& camera : {mainCamera, MapCamera}) {
    if (!camera) continue;
    camera->Object()->SetPosition(pos);
    camera->Object()->LookAt(focus);
  }
}

// ---- Blur

void RPGMapController::AdvanceBlur() {
  constexpr float kSeconds = 0.35f;
  const auto blur = blurWithAlphaCameraComponent;
  if (!blur->IsEnabled() && screenBlurTargetFactor == 0) return;
  screenBlurFactor = Math::MoveTowards(screenBlurFactor, screenBlurTargetFactor, Time::Delta() / kSeconds);
  blur->blurFactor = screenBlurFactor;
  // Going from clear to full takes 0.35 seconds. At 0 the component is switched off, and the check
  // above then skips the work until a target is set.
  blur->SetEnabled(screenBlurFactor > 0);
}

Routine RPGMapController::RaiseBlur() {
  const auto blur = blurWithAlphaCameraComponent;
  blur->SetEnabled(true);
  while (blur->blurFactor < 1) {
    blur->blurFactor = Math::Clamp01(blur->blurFactor + 2 * Time::Delta());
    co_await NextFrame();
  }
}

Routine RPGMapController::LowerBlur() {
  const auto blur = blurWithAlphaCameraComponent;
  for (blur->blurFactor = 1; blur->blurFactor > 0; blur->blurFactor -= 2 * Time::Delta())
    co_await NextFrame();
  blur->SetEnabled(false);
}

}  // namespace Vantu
