// Keeps the map's badge of creatures that can level up, and the title of its battle button.
#pragma once

#include <string>

#include "platform/scene/component.h"

class Label;

namespace Vantu {

class TaskBookButton;

class UIMapHUD : public Component {
 public:
  static inline Ref<UIMapHUD> instance;

  void refreshHUD();
  void SetTaskButtonTitle(const std::string& title);
  Ref<Vantu::TaskBookButton> TaskBookButton() const { return _taskBookButton; }
  void showLivesPanel();

  Ref<Vantu::TaskBookButton> _taskBookButton;
  Node teamBadge;
  Ref<Label> teamBadgeCounter;
  // Either may be left out.
  Ref<Label> taskButtonTitle, taskButtonTitleUnderlay;

 private:
  void OnStart() override;
  void OnUpdate() override { refreshHUD(); }

  bool updatedBattleText = false;
};

}  // namespace Vantu
