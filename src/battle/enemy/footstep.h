// A print on the ground that shows where an enemy will hop to before it strikes.
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class Footstep final : public Component {
 public:
  // From the ground.
  Vec3 offset;
  bool isVisible = false;

  // It grows or shrinks over the next moments.
  void setVisible(bool visible) { isVisible = visible; }

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  float visibility = 0;
};
