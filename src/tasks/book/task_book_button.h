// Opens the task book. An arrow points it out at first; later a badge says that a task can be paid for.
#pragma once

#include "ui/listening_component.h"

class Button;

namespace Vantu {

class TaskBookButton : public ListeningComponent {
 public:
  void show();
  void OnPressed();

  bool shouldDisplayHintArrow() const;
  void updateHintArrowVisiblity();
  void updateNotificationBadge();

  Ref<Button> _button;
  Node hintArrow;
  Node notificationBadge;

 private:
  void OnEnable() override;
  void OnStart() override { show(); }
  void OnUpdate() override { updateHintArrowVisiblity(); }
};

}  // namespace Vantu
