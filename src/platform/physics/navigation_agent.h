// NavigationAgent: walks its object to a destination, in a straight line over open ground.
#pragma once

#include <optional>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class NavigationAgent final : public Component {
 public:
  // Units a second, and units a second gained in a second.
  float speed = 3.5f;
  float acceleration = 30;
  // It comes to rest just inside this distance from its destination.
  float stoppingDistance = 0;
  // Whether it slows down as it arrives.
  bool braking = true;

  // The point is brought to the agent's own height, so Destination always reads as somewhere it can reach.
  void SetDestination(Vec3 point);
  // Where it stands, when it has none.
  Vec3 Destination() const;
  bool HasPath() const { return _destination.has_value(); }
  float RemainingDistance() const;
  Vec3 Velocity() const { return _velocity; }

  // A stopped agent keeps its destination.
  void SetStopped(bool stopped) { _stopped = stopped; }
  bool IsStopped() const { return _stopped; }
  // Puts it there at once, with no destination.
  void Warp(Vec3 position);

 private:
  void OnUpdate() override;

  std::optional<Vec3> _destination;
  Vec3 _velocity;
  bool _stopped = false;
};
