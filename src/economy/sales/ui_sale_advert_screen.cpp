/*
 * Fades the advert in and out and sells the product on its buy button. A press creates a request,
 * marks the button busy and passes the request to the purchasing service. The response frees the
 * button, then either publishes the failure or pays out the gold, saves, hides the advert and
 * publishes the approval.
 */
#include "economy/sales/ui_sale_advert_screen.h"

#include "core/services/service.h"
#include "economy/shop/ui_iap_button.h"
#include "game/run.h"
#include "messaging/signals/economy.h"
#include "platform/skeleton/clip_player.h"
#include "platform/widgets/controls/button.h"
#include "player/player.h"
#include "ui/canvas/ui_canvas_panel.h"

using namespace Services::Purchasing;

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void UISaleAdvertScreen::OnEnable() {
  Listen(_closeButton, &Button::clicked, [this] { Hide(); });
  if (_buyButton)
    Listen(_buyButton, &UIIAPButton::Pressed, [this](const UIIAPButton& button) { TryPurchase(button); });
}

void UISaleAdvertScreen::Show() {
  _canvasPanel->Fade(1, kFadeSeconds, Ease::OutQuint);
  _introAnimator->Play(_introAnimState);
}

void UISaleAdvertScreen::Hide() {
  _canvasPanel->Fade(0, kFadeSeconds, Ease::OutQuint);
  // The close callback waits for the fade to finish, because the sales service destroys the advert
  // in it.
  After(kFadeSeconds, {this, &UISaleAdvertScreen::OnClose});
}

// The optional button is used without a check, since both callers are reached only through a press
// of it.
void UISaleAdvertScreen::ShowBusy(bool busy) {
  _buyButton->isInteractable = !busy;
  _buyButton->showSpinner = busy;
}

void UISaleAdvertScreen::TryPurchase(const UIIAPButton& button) {
  if (!button.Product) return;
  const auto request =
      StorePurchaseRequest::Create(button.Product, {this, &UISaleAdvertScreen::OnPurchaseRequestResponse});
  // This share keeps the request alive until its response arrives.
  _pendingRequests.push_back(request);
  ShowBusy(true);  // First, as a refusal may come at once.
  Framework::Service::Get<IPurchasing>()->RequestPurchase(request);
  Hub::Publish(Signals::PurchaseAttempted{request->Parameters().productId});
}

void UISaleAdvertScreen::OnPurchaseRequestResponse(const StorePurchaseRequest::Response& response) {
  std::erase(_pendingRequests, response.Request);
  ShowBusy(false);
  if (!response.Succeeded()) {
    return Hub::Publish(
        Signals::PurchaseFailed{response.Request->Parameters().productId, FailureReasonOf(response)});
  }
  // Bought with money, so sent to the cloud at once, as the shop's packs are.
  Vantu::Game::Player().increaseGold(GoldIn(*response.Result));
  // Saved after the gold is added, so that the copy includes it. The sales service logs the
  // purchase against its sale when it hears the approval published below, and then saves again.
  Vantu::Game::Player().savePlayerData(true, "payout-purchase");
  Hide();
  Hub::Publish(Signals::PurchaseApproved{*response.Result});
}
