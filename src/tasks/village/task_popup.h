// The bubble over a task that is open: it says the price, and leads to the task book.
#pragma once

#include <optional>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

class Label;

namespace Vantu {

class TaskObject;

// Its layer places it each frame (`TaskPopupLayout`).
class TaskPopup : public Component {
 public:
  void OpenTaskBook();

  // Over its task, saying its price, as it would stand with nothing in the way.
  void Follow();
  // The bubble with its tail, but not its glow, in screen pixels.
  std::optional<Rect> BubbleRect() const;
  void Move(Vec2 pixels);
  // A bubble that finds no clear place hides, and takes no finger.
  void Show(bool shown);

  Ref<TaskObject> task;
  Ref<Label> price;
  Node bubble;
};

}  // namespace Vantu
