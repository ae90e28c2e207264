// The bubble over a task that is open: it says the price, and leads to the task book.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class Label;

namespace Vantu {

class TaskObject;

// It must wake after the map's camera, so that it follows in the same frame.
class TaskPopup : public Component {
 public:
  void OpenTaskBook();

  Ref<TaskObject> task;
  Ref<Label> price;
  // Its bubble, and the columns of buttons down the sides of the screen that stand in front of it: the bubble
  // keeps out from under their buttons, towards the middle.
  Node bubble;
  std::vector<Node> keepClearOf;

 private:
  void OnLateUpdate() override;
  void KeepClear();
};

}  // namespace Vantu
