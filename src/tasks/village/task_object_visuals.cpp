/*
 * Flattens the subtrees of all the choices into one list on waking, so that Contains is a plain
 * search. Ping works apart from that list.
 */
#include "tasks/village/task_object_visuals.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

void TaskObjectVisuals::OnWake() {
  for (const Node choice : Choices) Gather(choice);
}

void TaskObjectVisuals::Gather(Node branch) {
  _children.push_back(branch);
  for (const Node child : branch->Children()) Gather(child);
}

bool TaskObjectVisuals::Contains(Node object) const {
  return std::ranges::find(_children, object) != _children.end();
}

void TaskObjectVisuals::Ping() {
  // Ended and zeroed first, so that a second tap mid-wobble does not start from a tilted pose.
  _pingTween.Kill();
  Object()->SetLocalEuler({});
  _pingTween = Tweens::PunchRotation(Object(), _punch, _duration, {_vibro, _elasticity}).With(_ease);
}
