// Walks a figure over the map. It goes beside a Skeleton and a NavigationAgent.
#pragma once

#include <string>

#include "platform/skeleton/skeleton.h"

class NavigationAgent;

namespace Vantu {

class RPGMapNPC : public Component {
 public:
  // Every figure keeps its own pace, whatever the scale.
  void navigateToPosition(Vec3 targetPosition, float _runScale = 1);
  // With nothing, it stops following.
  void followObject(Node obj) { followTarget = obj; }
  void stopNavigating();
  // Within the agent's stopping distance, which is 2.
  bool hasReachedDestination() const;
  // 1000 with nowhere to go.
  float navigationDistance() const;
  Vec3 getNavigationTarget() const;
  void teleportToPosition(Vec3 targetPosition);

  // For a figure that hops: it moves only while that bone is off the ground.
  bool lockMovementToPositiveRootY = false;
  std::string movementBoneName = "root";
  float minHopDistance = 1.5f;
  bool stopNavigatingWhenCloseEnough = true;
  // With none, its clips are left alone.
  std::string AnimRunName = "toddle";

  Node followTarget;
  bool navigating = false;
  Ref<NavigationAgent> agent;
  Ref<Skeleton> skel_anim;
  float originalNavAgentSpeed = 0;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void Rest();
  void FaceTheWayAhead();
  void Hop();
  bool IsInMidHop() const;

  Bone rootBone;
  bool playingIdleAnim = false;
};

}  // namespace Vantu
