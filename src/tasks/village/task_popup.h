// The bubble over a task that is open: it says the price, and leads to the task book.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/geometry.h"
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
  // The rows along the top of the screen and across its lower part: the bubble keeps below all that the first
  // show, and above all that the second do.
  std::vector<Node> keepBelow;
  std::vector<Node> keepAbove;

 private:
  void OnLateUpdate() override;
  void KeepClear();
  std::optional<Rect> BubbleRect() const;
  void Move(Vec2 pixels);
};

}  // namespace Vantu
