// After a defeat: an offer to fight on for gold, and then to try again or go home. It lives on the
// master canvas and is shown again at every defeat.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "ui/listening_component.h"

class Canvas;
class Image;
class Pin;
class UIAbandonBattleConfirmDialog;
class UIConfirmDialog;
class UIPanel_GameOverContinue;

namespace Vantu {

class UIPanel_GameOver : public Component {
 public:
  void show(int continueGoldCost, int healthReward, int redealReward);
  void hide();

  // The continue window's buttons.
  void closeNoContinue();
  void continueSpendDiamonds(bool automatically) { OnSpentToContinue(automatically); }
  void OnSpentToContinue(bool automatically);
  // The retry window's.
  void retryBattle();
  void closeNoRetry();

  Node continuePanelRT;
  Node retryPanelRT;
  Ref<Image> darkBG;
  bool BlockContinue = false;
  Ref<Canvas> _canvas;
  int _minGoldBeforeConfirmAbandon = 10;
  Ref<UIPanel_GameOverContinue> _continuePanel;
  Ref<UIConfirmDialog> _confirmAbandonPanel;
  Ref<UIAbandonBattleConfirmDialog> _confirmAbandonDialog;
};

}  // namespace Vantu
