// The bubble over a task that is open: it says the price, and leads to the task book.
#pragma once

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

 private:
  void OnLateUpdate() override;
};

}  // namespace Vantu
