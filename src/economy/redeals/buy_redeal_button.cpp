/*
 * Keeps the redeal button in step with the player's redeals and answers a purchase with a gleam.
 * Pressing the button publishes a signal that asks for the top-up dialog, so the two know nothing
 * of each other. A change in the redeals leads to Refresh, and a purchase signal starts Celebrate,
 * which ends in Refresh too.
 */
#include "economy/redeals/buy_redeal_button.h"

#include "board/widgets/ui_redeal_button.h"
#include "fx/props/oscillators.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "player/player.h"

using namespace Vantu;

// The comparison is strict: with an unlock index of 10, a player at battle 10 has no button and
// one at 11 has.
bool BuyRedealButton::IsAvailable() {
  return Game::Player().BattleIndex() > Game::UnlockBattleIndex(GameMechanics::Redeal);
}

void BuyRedealButton::OnEnable() {
  _button->visible = IsAvailable();
  Listen(_button, &UIRedealButton::Pressed, [] { Hub::Publish(Signals::ShowRedealTopUpDialog{}); });
  Hub::Subscribe<Signals::PlayerSpentOnRedeal>(this, &BuyRedealButton::OnSpentOnRedeal);
  Follow(Game::Player().redeals, [this](int) { Refresh(); });
}

void BuyRedealButton::OnDisable() {
  ListeningComponent::OnDisable();
  Hub::UnsubscribeAll(this);
}

void BuyRedealButton::Refresh() {
  constexpr float kFastestThrob = 0.5f;
  constexpr float kSlowestThrob = 1;
  const int redeals = Game::Player().Redeals();
  _button->count = redeals;
  _button->text = ScriptLocalization::Get("REDEALS");

  // The fewer the redeals, the faster the throb. With a warning limit of 4 and 2 redeals left,
  // ease is 0.5, so the count throbs over 0.75 seconds and the label over 1.5.
  const float ease = Math::InverseLerp(0, static_cast<float>(_maxRedealsToWarn), static_cast<float>(redeals));
  const float throbSeconds = Math::Lerp(kFastestThrob, kSlowestThrob, ease);
  _lowCountOscillator->SetDuration(throbSeconds);
  _lowLabelOscillator->SetDuration(2 * throbSeconds);
  _lowCountOscillator->SetIsActive(redeals <= _maxRedealsToWarn);
  _lowLabelOscillator->SetIsActive(redeals <= _maxRedealsToWarn);
}

void BuyRedealButton::OnSpentOnRedeal() {
  // A second purchase restarts the celebration, so two never overlap.
  _celebration.Stop();
  _celebration = StartRoutine(Celebrate());
}

Routine BuyRedealButton::Celebrate() {
  constexpr float kDialogLeavingSeconds = 0.5f;
  constexpr float kGleamSeconds = 0.2f;
  co_await Seconds(kDialogLeavingSeconds);
  _button->PlaySheen();
  co_await Seconds(kGleamSeconds);
  Refresh();
}

void HintRedeal::OnEnable() {
  _redealButton->count = Game::Player().Redeals();
  _redealButton->text = ScriptLocalization::Get("REDEAL");
}
