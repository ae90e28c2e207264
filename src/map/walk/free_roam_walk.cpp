/*
 * Places the party on arrival, moves it along its path list, and works out its heading and the
 * height of its eye. A frame runs from OnUpdate to updateCameraForDistance, which either walks or
 * turns on the spot, then finds the ground and hands the eye to UpdateView. The steps share
 * teamPosition, targetLookPosition and yaw: the first two say where to stand and look, and
 * TurnTowards brings yaw round to match. The node network is built before the party is placed,
 * since its first path list comes from the entrance's node.
 */
#include "audio/audio_service.h"
#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/sequence/quest_system.h"
#include "developer/game_debugger.h"
#include "fx/feedback/spawners.h"
#include "fx/rendering/face_camera.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/paths/path_finder.h"
#include "map/paths/path_node.h"
#include "map/walk/free_roam_controller.h"
#include "map/walk/region_exit.h"
#include "platform/physics/raycast.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"

namespace Vantu {
namespace {

// Distance along the path from the party to the point it looks at: 3 along the path, it looks at
// the point 8 along.
constexpr float kLookAhead = 5;

// Shares of the remaining turn, each frame.
constexpr float kTurnWhileWalking = 0.25f;
// Scaled by the time scale where it is used, so a standing party does not turn at scale 0.
constexpr float kTurnWhileStanding = 0.15f;

// The current quest's entrance wins over the two named objects. An empty result sends onLevelStart
// to the region exits.
Node FindEntrance() {
  const Ref<Quest> quest = Game::QuestSystem().getCurrentQuest();
  if (const Node entrance = quest ? quest->getCurrentEntrance() : nullptr) return entrance;
  if (const Node entrance = FindObject("FORWARDS")) return entrance;
  return FindObject("REGION_START");
}

void PlayFootstep(Vec3 point) {
  constexpr int kSounds = 4;
  const std::string name = fmt::format("footstep_gravel_0{}", Random::Cosmetic().Range(1, kSounds + 1));
  Game::Audio()->PlaySfxAtPoint(ScriptHelpers::loadAudio(name), point);
}

}  // namespace

void FreeRoamController::OnWake() {
  constexpr float kFlyThroughHeight = 2.4f;
  constexpr float kFlyThroughSpeed = 2;
  constexpr float kFlyThroughPace = 0.25f;

  instance = this;
  recordFlyThrough = GameDebugger::instance && GameDebugger::instance->recordFlyThrough;
  if (recordFlyThrough) {
    headHeight = kFlyThroughHeight;
    walkSpeed = kFlyThroughSpeed;
  }
  // A fly-through runs at a quarter of the game's own scale: a timeScale of 2 gives 0.5.
  Time::SetScale(Game::timeScale * (recordFlyThrough ? kFlyThroughPace : 1));
  SetUpCamera();
  Game::setFreeRoamController(this);
}

void FreeRoamController::OnUpdate() {
  updateCameraBlur();
  UpdateShake();
  // Blur and shake go on under an override object, while the rest of the frame is skipped.
  if (!cameraOverrideObject) updateCameraForDistance(true);
}

// ---- Arriving

void FreeRoamController::onLevelStart() {
  pathFinder = Object()->GetOrAdd<PathFinder>();
  pathFinder->allNodes = PathNode::BuildNetwork();
  pathFinder->createNavMesh();

  if (const Node entrance = FindEntrance()) {
    teleportToEntrance(entrance, false);
  } else {
    PlaceWithoutEntrance();
  }
  SnapEye();
}

// Sets no path list, so with none from elsewhere the party has nothing to follow and can just turn
// on the spot. With no exits its position stays as it was.
void FreeRoamController::PlaceWithoutEntrance() {
  const auto exits = FindAll<RegionExit>();
  if (exits.empty()) return Log::Warning("There is no way into {}", Scenes::ActiveName());

  const Node spot = Random::Pick(exits)->Object();
  teamPosition = spot->Position();
  yaw = spot->Euler().y;
  targetLookPosition = teamPosition + spot->Forward();
}

void FreeRoamController::teleportToEntrance(Node entrance, bool playTeleportSparks) {
  constexpr float kTeleportVolume = 0.6f;
  constexpr float kSparksAhead = 0.2f;
  if (!entrance) return;

  const auto node = entrance->Get<PathNode>();
  yaw = entrance->Euler().y;
  steppingForwards = false;
  // An entrance without a PathNode gives no path list, and the party then stands there facing the
  // entrance's forward direction.
  pathToTravel = node ? node->getNonDummyPathListAtIndex(0) : nullptr;
  pathTravelDistance = 0;
  teamPosition = entrance->Position();
  // A fallback that LookDownThePath overwrites when there is a path.
  targetLookPosition = teamPosition + entrance->Forward();
  LookDownThePath();
  // Must follow the new position and precede the sparks, which start from cameraBlendPosition.
  SnapEye();

  // Facing down the path at once, whatever the first look of the eye turned to.
  const Vec3 facing = Heading(teamPosition, targetLookPosition);
  TurnTowards(facing, 1);
  if (facing != Vec3()) _camera->Object()->SetRotation(Math::LookRotation(facing));

  if (!playTeleportSparks) return;
  Game::playAudio(mirrorTeleportAudio, kTeleportVolume);
  Template::Load("TeleportSparks")
      .Instantiate({.position = cameraBlendPosition + _camera->Object()->Forward() * kSparksAhead});
}

void FreeRoamController::SnapEye() {
  // GroundEye can change lastFootstepSign, hence the reset after it. The frame run below is silent
  // too, so arriving makes no footstep.
  cameraBlendPosition = GroundEye(false);
  lastFootstepSign = 1;
  updateCameraForDistance(false);
}

// ---- Walking

void FreeRoamController::setMovementEnabled(bool enabled, bool blur) {
  movementEnabled = enabled;
  enableScreenBlur(blur);
}

Ref<PathNode> FreeRoamController::getPathToTravelLookNode() const {
  const bool leadsOn = pathToTravel && pathToTravel->pathNodeCount() > 1;
  // Index 0 is where the list starts, so a list of fewer than two nodes has no node to look
  // towards.
  return leadsOn ? pathToTravel->getPathNodeAtClampedIndex(1) : nullptr;
}

void FreeRoamController::reverseDirection() {
  if (!pathToTravel) return;
  pathToTravel = pathToTravel->getReversePath();
  // Measures the same spot from the other end: 3 along a path whose reverse is 10 long becomes 7.
  pathTravelDistance = pathToTravel ? pathToTravel->getPathLength() - pathTravelDistance : 0;
  LookDownThePath();
}

void FreeRoamController::updateCameraForDistance(bool playFootstepSounds) {
  if (steppingForwards && movementEnabled && pathToTravel) {
    Walk();
  } else {
    FaceEncounter();
  }
  UpdateView(GroundEye(playFootstepSounds));
}

void FreeRoamController::Walk() {
  constexpr float kStrideRate = 0.0625f;

  const float left = pathToTravel->getPathLength() - pathTravelDistance;
  // Never past the end of the list: at speed 4 a frame of 0.1 s asks for 0.4, but with 0.3 left
  // the step is 0.3.
  const float step = std::min(walkSpeed * Time::Delta(), left);
  pathTravelDistance += step;
  bobFactor += step * walkSpeed * kStrideRate;
  // Read before the list is changed below, so the last step lands on the end of the old one.
  teamPosition = pathToTravel->getPathPosition(pathTravelDistance, false);

  // An exact comparison works here because std::min returns one of its two arguments unchanged.
  if (step == left) {
    steppingForwards = false;
    // The look point below is measured along the new list from 0. At a dead end this is null, and
    // the old look point stays.
    pathToTravel = pathToTravel->getNextIdealPath();
    pathTravelDistance = 0;
  }
  LookDownThePath();
  TurnTowards(Heading(teamPosition, targetLookPosition), kTurnWhileWalking);
}

void FreeRoamController::LookDownThePath() {
  if (pathToTravel) targetLookPosition = pathToTravel->getPathPosition(pathTravelDistance + kLookAhead, true);
}

void FreeRoamController::FaceEncounter() {
  const auto objectives = Game::getObjectiveController();
  // Without a current objective the party goes on turning to the last look point.
  if (const auto group = objectives ? objectives->getCurrentObjective() : nullptr) {
    targetLookPosition = group->getPosition();
  }
  TurnTowards(Heading(teamPosition, targetLookPosition), kTurnWhileStanding * Time::Scale());
}

// At a dead end the party stands on the point that it was looking at, and keeps its heading.
void FreeRoamController::TurnTowards(Vec3 direction, float share) {
  if (direction == Vec3()) return;
  // Blends rotations, not yaw numbers, since headings of 350 and 10 are 20 degrees apart and not
  // 340. A share of what is left eases the turn out: 40 degrees at 0.25 turns about 10, then about
  // 7.5.
  yaw = Math::EulerAngles(Math::Lerp(Math::Euler(0, yaw, 0), Math::LookRotation(direction), share)).y;
}

Vec3 FreeRoamController::GroundEye(bool playFootstepSounds) {
  constexpr float kStridePhase = 1.6f;

  const Vec3 height = Axis::Up * headHeight;
  // Cast from eye height, so ground that rises above the path point, but not above the eye, is
  // still found.
  const auto ground = Physics::RaycastDown(teamPosition + height, kGroundLayers);
  if (!ground) return teamPosition + height;

  // The cosine changes sign every pi / 1.6, about 1.96 of bobFactor. At speed 4, Walk adds 0.25
  // for each unit walked, which makes a footstep about every 7.9 units.
  const float foot = std::cos((bobFactor + 1) * kStridePhase);
  if (!recordFlyThrough && foot * lastFootstepSign < 0) {
    // Noted even when silent, so that a muted call does not leave a footstep due for the next one.
    lastFootstepSign = foot;
    if (playFootstepSounds) PlayFootstep(ground->point);
  }
  return ground->point + height;
}

// ---- Encounters

void FreeRoamController::beginFreeRoamCombat(Vec3 /*position*/, Node combatMarker) {
  // With the walk stopped, the next frames go to FaceEncounter, which turns the party to the
  // objective.
  steppingForwards = false;
  focusOnObject(combatMarker);
}

// An empty node releases the look, which is how stopNavigating uses it.
void FreeRoamController::focusOnObject(Node focusObject) {
  autolookTarget = focusObject;
  autolookAtDestination = false;
}

void FreeRoamController::inspectCharacter(int /*index*/) {
  const bool fighting = Game::getObjectiveController()->getFreeRoamCombat();
  // Drops a marked route when there is neither a fight nor a quest being played.
  if (!fighting && !Game::QuestSystem().isPlayingQuest()) stopNavigating();
}

}  // namespace Vantu
