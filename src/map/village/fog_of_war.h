// The fog over the quarters that the story has not reached.
#pragma once

#include <string>
#include <vector>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class SpriteRenderer;

namespace Vantu {

class TaskController;

// An opening in the fog, whose scale is its radius. It has no size until its task is done.
class FogOfWar : public Component {
 public:
  // Grows from nothing, over two seconds.
  void setUncovered() { StartRoutine(Grow()); }
  void unsetUncovered();

  std::string taskName;

 private:
  void OnWake() override;
  void OnStart() override;
  Routine Grow();

  Vec3 originalScale;
  Ref<TaskController> _taskController;
};

// The clouds below this object drift where they stand, and roll away as the opening reaches them.
class FogBank : public Component {
 public:
  Node opening;

 private:
  struct Cloud {
    Ref<SpriteRenderer> picture;
    Vec3 home;
  };

  void OnWake() override;
  void OnLateUpdate() override;

  std::vector<Cloud> _clouds;
};

}  // namespace Vantu
