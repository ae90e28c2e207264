// The map's table of tasks, with what each costs.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace Vantu {

class TaskController : public Component {
 public:
  static inline Ref<TaskController> instance;

  // False when no battle could begin; the player has then been told why.
  bool beginStoryOrRandomBattle();
  void setBattleTaskWasCompleted();
  bool hasCompletedTask(std::string_view name) const;
  bool isActiveTask(std::string_view name) const;

  bool battleInProgress = false;

  // Chapters count from 1.
  int totalPagesRequiredToCompleteChapter(int chapter) const;
  int totalPagesSpentOnThisChapter(int chapter) const;
};

}  // namespace Vantu
