/*
 * Works out the walking camera's view for a given eye position, together with its blur, shake and
 * zoom. UpdateView smooths the position, lets AutoLook change yaw, and then has PlayRecordedLook
 * prepare a second rotation, which gyroFactor blends in. While a zoom state is set, StepZoom has
 * charge of the rotation and the field of view instead. SetUpCamera must run first, as the view
 * and the blur use the camera and component that it finds.
 */
#include "core/extensions/text.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "fx/rendering/render_background.h"
#include "map/paths/polyline.h"
#include "map/walk/camera_controller.h"
#include "map/walk/free_roam_controller.h"
#include "platform/data/json.h"
#include "platform/math/scalars.h"
#include "platform/render/camera_effects.h"
#include "platform/render/screen.h"
#include "platform/render/shaders.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "screens/start/ui_loading_screen.h"

namespace Vantu {
namespace {

constexpr float kZoomDegrees = 30;
constexpr float kSamplesPerSecond = 30;

// The identity for a line that is not four numbers.
Quat ParseRotation(const std::string& line) {
  const Json fields = Json::Parse("[" + line + "]").value_or(Json());
  if (fields.Size() < 4) return {};
  const auto field = [&](std::size_t index) { return fields[index].AsFloat(); };
  // The line holds x, y, z, w, while the constructor takes w first.
  return glm::normalize(Quat(field(3), field(0), field(1), field(2)));
}

// Smoothing never quite arrives, and the scenery is only drawn once while the camera is exactly still.
void MoveUnlessSettled(SceneObject& camera, Vec3 position, Quat rotation) {
  constexpr float kTooLittleToSee = 0.0003f;
  if (glm::distance(camera.Position(), position) > kTooLittleToSee) camera.SetPosition(position);
  // Comparing two axes also catches a roll about the line of sight, which leaves the forward axis
  // where it was.
  const float turn = glm::distance(camera.Forward(), rotation * Axis::Forward) +
                     glm::distance(camera.Up(), rotation * Axis::Up);
  if (turn > kTooLittleToSee) camera.SetRotation(rotation);
}

}  // namespace

float FreeRoamController::FieldOfViewFor(float aspect) {
  constexpr float kUsualFieldOfView = 75;
  constexpr float kNarrowAspect = 0.5f;
  constexpr float kNarrowFieldOfView = 90;
  // A 9:20 screen has an aspect of 0.45 and gets 90 degrees; a 9:16 one has 0.5625 and gets 75.
  return aspect < kNarrowAspect ? kNarrowFieldOfView : kUsualFieldOfView;
}

void FreeRoamController::SetUpCamera() {
  Shaders::Globals().SetFloat("_CameraTiltFactor", 0);
  _camera = Camera::Main();
  _camera->fieldOfView = FieldOfViewFor(Screen::Aspect());
  ZoomDefaultFOV = _camera->fieldOfView;

  const Node object = _camera->Object();
  TheCC = object->GetOrAdd<CameraController>();
  TheCC->SetFreeRoamController(this);
  BackgroundGrabber = object->Get<RenderBackground>();
  blurWithAlphaComponent = object->GetOrAdd<BlurEffect>();
  blurWithAlphaComponent->SetEnabled(false);
  blurWithAlphaComponent->blurFactor = 0;
}

void FreeRoamController::OnAppFocus(bool focused) {
  if (focused && BackgroundGrabber) BackgroundGrabber->Invalidate();
}

bool FreeRoamController::setCameraOverrideObject(Node obj) {
  // False only when the object already set is passed again. Passing null gives true even if
  // nothing was set.
  return std::exchange(cameraOverrideObject, obj) != obj || !obj;
}

// ---- Blur and shake, which go on while the view is held

void FreeRoamController::updateCameraBlur() {
  constexpr float kSeconds = 0.35f;

  const bool underCurtain = UILoadingScreen::instance && UILoadingScreen::instance->IsTransitioning();
  const bool allowed = _useBlur && !underCurtain;
  // While blur is not allowed the factor is frozen, so it resumes from where it stood.
  if (allowed) {
    screenBlurFactor = Math::MoveTowards(screenBlurFactor, screenBlurTargetFactor, Time::Delta() / kSeconds);
    blurWithAlphaComponent->blurFactor = screenBlurFactor;
  }
  blurWithAlphaComponent->SetEnabled(allowed && screenBlurFactor > 0);
}

void FreeRoamController::rumbleCamera(float lengthOfTime) {
  cameraShakeValue = 1;
  cameraRumbleTime = lengthOfTime;
}

void FreeRoamController::UpdateShake() {
  if (cameraShakeValue <= 0) return;
  // A length of zero or less ends the shake on this step. The step that reaches 0 still hands it
  // to the shader, and only then does the check above stop the updates.
  cameraShakeValue = cameraRumbleTime > 0 ? Progress::Receded(cameraShakeValue, cameraRumbleTime) : 0;
  Shaders::Globals().SetFloat("_Vantu_CameraShake", cameraShakeFactor().y);
}

Vec3 FreeRoamController::cameraShakeFactor() const {
  constexpr float kShakesPerSecond = 4 / 0.65f;
  const float swing = 0.5f + 0.5f * std::cos(Time::Now() * kShakesPerSecond * 2 * Math::kPi);
  return Axis::Up * swing * cameraShakeValue;
}

// ---- The view

Vec3 FreeRoamController::cameraBobFactor() const {
  constexpr float kStridePhase = 1.6f;
  constexpr float kRise = 0.2f, kDip = 0.39f, kSway = 0.17f;
  if (recordFlyThrough) return {};

  const float stride = std::sin(bobFactor * kStridePhase);
  // The height runs from 0.2 at mid-swing to 0.2 - 0.39 = -0.19 at either side. Taking the
  // absolute value gives two dips for each sway from side to side and back.
  return Axis::Up * (kRise - kDip * std::abs(stride)) + _camera->Object()->Right() * kSway * stride -
         cameraShakeFactor();
}

void FreeRoamController::UpdateView(Vec3 eye) {
  constexpr float kEyeSmoothing = 0.2f;

  // Each call closes a fifth of the gap. The bob is added to the result without being stored, so
  // it is neither smoothed away nor built up.
  cameraBlendPosition = Math::Lerp(cameraBlendPosition, eye, kEyeSmoothing);
  const Vec3 position = cameraBlendPosition + cameraBobFactor();
  AutoLook();
  const Quat heading = Math::Euler(0, yaw, 0);
  PlayRecordedLook(heading);

  // The eye may go on moving during a zoom, but the rotation is left to StepZoom, and this holds
  // until the zoom out has ended.
  if (ZoomState != ZoomStates::ZS_NONE) {
    _camera->Object()->SetPosition(position);
    return StepZoom();
  }
  const Quat walking = heading * Math::Euler(lookAtFloorDegrees, 0, 0);
  MoveUnlessSettled(*_camera->Object(), position,
                    Math::Lerp(walking, gyroCameraQuat, Interpolate::easeInOutCubic(0, 1, gyroFactor)));
}

void FreeRoamController::AutoLook() {
  constexpr float kTurn = 0.1f;
  constexpr float kQuietStart = 5, kQuietEnd = 2.5f;
  constexpr float kNear = 0.5f, kFar = 2;

  if (autolookAtDestination && waypointTarget) {
    const float along = navigationDistanceFromOrigin;
    // On a path 20 long the view turns only between 5 and 17.5, towards the stretch from 0.5 to 2
    // ahead. A path of 7.5 or less never turns it.
    if (along > kQuietStart && along < navigationPathLength - kQuietEnd) {
      TurnTowards(Heading(getPathPosition(along + kNear), getPathPosition(along + kFar)), kTurn);
    }
  } else if (autolookTarget) {
    TurnTowards(Heading(_camera->Object()->Position(), autolookTarget->Position()), kTurn);
  }
}

// ---- The recorded look

void FreeRoamController::playbackGyroRecording(std::string_view text, bool pauseOnFirstFrame) {
  gyroPlaybackTime = 0;
  gyroPlaybackPaused = pauseOnFirstFrame;
  gyroPlayback.clear();
  for (const std::string& line : Extensions::Words(text, '\n')) gyroPlayback.push_back(ParseRotation(line));
}

void FreeRoamController::PlayRecordedLook(Quat heading) {
  constexpr float kFadeRate = 2;
  // The opening is followed closely, and the rest only by half.
  constexpr int kOpeningSamples = 51;
  constexpr float kOpeningWeight = 0.95f, kLaterWeight = 0.5f;
  constexpr float kSmoothing = 0.05f;

  if (gyroPlayback.empty()) {
    // With nothing to play, what is left of the recorded look fades out, from full in half a
    // second.
    gyroFactor = Math::Clamp01(gyroFactor - kFadeRate * Time::Delta());
    return;
  }
  if (!gyroPlaybackPaused) gyroPlaybackTime += Time::Delta();
  // The weight stays full until the last second and then falls to 0. With 90 samples, which last 3
  // seconds, it is 0.4 at 2.6 seconds.
  gyroFactor = Math::Clamp01(static_cast<float>(gyroPlayback.size()) / kSamplesPerSecond - gyroPlaybackTime);

  const int sample = Math::FloorToInt(gyroPlaybackTime * kSamplesPerSecond);
  if (sample >= std::ssize(gyroPlayback)) return gyroPlayback.clear();

  // At 30 samples a second the opening lasts 1.7 seconds.
  const float weight = gyroPlaybackPaused || sample < kOpeningSamples ? kOpeningWeight : kLaterWeight;
  const Quat look = Math::Lerp(heading, heading * gyroPlayback[sample], weight);
  // While paused the look is taken over directly, so the held frame does not drift into place. In
  // playback the camera closes a twentieth of the gap on each call.
  gyroCameraQuat = gyroPlaybackPaused ? look : Math::Lerp(_camera->Object()->Rotation(), look, kSmoothing);
}

// ---- The zoom

void FreeRoamController::StartZoomIn(Vec3 focusPoint) {
  ZoomFocus = focusPoint;
  // Kept for StartZoomOut, which turns back to this look.
  ZoomStartLook = _camera->Object()->Euler();
  BeginZoom(ZoomStates::ZS_GO_IN, ZoomDefaultFOV, ZoomDefaultFOV - kZoomDegrees,
            Math::LookRotation(focusPoint - _camera->Object()->Position()));
}

void FreeRoamController::StartZoomOut() {
  // A zoom in that is still under way cannot be reversed; the call is ignored until it has
  // arrived.
  if (ZoomState != ZoomStates::ZS_IN) return;
  BeginZoom(ZoomStates::ZS_GO_OUT, ZoomDefaultFOV - kZoomDegrees, ZoomDefaultFOV, Math::Euler(ZoomStartLook));
}

void FreeRoamController::BeginZoom(ZoomStates state, float fromFov, float toFov, Quat toRotation) {
  ZoomState = state;
  ZoomInterp = 0;
  ZoomFOVFrom = fromFov;
  ZoomFOVTo = toFov;
  ZoomRotFrom = _camera->Object()->Rotation();
  ZoomRotTo = toRotation;
}

void FreeRoamController::StepZoom() {
  constexpr float kSeconds = 0.618f;

  ZoomInterp = Progress::Advanced(ZoomInterp, kSeconds);
  const float eased = Interpolate::easeInOutCubic(0, 1, ZoomInterp);
  _camera->fieldOfView = Math::Lerp(ZoomFOVFrom, ZoomFOVTo, eased);
  _camera->Object()->SetRotation(Math::Lerp(ZoomRotFrom, ZoomRotTo, eased));

  if (ZoomInterp < 1) return;
  // After a zoom out, ZS_NONE gives the rotation back to UpdateView. ZS_IN stays as it is, so each
  // later call repeats the final values and holds the view on the focus.
  ZoomState = ZoomState == ZoomStates::ZS_GO_OUT ? ZoomStates::ZS_NONE : ZoomStates::ZS_IN;
}

}  // namespace Vantu
