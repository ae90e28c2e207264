// Slides the play prompt's mode panel in while the battle's difficulty is shown.
#pragma once

#include "ui/listening_component.h"

class BattleDifficultyLabelUI;
class UISlidingPanelAnimator;

class PlayPromptDialog : public ListeningComponent {
 public:
  Ref<BattleDifficultyLabelUI> _difficultyLabel;
  Ref<UISlidingPanelAnimator> _toggleModeSlidingPanel;

 private:
  void OnEnable() override;
};
