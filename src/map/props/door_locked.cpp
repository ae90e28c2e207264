/*
 * Runs a door through three stages that OnUpdate drives each frame: locked, shedding its chains,
 * and swinging open. The party coming near, or walking into the door, starts the first change.
 * DropChains then calls openDoor once the chains have run off, and Swing sends the party on. The
 * two factors hold the progress, and the padlock flies in a routine of its own beside them.
 */
#include "map/props/door_locked.h"

#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"

namespace Vantu {
namespace {

constexpr float kVolume = 0.5f;
// Beyond the point where the chains are done, which is at 0.5 + 1 / 1.3, or about 1.27.
constexpr float kUnlockEnds = 1.9f;
constexpr float kNeverLocked = 100;

}  // namespace

void DoorLocked::OnStart() {
  leftDoor = Object()->Find("DoorLeft");
  rightDoor = Object()->Find("DoorRight");
  padlock = Object()->Find("Padlock");
  padlockOpen = padlock->Find("padlock_open");
  padlockClosed = padlock->Find("padlock_closed");
  for (std::size_t i = 0; i < chains.size(); ++i) chains[i] = Object()->Find(fmt::format("Chain{}", i + 1));

  // A locked door keeps its chains and closed padlock; only the open padlock is hidden until the
  // unlocking.
  if (isLocked) return padlockOpen->SetActive(false);
  // Lies above kUnlockEnds, so OnUpdate does not run DropChains for a door that starts unlocked.
  unlockFactor = kNeverLocked;
  padlock->SetActive(false);
  for (const Node chain : chains) chain->SetActive(false);
}

void DoorLocked::OnUpdate() {
  // Height is left out, so a door on a slope unlocks at the same ground distance.
  const Vec3 fromParty = Flattened(Object()->Position() - Game::getFreeRoamController()->teamPosition);
  if (isLocked && glm::length(fromParty) < doorOpenDistance) unlockOrOpenDoor();
  if (isOpen) Swing();
  if (!isLocked && unlockFactor < kUnlockEnds) DropChains();
}

void DoorLocked::unlockOrOpenDoor() {
  // A second call while the chains still fall comes here too, and opens the door without waiting
  // for them.
  if (!isLocked) return openDoor();
  isLocked = false;
  unlockFactor = 0;
  padlockOpen->SetActive(true);
  padlockClosed->SetActive(false);
  StartRoutine(ThrowPadlock());
  Game::getFreeRoamController()->stopSteppingForwards();
  Game::playAudio(chainsDropAudio, kVolume);
}

void DoorLocked::openDoor() {
  // DropChains asks again on each frame after the chains are done, so only the first call may play
  // the sound and free the node.
  if (std::exchange(isOpen, true)) return;
  Game::playAudio(doorOpenAudio, kVolume);
  if (blockedPathNode) blockedPathNode->setBlockedForPlayer({});
}

void DoorLocked::Swing() {
  constexpr float kSeconds = 2.75f;
  constexpr float kWideEnough = 0.1f;
  constexpr float kDegrees = 80;

  // Tested before the factor moves on, so the party starts a frame after the gap is wide enough,
  // and the flag keeps it to one call.
  if (openFactor > kWideEnough && !std::exchange(openedEnoughToStepThrough, true)) {
    Game::getFreeRoamController()->stepForwards();
  }
  openFactor = Progress::Advanced(openFactor, kSeconds);
  const float angle = Interpolate::easeOutBack(0, kDegrees, openFactor);
  leftDoor->SetLocalEuler({0, -angle, 0});
  rightDoor->SetLocalEuler({0, angle, 0});
}

void DoorLocked::DropChains() {
  constexpr float kSeconds = 0.65f;
  constexpr float kChainsStart = 0.5f, kChainsPace = 1.3f;
  constexpr float kChainLength = 10.5f;

  unlockFactor += Time::Delta() / kSeconds;
  // The chains wait until the factor is 0.5, about 0.33 seconds in, and have run off at about 0.83
  // seconds.
  const float progress = Math::Clamp01((unlockFactor - kChainsStart) * kChainsPace);
  const float run = Interpolate::easeInCubic(0, kChainLength, progress);
  for (std::size_t i = 0; i < chains.size(); ++i) {
    chains[i]->Child(0)->SetLocalPosition(Axis::Up * (i < 2 ? -run : run));
  }
  // The clamp gives exactly 1 at the end, so the comparison holds even when a long frame jumps far
  // past it.
  if (progress == 1) openDoor();
}

// Towards the viewer and off to the right.
Routine DoorLocked::ThrowPadlock() {
  constexpr float kSeconds = 1;
  constexpr float kGravity = 9.81f;

  const Node eye = Camera::Main()->Object();
  // Taken once, so the throw keeps its direction if the camera turns. After the full second the
  // padlock is 1 to the right, 2 nearer and about 4.9 lower.
  const Vec3 velocity = eye->Right() - 2.f * eye->Forward();
  const Vec3 start = padlockOpen->Position();
  co_await Over(kSeconds, [&](float share) {
    const float t = share * kSeconds;
    padlockOpen->SetPosition(start + velocity * t + Axis::Down * (kGravity * t * t / 2));
  });
  padlockOpen->SetActive(false);
}

}  // namespace Vantu
