/*
 * Supplies the steps from which the village map's cutscenes are put together: moving the heroine,
 * aiming the camera, lifting fog, and showing speech, pictures and chest rewards. They are mainly
 * routines to be awaited in turn, while FollowOrviaTo(), ChapterIntroSequence() and
 * PlayCutsceneSpeech() start one themselves and call onDone after it. cutsceneBegin() hides the
 * HUD and stops the wanderers, and cutsceneEnd() brings both back after a short delay. Her
 * movements go through mapPlayer, which FindOrvia() fills in.
 */
#include "economy/chests/ui_chest_slot.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/village/ai_wanderer.h"
#include "map/village/fog_of_war.h"
#include "map/village/map_object.h"
#include "map/village/rpg_map_controller.h"
#include "map/village/rpg_map_npc.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/widgets/graphics/image.h"
#include "player/player.h"
#include "screens/map/ui_map_popup.h"
#include "screens/name/ui_enter_name_dialog.h"
#include "tasks/dialogue/ui_character_dialogue.h"
#include "tasks/task_controller.h"
#include "tasks/village/task_object.h"

namespace Vantu {
namespace {

constexpr float kRunning = 1;
constexpr float kWalking = 0.25f;
constexpr float kCloseUp = 0;
constexpr float kMiddleDistance = 0.5f;
// For the player to take in what has just been shown.
constexpr float kBeatSeconds = 0.5f;

Ref<RPGMapController> Map() { return Game::getMapController(); }

// A missing map counts as being at rest, so the wait cannot hang if the map goes away in the
// middle of a zoom.
auto CameraAtRest() {
  return While([] { return Map() && Map()->isZoomingToObject(); });
}

void EnableShadowCamera(bool enable) {
  if (RPGMapController::MapShadowCamera) RPGMapController::MapShadowCamera->SetEnabled(enable);
}

// An object without a TaskObject gives its own position, as if the offset were zero.
Vec3 StandingPlaceAt(Node object) {
  const auto task = object->Get<TaskObject>();
  return object->Position() + (task ? task->navigationOffset : Vec3{});
}

// Both parameters are taken by value, because the routine outlives the call that started it and a
// reference could dangle after the first wait. An empty onDone is allowed.
Routine CallAfter(Routine routine, Action onDone) {
  co_await std::move(routine);
  if (onDone) onDone();
}

}  // namespace

// ---- Beginnings and ends

void TaskController::cutsceneBegin() {
  // Pending calls go first, among them a delayedCutsceneEnd() from the cutscene before, which
  // would otherwise bring back the HUD and movement in the middle of this one.
  CancelAllCalls();
  AIWanderer::StopAll();
  if (Map()) Map()->hideHUD(true);
}

void TaskController::cutsceneEnd() {
  constexpr float kDelaySeconds = 0.25f;
  After(kDelaySeconds, {this, &TaskController::delayedCutsceneEnd});
}

void TaskController::delayedCutsceneEnd() {
  Map()->setMovementEnabled(true, false);
  Map()->showHUD();
  AIWanderer::ResumeAll();
  updateTasks();
}

// ---- The heroine

void TaskController::FindOrvia() {
  orvia = FindObject("ORVIA_PLAYER");
  if (!orvia) return;
  mapPlayer = orvia->Get<RPGMapNPC>();
  OrviaWanderer = orvia->Get<AIWanderer>();
}

void TaskController::FollowOrviaTo(std::string objectName, Action onDone) {
  StartRoutine(CallAfter(cutsceneRunFollow(std::move(objectName)), std::move(onDone)));
}

// The camera goes with her until her goal comes into view, and then settles on that.
Routine TaskController::cutsceneRunFollow(std::string objectName) {
  if (!mapPlayer) FindOrvia();
  const Node goal = FindObject(objectName);
  if (!goal || !mapPlayer) {
    // Waiting a frame means that onDone, when there is one, comes no sooner than the next frame,
    // even when there is nowhere to go.
    co_await NextFrame();
    co_return;
  }

  const auto task = goal->Get<TaskObject>();
  mapPlayer->navigateToPosition(StandingPlaceAt(goal), kRunning);
  // A goal already in view gets the camera from the start. One without a TaskObject never counts
  // as in view, so the camera stays with her to the end.
  bool watchingGoal = task && task->isOnScreen();
  Map()->lockToObject(watchingGoal ? goal : mapPlayer->Object(), kCloseUp);

  while (!mapPlayer->hasReachedDestination()) {
    // The flag lets the camera change over only once, even if the goal leaves the screen again.
    if (!watchingGoal && task && task->isOnScreen()) {
      watchingGoal = true;
      Map()->lockToSecondaryObject(goal);
    }
    co_await NextFrame();
  }
  mapPlayer->stopNavigating();
  // The lock is cleared only after the zoom has ended, so that the camera finishes its move to the
  // goal.
  co_await CameraAtRest();
  Map()->clearLockOnStatus();
}

// Returns when she has arrived, or at once if there is no mapPlayer.
Routine TaskController::SendOrviaTo(Vec3 target, float runScale) {
  if (!mapPlayer) co_return;
  mapPlayer->navigateToPosition(target, runScale);
  co_await Until([this] { return mapPlayer->hasReachedDestination(); });
  mapPlayer->stopNavigating();
}

Routine TaskController::cutsceneRun(std::string objectName) {
  if (const Node goal = FindObject(objectName)) {
    co_await SendOrviaTo(StandingPlaceAt(goal), kRunning);
  } else {
    co_await NextFrame();
  }
}

Routine TaskController::cutsceneWalk(std::string objectName) {
  if (const Node goal = FindObject(objectName)) {
    // The walk ends at the object's own position, without the navigationOffset that cutsceneRun()
    // adds.
    co_await SendOrviaTo(goal->Position(), kWalking);
  } else {
    co_await NextFrame();
  }
}

Routine TaskController::cutsceneTeleport(std::string objectName) {
  const Node goal = FindObject(objectName);
  if (goal && mapPlayer) mapPlayer->teleportToPosition(goal->Position());
  co_await NextFrame();
}

// ---- The camera, the statues and the fog

Routine TaskController::cutsceneCamera(std::string objectName) {
  const Node subject = FindObject(objectName);
  if (!subject) co_return;
  Map()->lockToObject(subject, kCloseUp);
  // The lock is still on when this returns, unlike after cutsceneRunFollow().
  co_await CameraAtRest();
  co_await Seconds(kBeatSeconds);
}

void TaskController::ChapterIntroSequence(std::string statueName, std::string fogName, Action onDone) {
  StartRoutine(
      CallAfter(cutsceneDestroyRoutine(std::move(statueName), std::move(fogName)), std::move(onDone)));
}

Routine TaskController::cutsceneDestroyRoutine(std::string statueName, std::string fogName) {
  constexpr float kCrumbleSeconds = 1.2f;
  constexpr float kUnfogSeconds = 1.5f;
  // Movement is not given back at the end of this routine. That is left to cutsceneEnd().
  Map()->setMovementEnabled(false, false);
  co_await cutsceneDestroy(std::move(statueName), 0);
  co_await Seconds(kCrumbleSeconds);
  co_await cutsceneUnfog(std::move(fogName));
  co_await Seconds(kUnfogSeconds);
}

Routine TaskController::cutsceneDestroy(std::string objectName, float delayInSeconds) {
  const Node doomed = FindObject(objectName);
  if (!doomed) co_return;
  EnableShadowCamera(true);
  // Only the picture is switched off. The object itself stays active, as its MapObject has yet to
  // play the effect.
  if (const auto picture = doomed->Get<MeshRenderer>()) picture->SetEnabled(false);
  if (const auto mapObject = doomed->Get<MapObject>()) mapObject->playDestructionEffect();
  co_await Seconds(delayInSeconds);
}

Routine TaskController::cutsceneUnfog(std::string objectName) {
  if (const Node patch = FindObject(objectName)) {
    if (const auto fog = patch->Get<FogOfWar>()) {
      Map()->zoomToObject(patch, false, kMiddleDistance);
      // The fog lifts only after the camera has arrived, so that the player sees it go.
      co_await CameraAtRest();
      fog->setUncovered();
    }
    EnableShadowCamera(true);
    RPGMapController::needsShadowRefresh = true;
  }
  co_await NextFrame();
}

void TaskController::ResetFog(std::string_view objectName) {
  const Node patch = FindObject(objectName);
  if (!patch) return;
  if (const auto fog = patch->Get<FogOfWar>()) fog->unsetUncovered();
  EnableShadowCamera(false);
  RPGMapController::needsShadowRefresh = false;
}

// ---- Words and pictures over the map

void TaskController::openEnterNameDialog() {
  // Ends the wait of an earlier call, so that two of them never run side by side.
  _enterNameRoutine.Stop();
  _enterNameRoutine = StartRoutine(enterName());
}

Routine TaskController::enterName() {
  const auto dialog = UIEnterNameDialog::instance;
  if (!dialog) co_return;
  Map()->setMovementEnabled(false, true);
  dialog->Show(Game::Player().DisplayName());
  // The dialog itself is tested too, so the wait also ends if it is destroyed while open.
  co_await While([dialog] { return dialog && dialog->isOpen; });
}

void TaskController::PlayCutsceneSpeech(std::string speech, Action onDone) {
  StartRoutine(CallAfter(cutsceneSpeech(std::move(speech)), std::move(onDone)));
}

Routine TaskController::cutsceneSpeech(std::string speech) {
  Map()->setMovementEnabled(false, true);
  UICharacterDialogue::instance->performSpeech(speech);
  // Relies on performSpeech() having opened the dialogue by the time it returns. Otherwise this
  // wait would be over at once.
  co_await While(&UICharacterDialogue::IsOpen);
  Map()->setMovementEnabled(false, false);
}

Routine TaskController::cutsceneShowMapPopup(std::string name) {
  Map()->setMovementEnabled(false, true);
  if (Template::Load(name).Instantiate()) {
    // The popup gets a second to set its instance. Checked straight away, the instance might still
    // be empty and the wait would end before the popup was up.
    co_await Seconds(1);
    co_await While([] { return UIMapPopup::instance; });
  }
  Map()->setMovementEnabled(false, false);
}

// Must come before clearLocation(), which fades and hides the image that is stored here. A
// location "mill" shows the sprite "location_mill".
Routine TaskController::cutsceneSetLocation(std::string location) {
  const Node picture = FindObject("LocationCanvas")->Find("AlternateLocation");
  alternateLocationImage = picture->Get<Image>();
  alternateLocationImage->sprite = Sprite::Find("location_" + location);
  picture->SetActive(true);
  co_await FadeLocation(0, 1);
  co_await Seconds(kBeatSeconds);
}

Routine TaskController::clearLocation() {
  co_await FadeLocation(1, 0);
  alternateLocationImage->Object()->SetActive(false);
  co_await Seconds(kBeatSeconds);
}

Routine TaskController::FadeLocation(float from, float to) {
  constexpr float kFadeSeconds = 0.5f;
  // The lambda may hold references, since from and to live in this routine's frame until the fade
  // is done. Only the alpha changes: going from 1 to 0, it is 0.75 when t is 0.25.
  co_await Over(kFadeSeconds,
                [&](float t) { alternateLocationImage->color = {1, 1, 1, std::lerp(from, to, t)}; });
}

// ---- Chests

Routine TaskController::showChestRewards() {
  Map()->showHUD();
  const Player& player = Game::Player();
  const auto slot = player.getUIChestSlotAtIndex(player.getLastChestRewardIndex());
  if (slot) {
    slot->startChestRevealAnimation();
    // The index falling below zero is the sign that the reward has been dealt with. The HUD has to
    // stay up until then, as the slot is part of the interface.
    co_await While([&player] { return player.getLastChestRewardIndex() >= 0; });
  }
  co_await Seconds(1);
  Map()->hideHUD(true);
}

// Nothing is awaited in here. It is a routine so that it can stand in line with the other steps.
Routine TaskController::enableChestUnlocking(bool enabled) {
  Game::TUTORIAL_DISABLE_CHEST_SLOTS = !enabled;
  if (!enabled) co_return;
  for (int index = 0; index < Player::kChestSlots; ++index) {
    if (const auto slot = Game::Player().getUIChestSlotAtIndex(index)) slot->enableHintArrows();
  }
}

}  // namespace Vantu
