// After a defeat: an offer to fight on for gold, and then to try again or go home. It lives on the
// master canvas and is shown again at every defeat.
#pragma once

#include "game/gold_meter.h"
#include "platform/scene/component.h"
#include "ui/listening_component.h"

class Canvas;
class Image;
class ModalDialog;
class UIAbandonBattleConfirmDialog;
class UIConfirmDialog;
class UIPanel_GameOverContinue;

namespace Vantu {

class UIPanel_GameOver : public Component {
 public:
  void show(int continueGoldCost, int healthReward, int redealReward);
  void hide();

  // The continue window's buttons. An automatic continue does not offer the shop when gold is short.
  void closeNoContinue();
  void continueSpendDiamonds(bool automatically) { OnSpentToContinue(automatically); }
  void OnSpentToContinue(bool automatically);
  // The retry window's.
  void retryBattle();
  void closeNoRetry();

  // Each has a canvas group.
  Node continuePanelRT;
  Node retryPanelRT;
  Ref<Image> darkBG;
  bool BlockContinue = false;
  Ref<Canvas> _canvas;
  // Open for as long as the panel shows, so that the back key cannot leave the battle behind it.
  Ref<ModalDialog> _modalDialog;
  int _minGoldBeforeConfirmAbandon = 10;
  Ref<UIPanel_GameOverContinue> _continuePanel;
  Ref<UIConfirmDialog> _confirmAbandonPanel;
  Ref<UIAbandonBattleConfirmDialog> _confirmAbandonDialog;

 private:
  void OnStart() override { hide(); }
  void Decline();
  void KeepGoing();
  void Dim(float amount);
  Routine windowAnimation(Node window, float delay);
  Routine windowDisappearAnimation(Node window, bool fadeBG);

  float bgAlpha = 0;  // Once it has faded in it stays at 1.
  bool windowAnimating = false;
  Pin _goldMeterPin{"Continue"};
};

// Lets the back key close the warning about giving up.
class AbandonBattleConfirmDialogController : public ListeningComponent {
 public:
  Ref<UIAbandonBattleConfirmDialog> _dialog;

 private:
  void OnEnable() override;
};

}  // namespace Vantu
