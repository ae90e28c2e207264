/*
 * Passes the difficulty label's visibility on to the sliding panel whenever it changes.
 */
#include "screens/battle/play_prompt_dialog.h"

#include "battle/interface/battle_difficulty_label_ui.h"
#include "ui/panels/ui_sliding_panel.h"

void PlayPromptDialog::OnEnable() {
  Follow(_difficultyLabel->isVisible,
         [this](bool visible) { _toggleModeSlidingPanel->isOnscreen = visible; });
}
