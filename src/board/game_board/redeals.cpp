// Throwing the choice row away for a better one.

#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "board/widgets/ui_deal_card.h"
#include "board/widgets/ui_redeal_button.h"
#include "fx/sprites/animated_fx.h"
#include "game/gold_meter.h"
#include "game/save/save_game_service.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/interface.h"
#include "platform/math/scalars.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "ui/notices/ui_notice_indicator.h"

namespace Vantu {
namespace {

// Carries a redeal from the press of the button to a new choice row. The button only publishes a
// signal, TryRedeal decides, and UseRedeal pays, clears the row and orders the next one. Its own
// signal comes back to OnPlayerUsedRedeal, which updates the deck and saves. With no redeals left,
// a dialog is asked for instead, and a purchase made during the battle leads back to TryRedeal.
constexpr float kPromptFadeSeconds = 0.2f;

}  // namespace

bool GameBoard::HasRedeals() const { return Player().Redeals() > 0; }

void GameBoard::OnRedealButtonPressed() { Hub::Publish(Signals::PlayerTryUseRedeal{}); }

bool GameBoard::TryRedeal() {
  if (TUTORIAL_DISABLE_REDEAL) return false;
  Hub::Publish(Signals::PlayerTriedUseRedeal{});

  // The turn is tested before the supply, so a player who has to wait is told so and is not shown
  // the top-up dialog.
  if (!IsRedealAllowed()) {
    Refuse("ALERT_REDEAL_WAIT_TURN");
    return false;
  }
  if (!HasRedeals()) {
    _dealCard->RedealCard()->Press(0.5f);
    Hub::Publish(Signals::ShowRedealTopUpDialog{});
    return false;
  }
  UseRedeal();
  return true;
}

void GameBoard::UseRedeal() {
  _lastTurnRedealUsed = _playerTurnCount;
  // The new number has to be in place before the signal goes out, because OnPlayerUsedRedeal reads
  // it for the deck and then saves the game.
  Player().SetRedeals(Player().Redeals() - 1);
  // At the top of its range the count stays where it is instead of wrapping round.
  _redealsUsed = Math::SaturatingAdd(_redealsUsed, 1);
  Player().stats.currentBattle.redeals = _redealsUsed;
  Hub::Publish(Signals::PlayerUsedRedeal{.tally = _redealsUsed, .payTier = _paidRedealsUsed});

  // The exchange empties the row before the first card is destroyed, so the board's list never
  // holds a destroyed card.
  for (const auto card : std::exchange(cardsInPlayerChoice, {})) Destroy(card->Object());
  _redealingBecausePlayerUsedRedeal = true;
  After(0.5f, {this, &GameBoard::dealPlayerChoices});
}

void GameBoard::OnPlayerUsedRedeal() {
  playerDealingInactivityTime = 0;
  _dealCard->enable = false;
  _dealCardController->Redeal(Player().Redeals());
  SaveGameService()->Save(false);
}

void GameBoard::OnPlayerBoughtRedeals() {
  // Redeals bought outside the fighting phase are not spent at once.
  if (phase.Value() != BattlePhases::Battling) return;
  // Counted before the redeal is tried, since UseRedeal sends this number along as the pay tier.
  ++_paidRedealsUsed;
  HideRedealCost();
  TryRedeal();
}

void GameBoard::OnShowRedealTopUpDialog() {
  _redealPin->SetEnabled(true);
  Tweens::Fade(chooseCardsText, 0, kPromptFadeSeconds);
}

void GameBoard::OnHideRedealTopUpDialog() {
  Tweens::Fade(chooseCardsText, 1, kPromptFadeSeconds);
  // The pin goes back to the general rule for the gold meter, so closing the dialog does not
  // necessarily hide the meter.
  _redealPin->SetEnabled(ShowGoldMeter());
}

void GameBoard::ShowRedealCost() {
  // The cost appears only when a redeal is allowed this turn and the player has none left to pay
  // with.
  if (TUTORIAL_DISABLE_REDEAL || HasRedeals() || !IsRedealAllowed()) return;
  _dealCard->NoticeIndicator()->cost = "";
  _dealCard->NoticeIndicator()->Show();
}

void GameBoard::HideRedealCost() { _dealCard->NoticeIndicator()->Hide(); }

void GameBoard::OnPlayerCardChoiceToggled() {
  if (TUTORIAL_DISABLE_REDEAL) return;
  if (IsRedealAllowed()) {
    _dealCard->RedealButton()->PlaySheen();
    _dealCard->RedealCard()->Reveal();
    redealHintFX->replayAnimation();
  }
  if (!CanRedeal()) ShowRedealCost();
}

// Again and again, for as long as the player hesitates over the row.
void GameBoard::HintAtRedeal() {
  // Time is counted even while a redeal is barred, so the hint may come at once when it is allowed
  // again.
  playerDealingInactivityTime += Time::Delta();
  if (TUTORIAL_DISABLE_REDEAL || !IsRedealAllowed()) return;
  const float delay = HasRedeals() ? playerDealingInactivityHintDelay : playerGetMoreRedealsHintDelay;
  if (playerDealingInactivityTime < delay) return;

  playerDealingInactivityTime = 0;
  _dealCardController->Hint();
  if (!HasRedeals()) _dealCard->NoticeIndicator()->Sheen();
}

void GameBoard::hideRedealButton() { _dealCard->RedealButton()->visible = false; }

void GameBoard::showRedealButton() { _dealCard->RedealButton()->visible = true; }

void GameBoard::showRedealHintArrow(bool active) { redealHintArrow->SetActive(active); }

}  // namespace Vantu
