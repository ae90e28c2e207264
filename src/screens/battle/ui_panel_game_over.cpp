/*
 * Leads the player through the choices after a defeat, in two windows. show() opens the continue
 * window: paying goes through OnSpentToContinue back into the fight, while refusing goes through
 * closeNoContinue, which may ask for confirmation, to Decline. Decline offers the retry window if
 * a life is left and otherwise heads for the map through closeNoRetry. Both animations share
 * windowAnimating, which makes closeNoContinue, OnSpentToContinue and closeNoRetry return early
 * while it is set.
 */
#include "screens/battle/ui_panel_game_over.h"

#include "audio/music_controller.h"
#include "battle/sequence/quest_system.h"
#include "board/widgets/game_over_widgets.h"
#include "core/util/progress.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/walk/free_roam_controller.h"
#include "messaging/signals/battle.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"
#include "player/player.h"
#include "screens/battle/leaving_battle.h"
#include "screens/battle/player_hud.h"
#include "screens/start/ui_loading_screen.h"
#include "ui/animation/popup_motion.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_confirm_dialog.h"

namespace Vantu {
namespace {

void BlurTheWood(bool blur) {
  if (const auto walk = Game::getFreeRoamController()) walk->enableScreenBlur(blur);
}

void ShowPauseButton(bool shown) {
  if (PlayerHUD::instance) PlayerHUD::instance->setPauseButtonVisible(shown);
}

// It rises with each continue of one attempt.
int ContinuePrice() {
  const auto& costs = Game::Config().Data().costs;
  // With a base of 100 and an increment of 50, for example, two earlier continues make the next
  // one cost 200.
  return costs.continueGold +
         Game::Player().stats.currentBattleAttempt.continues * costs.continueGoldIncrement;
}

}  // namespace

void UIPanel_GameOver::show(int continueGoldCost, int healthReward, int redealReward) {
  if (Game::GoldMeter) Game::GoldMeter->AddPin(&_goldMeterPin);
  BlurTheWood(true);
  _canvas->SetEnabled(true);
  _modalDialog->SetOpen(true);

  if (BlockContinue) {
    // Takes the same path as a refusal by the player, so the warning about lost gold can still
    // appear.
    closeNoContinue();
  } else {
    continuePanelRT->SetActive(false);
    retryPanelRT->SetActive(false);
    _continuePanel->GoldCost = continueGoldCost;
    _continuePanel->HealthReward = healthReward;
    _continuePanel->RedealReward = redealReward;
    _goldMeterPin.SetEnabled(true);
    StartRoutine(windowAnimation(continuePanelRT, 0.1f));
  }

  if (const auto music = Game::getMusicController()) music->playSting("QV_STG_Lose");
  ShowPauseButton(false);
  // bgAlpha is 0 before the first fade and 1 after it. At a later defeat the background is
  // therefore dark at once, and windowAnimation skips its fade loop.
  Dim(bgAlpha);
}

// Also run at the start, so that the panel begins closed. It leaves the blur alone: a continue
// stays in the same scene and has to clear it separately.
void UIPanel_GameOver::hide() {
  continuePanelRT->SetActive(false);
  retryPanelRT->SetActive(false);
  _canvas->SetEnabled(false);
  _modalDialog->SetOpen(false);
  _confirmAbandonPanel->Restore();
  if (Game::GoldMeter) Game::GoldMeter->RemovePin(&_goldMeterPin);
  ShowPauseButton(true);
}

void UIPanel_GameOver::closeNoContinue() {
  if (windowAnimating) return;
  const int goldAtStake = Game::Player().goldThisQuest;
  // At the default threshold, 9 gold is given up without a question and 10 brings up the warning.
  if (goldAtStake < _minGoldBeforeConfirmAbandon) return Decline();

  _confirmAbandonDialog->count = goldAtStake;
  _confirmAbandonPanel->Restore();  // The back key closes it with its last actions still in place.
  _confirmAbandonPanel->Setup({.confirmAction = {this, &UIPanel_GameOver::Decline},
                               .cancelAction = {this, &UIPanel_GameOver::KeepGoing}});
  _confirmAbandonPanel->Show();
  _goldMeterPin.SetEnabled(true);
}

void UIPanel_GameOver::KeepGoing() {
  _confirmAbandonPanel->Hide();
  _confirmAbandonPanel->Restore();
}

void UIPanel_GameOver::Decline() {
  constexpr float kPauseSeconds = 0.75f;
  // Decline is also called directly when too little gold is at stake, so the confirmation may not
  // have been open at all.
  _confirmAbandonPanel->Hide();
  _confirmAbandonPanel->Restore();
  _goldMeterPin.SetEnabled(false);
  StartRoutine(windowDisappearAnimation(continuePanelRT, false));
  if (Game::Player().getLives() < 1) {
    // closeNoRetry does nothing while a window is animating, so this pause has to outlast
    // PopupMotion::kLeaveSeconds, or the panel would stay up with nothing left to choose.
    After(kPauseSeconds, {this, &UIPanel_GameOver::closeNoRetry});
  } else {
    StartRoutine(windowAnimation(retryPanelRT, kPauseSeconds));
  }
}

void UIPanel_GameOver::OnSpentToContinue(bool automatically) {
  if (windowAnimating) return;
  Player& player = Game::Player();
  // The price is worked out afresh from the continues so far. The cost given to show() goes only
  // to the window.
  const int price = ContinuePrice();
  // Demo mode never reaches spendGold. When the gold is short nothing has been granted yet, and
  // the panel stays open for another choice.
  if (!Game::DEMO_MODE && !player.spendGold(price)) {
    if (!automatically) Game::showIAPPanel(this, true, "Buy to Continue");
    return;
  }

  const auto& reward = Game::Config().Data().rewards.continues;
  player.reviveHealth(reward.health);
  // Adding stops at the type's limit instead of wrapping round.
  player.SetRedeals(Math::SaturatingAdd(player.Redeals(), reward.redeals));
  // Saving comes after the price and both rewards are applied, so this save holds them together.
  player.savePlayerData(false, "continue");
  Hub::Publish(Signals::PlayerBattleContinued(price, &player, player.BattleIndex(),
                                              Game::QuestSystem().CurrentQuest()));
  hide();
  BlurTheWood(false);
}

void UIPanel_GameOver::retryBattle() {
  Player& player = Game::Player();
  // A retry publishes no PlayerBattleEnd here, whereas going home does so through AbandonBattle.
  Hub::Publish(
      Signals::PlayerBattleRetried{&player, player.BattleIndex(), Game::QuestSystem().CurrentQuest()});
  StartRoutine(windowDisappearAnimation(retryPanelRT, true));
  hide();
  UILoadingScreen::instance->reloadScene(Game::getTargetLevel());
}

void UIPanel_GameOver::closeNoRetry() {
  if (windowAnimating) return;
  AbandonBattle();
  StartRoutine(windowDisappearAnimation(retryPanelRT, true));
  hide();
}

void UIPanel_GameOver::Dim(float amount) {
  darkBG->color = Color::Black().WithAlpha(amount * PopupMotion::kDimming);
}

Routine UIPanel_GameOver::windowAnimation(Node window, float delay) {
  windowAnimating = true;
  window->SetActive(true);
  // The window is active but invisible and deaf to touches until the background has darkened and
  // the delay has passed.
  const auto group = window->Get<CanvasGroup>();
  group->alpha = 0;
  group->takesTouches = false;

  while (bgAlpha < 1) {
    bgAlpha = Progress::Advanced(bgAlpha, PopupMotion::kArriveSeconds);
    Dim(bgAlpha);
    co_await NextFrame();
  }
  co_await Seconds(delay);

  group->takesTouches = true;
  co_await Over(PopupMotion::kArriveSeconds, [window](float t) { PopupMotion::Arrive(window, t); });
  windowAnimating = false;
}

Routine UIPanel_GameOver::windowDisappearAnimation(Node window, bool fadeBG) {
  windowAnimating = true;
  co_await Over(PopupMotion::kLeaveSeconds, [=, this](float t) {
    PopupMotion::Leave(window, t);
    // Only the colour fades. bgAlpha keeps its value, and show() uses it to restore the darkness.
    if (fadeBG) Dim(1 - t);
  });
  window->SetActive(false);
  windowAnimating = false;
}

void AbandonBattleConfirmDialogController::OnEnable() {
  const auto confirmation = _dialog->_dialog;
  // Dismissal calls neither Decline nor KeepGoing, so the continue window stays as it was.
  Listen(confirmation->ModalDialog(), &ModalDialog::Dismissed, [confirmation] { confirmation->Hide(); });
}

}  // namespace Vantu
