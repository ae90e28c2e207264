// The map's table of tasks, with what each costs.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class TaskController : public Component {
 public:
  static inline Ref<TaskController> instance;

  // Chapters count from 1.
  int totalPagesRequiredToCompleteChapter(int chapter) const;
  int totalPagesSpentOnThisChapter(int chapter) const;
};

}  // namespace Vantu
