/*
 * Each update chooses a pace from the acceleration, top speed and braking, then moves the object
 * straight towards its destination. Without a destination the distance left is zero, so the agent
 * rests.
 */
#include "platform/physics/navigation_agent.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

void NavigationAgent::SetDestination(Vec3 point) {
  _destination = {point.x, Object()->Position().y, point.z};
}

Vec3 NavigationAgent::Destination() const { return _destination.value_or(Object()->Position()); }

float NavigationAgent::RemainingDistance() const {
  return glm::distance(Object()->Position(), Destination());
}

void NavigationAgent::Warp(Vec3 position) {
  Object()->SetPosition(position);
  _destination.reset();
  _velocity = {};
}

void NavigationAgent::OnUpdate() {
  // Aiming a little inside the stopping distance means that rounding never leaves it just outside.
  constexpr float kShareOfStoppingDistance = 0.98f;
  const float toGo = RemainingDistance() - stoppingDistance * kShareOfStoppingDistance;
  if (_stopped || toGo <= 0) {
    _velocity = {};
    return;
  }

  float pace = std::min(speed, glm::length(_velocity) + acceleration * Time::Delta());
  // The highest pace that can still be shed in the way left: an acceleration of 30 with 0.15 to go
  // allows 3.
  if (braking) pace = std::min(pace, std::sqrt(2 * acceleration * toGo));
  const Vec3 here = Object()->Position();
  _velocity = Math::Normalised(Destination() - here) * pace;
  // Capping the move at toGo keeps a long frame from overshooting the stopping point.
  Object()->SetPosition(Math::MoveTowards(here, Destination(), std::min(toGo, pace * Time::Delta())));
}
