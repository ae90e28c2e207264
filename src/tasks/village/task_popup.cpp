#include "tasks/village/task_popup.h"

#include "messaging/signals/map.h"
#include "platform/widgets/graphics/label.h"
#include "tasks/village/task_object.h"

namespace Vantu {

void TaskPopup::OpenTaskBook() { Hub::Publish(Signals::UserOpenTaskBook{}); }

void TaskPopup::OnLateUpdate() {
  task->updateUIPosition();
  price->text = std::to_string(task->pagesRequired);
}

}  // namespace Vantu
