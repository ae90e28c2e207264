// The looks of a task's place: as it was found, and as each building that may be put there.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tweens.h"

class TaskObjectVisuals : public Component {
 public:
  // Everything in any of the choices.
  const std::vector<Node>& Children() const { return _children; }
  bool Contains(Node object) const;
  // A wobble, in answer to a tap.
  void Ping();

  Node Default;
  std::vector<Node> Choices;

  Vec3 _punch{0, 0, 10};  // degrees
  int _vibro = 10;
  float _elasticity = 0;
  float _duration = 1.6f;
  Ease _ease = Ease::Linear;

 private:
  void OnWake() override;
  void Gather(Node branch);

  std::vector<Node> _children;
  Tween _pingTween;
};
