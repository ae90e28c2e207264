/*
 * Turns the tiers of the game config into offers, shows and hides the dialog on request, and
 * carries out the purchase. A chosen card leads to Choose, which buys at once if there is gold
 * enough and otherwise hands the same purchase to the shop panel. Both ways end in BuyAndDismiss,
 * which pays, adds the redeals, tells the rest of the game and closes the dialog. Meanwhile
 * OnUpdate decides whether the gold meter shows its tip.
 */
#include "economy/redeals/redeal_top_up_controller.h"

#include "economy/redeals/ui_redeal_top_up_card.h"
#include "economy/redeals/ui_redeal_top_up_dialog.h"
#include "economy/shop/ui_panel_iap.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/scene.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "platform/math/scalars.h"
#include "platform/widgets/canvas.h"
#include "player/player.h"
#include "ui/dialogs/modal_dialog.h"

using namespace Vantu;

namespace {

// An index from 0, so this is the second card. The dialog needs at least two options, or at()
// throws when the highlight comes round.
constexpr int kBestOption = 1;
constexpr float kFirstHighlightAfter = 1;
constexpr float kSecondsBetweenHighlights = 5;
// Long enough to see the chosen card jump.
constexpr float kDismissDelay = 0.3f;

const auto& Tiers() { return Game::Config().Data().redeals.tiers; }

}  // namespace

void RedealTopUpController::OnWake() {
  // The last tier counts as the dearest, so the config has to list them by rising price.
  if (!Tiers().empty()) _cachedMostExpensiveTier = Tiers().back();
}

void RedealTopUpController::OnEnable() {
  Hub::Subscribe<Signals::ShowRedealTopUpDialog>(this, &RedealTopUpController::Present);
  Hub::Subscribe<Signals::HideRedealTopUpDialog>(this, &RedealTopUpController::Dismiss);
  Hub::Subscribe<Signals::PurchaseApproved>(this, &RedealTopUpController::HighlightBestOption);
  Listen(_modalDialog, &ModalDialog::Dismissed, [this] { Dismiss(); });
  Game::SubscribeGameConfigUpdated({this, &RedealTopUpController::Configure});
  Every(kSecondsBetweenHighlights, {this, &RedealTopUpController::HighlightBestOption}, kFirstHighlightAfter);
}

void RedealTopUpController::OnDisable() {
  ListeningComponent::OnDisable();
  Hub::UnsubscribeAll(this);
  // Names the same object and method as the subscription in OnEnable.
  Game::UnsubscribeGameConfigUpdated({this, &RedealTopUpController::Configure});
  CancelAllCalls();
  if (Game::GoldMeter) Game::GoldMeter->ShowTip(false);  // The meter outlasts the battle.
}

void RedealTopUpController::OnUpdate() {
  if (!Game::GoldMeter) return;
  const bool isShopClosed = UIPanel_IAP::instance && !UIPanel_IAP::instance->isVisible();
  const bool isShort = !Game::Player().canSpendGold(_cachedMostExpensiveTier.goldCost);
  // Set anew on each update, so the tip goes as soon as one condition fails. If the dearest tier
  // costs 500, a player with 300 gold sees it while the cards are in place and the shop is shut.
  Game::GoldMeter->ShowTip(isShopClosed && _dialog->IsPresenting() && isShort);
}

void RedealTopUpController::Configure() {
  std::vector<UIRedealTopUpDialog::Config::Item> offers;
  for (int index = 0; index < std::ssize(Tiers()); ++index) {
    const Tier tier = Tiers()[index];
    // The index and tier are captured by value, because the action runs long after the loop has
    // ended.
    offers.push_back({tier.quantity, tier.goldCost, {this, [this, index, tier] { Choose(index, tier); }}});
  }
  _dialog->Configure(offers);
}

void RedealTopUpController::Present() {
  // The dialog switches its canvas off when a dismissal ends and does not switch it on itself.
  _dialog->Canvas()->SetEnabled(true);
  _dialog->Present();
}

// The dialog closes the modal entry itself, unless it is still arriving and so stays.
void RedealTopUpController::Dismiss() { _dialog->Dismiss(kDismissDelay); }

void RedealTopUpController::HighlightBestOption() {
  if (_dialog->IsPresenting()) _dialog->Options().at(kBestOption).optionCard->AnimateSheen();
}

void RedealTopUpController::Choose(int tierIndex, Tier tier) {
  const Action buy(this, [this, tierIndex, tier] { BuyAndDismiss(tierIndex, tier); });
  if (Game::Player().canSpendGold(tier.goldCost)) {
    buy();
  } else {
    Hub::Publish(Signals::ShowIAPPanel(this, true, "Buy Redeals", buy));
  }
}

void RedealTopUpController::BuyAndDismiss(int tierIndex, Tier tier) {
  Player& player = Game::Player();
  // Gold is checked again here, as this may run from the shop well after Choose. If the payment
  // fails, no redeals are given and no signal goes out, but the dialog still closes.
  if (player.spendGold(tier.goldCost)) {
    // Stops at the largest int instead of wrapping round to a negative count.
    player.SetRedeals(Math::SaturatingAdd(player.Redeals(), tier.quantity));
    // Sent after the redeals are added, so that listeners read the new count. Tiers are numbered
    // from 1 here: the first card, index 0, is reported as 1.
    Hub::Publish(Signals::PlayerSpentOnRedeal{tierIndex + 1, tier.quantity, tier.goldCost});
  }
  Dismiss();
}
