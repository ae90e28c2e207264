/*
 * Drives a navigation agent and a skeleton from one flag, navigating. navigateToPosition raises it
 * and starts the run clip; each update then turns the figure and lets it hop onward or, on
 * arrival, has Rest lower the flag and return to idling. A follow target's position is sent to the
 * agent again on each update until the figure is near enough.
 */
#include "map/village/rpg_map_npc.h"

#include "platform/physics/navigation_agent.h"
#include "platform/scene/scene_object.h"

namespace Vantu {

void RPGMapNPC::OnWake() {
  constexpr float kStoppingDistance = 2;
  skel_anim = Object()->Get<Skeleton>();
  agent = Object()->Get<NavigationAgent>();
  agent->braking = true;
  agent->stoppingDistance = kStoppingDistance;
  // Kept because Hop sets the agent's speed to 0 between hops and needs the full value back.
  originalNavAgentSpeed = agent->speed;
}

void RPGMapNPC::OnStart() {
  rootBone = skel_anim->FindBone(movementBoneName);
  if (followTarget) navigateToPosition(followTarget->Position());
}

void RPGMapNPC::OnUpdate() {
  if (followTarget && !hasReachedDestination()) navigateToPosition(followTarget->Position());
  if (!navigating || hasReachedDestination()) return Rest();
  FaceTheWayAhead();
  if (lockMovementToPositiveRootY) Hop();
}

void RPGMapNPC::navigateToPosition(Vec3 targetPosition, float /*_runScale*/) {
  // Only the change from resting to walking starts the clip. Following calls this on each update
  // and would otherwise keep restarting it.
  if (!navigating && !AnimRunName.empty()) {
    skel_anim->Clear();
    skel_anim->Play(AnimRunName, true);
    playingIdleAnim = false;
  }
  navigating = true;
  agent->SetDestination(targetPosition);
  agent->SetStopped(false);
}

void RPGMapNPC::stopNavigating() {
  if (std::exchange(navigating, false)) agent->SetStopped(true);
}

bool RPGMapNPC::hasReachedDestination() const {
  const Vec3 destination = followTarget ? followTarget->Position() : agent->Destination();
  return glm::distance(Object()->Position(), destination) <= agent->stoppingDistance;
}

float RPGMapNPC::navigationDistance() const {
  constexpr float kNoPath = 1000;
  return agent->HasPath() ? agent->RemainingDistance() : kNoPath;
}

Vec3 RPGMapNPC::getNavigationTarget() const { return agent->Destination(); }

void RPGMapNPC::teleportToPosition(Vec3 targetPosition) {
  agent->Warp(targetPosition);
  navigating = false;
}

void RPGMapNPC::Rest() {
  stopNavigating();
  // A hopping figure lands before it idles: while the bone is up this returns, and a later update
  // tries again.
  if (playingIdleAnim || IsInMidHop() || AnimRunName.empty()) return;
  skel_anim->Play("idle", true);
  playingIdleAnim = true;
}

// Figures are drawn facing left.
void RPGMapNPC::FaceTheWayAhead() {
  const float across = agent->Velocity().x;
  if (across != 0) skel_anim->flipX = across > 0;
}

void RPGMapNPC::Hop() {
  if (!IsInMidHop()) {
    agent->speed = 0;
  } else if (navigationDistance() >= minHopDistance) {
    agent->speed = originalNavAgentSpeed;
  } else if (stopNavigatingWhenCloseEnough) {
    stopNavigating();
  }
}

bool RPGMapNPC::IsInMidHop() const {
  return lockMovementToPositiveRootY && rootBone && rootBone.Position().y > 0;
}

}  // namespace Vantu
