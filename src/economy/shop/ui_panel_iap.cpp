/*
 * Runs the shop panel: it opens on a signal, fills its buttons from the catalogue and the sale
 * mode, and turns a pressed button into a request to the purchasing service. While a request is
 * pending the panel refuses to hide, and the buttons for other products are blocked. The answer
 * comes back through SettlePurchase, which pays out, publishes the outcome and calls the opener's
 * callback. Purchases that no request waits for arrive at OnUnclaimedPurchase and go through the
 * same payout.
 */
#include "economy/shop/ui_panel_iap.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/extensions/lists.h"
#include "core/logging/channel_logger.h"
#include "economy/sales/sale_widgets.h"
#include "economy/shop/ui_iap_button.h"
#include "game/run.h"
#include "game/scene.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "platform/device/network.h"
#include "platform/routines/waits.h"
#include "platform/skeleton/clip_player.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "ui/animation/popup_motion.h"

namespace Vantu {
namespace {

using ::Services::Purchasing::FailureReasonOf;
using ::Services::Purchasing::GoldIn;

const Framework::ChannelLogger logger("Purchasing");
const Framework::ChannelLogger diagnostics("Diagnostics");

}  // namespace

void UIPanel_IAP::OnWake() {
  Framework::InjectServices(this);
  // The first panel to wake keeps the place, and a later one leaves it alone.
  if (!instance) instance = this;
  _cachedAllButtons = Extensions::Concat(_buttons, _salesButtons);
  // Subscribed here and not in OnEnable, since OnDisable does not take these handlers off again
  // and a second enabling would make one press buy twice.
  for (const auto button : _cachedAllButtons) button->Pressed += {this, &UIPanel_IAP::OnIAPButtonPressed};
}

void UIPanel_IAP::OnEnable() {
  Hub::Subscribe(this, &UIPanel_IAP::OnShowPanel);
  // May call OnUnclaimedPurchase before it returns, if purchases are already waiting in the
  // service. The payout and hide() can therefore run inside OnEnable, ahead of OnStart.
  _purchasingService->AddUnclaimedPurchase({this, &UIPanel_IAP::OnUnclaimedPurchase});
}

void UIPanel_IAP::OnStart() {
  // Set just before hide(), so that the time it measures is close to zero and falls under the
  // glance limit instead of counting from zero.
  _lastShowTime = Time::Real();
  hide();
}

void UIPanel_IAP::OnDisable() {
  Hub::UnsubscribeAll(this);
  if (_purchasingService)
    _purchasingService->RemoveUnclaimedPurchase({this, &UIPanel_IAP::OnUnclaimedPurchase});
}

// ---- Opening and closing

bool UIPanel_IAP::isVisible() const { return _canvas->IsEnabled(); }

void UIPanel_IAP::OnShowPanel(const Signals::ShowIAPPanel& message) {
  // A signal that arrives while the shop is open is dropped together with its callbacks, so those
  // of the first opener stay in place.
  if (isVisible()) return;
  show(message.parent, message.displayDarkBG, message.onSuccess, message.onFailure);
  Game::Analytics()->TrackEvent(Analytics::Events::IapShow(message.intent));
  diagnostics.Info("Show `{}`: intent: {}", ScreenId, message.intent);
}

void UIPanel_IAP::show(Ref<Component> /*parent*/, bool displayDarkBG, Action onSuccess, Action onFailure) {
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  if (Game::GoldMeter) Game::GoldMeter->AddPin(&_goldMeterPin);
  if (displayDarkBG) darkBG->SetActive(true);
  // Opens a new measurement. Without this reset TrackEngagementTime would go on ignoring the panel
  // after its first showing.
  _engagementTimeTracked = false;
  _lastShowTime = Time::Real();

  _canvas->SetEnabled(true);
  IAPWindow->SetActive(true);
  if (_saleIntroAnimator) _saleIntroAnimator->Play(kSaleIntro);
  StartRoutine(AnimateWindow());
}

Routine UIPanel_IAP::AnimateWindow() {
  co_await Over(PopupMotion::kArriveSeconds, [this](float t) { PopupMotion::Arrive(IAPWindow, t); });
}

void UIPanel_IAP::hide() {
  // SettlePurchase has to remove its request before it pays out, or the hide() in the payout would
  // stop here.
  if (!_pendingRequests.empty()) return;
  if (Game::GoldMeter) Game::GoldMeter->RemovePin(&_goldMeterPin);
  darkBG->SetActive(false);
  _canvas->SetEnabled(false);
  IAPWindow->SetActive(false);
  TrackEngagementTime();
  Hub::Publish(Signals::HideIAPPanel{});
}

void UIPanel_IAP::TrackEngagementTime() {
  constexpr float kGlanceSeconds = 0.1f;
  // Counts one showing at most once, whether a purchase or hide() comes first. With 20 seconds
  // stored and the shop open for 8, the first call stores 28 and the next returns here.
  if (std::exchange(_engagementTimeTracked, true)) return;
  const auto seconds = static_cast<float>(Time::Real() - _lastShowTime);
  if (seconds <= kGlanceSeconds) return;
  UserStats& stats = Game::Player().stats;
  stats.SetIapAccumEngagementSecsSincePurchase(stats.IapAccumEngagementSecsSincePurchase() + seconds);
}

// ---- The shelves

void UIPanel_IAP::SetCatalogAndSaleMode(Orvia::Shop::Catalog catalog, bool saleMode) {
  // The mode goes first, which briefly redraws the old catalogue under it. SetCatalog then redraws
  // with both new values, so the last refresh is the one that counts.
  SetSaleMode(saleMode);
  SetCatalog(std::move(catalog));
}

void UIPanel_IAP::SetSaleMode(bool isSale) {
  _saleMode = isSale;
  _saleItemsRoot->SetActive(isSale);
  _saleBanner->Object()->SetActive(isSale);
  _saleTitleTextbox->SetEnabled(isSale);
  _standardTitleTextbox->SetEnabled(!isSale);
  // Replaces whatever promotion was set before, so a caller that wants BOGOF has to call
  // SetPromoType after this.
  SetPromoType(isSale ? SalesPromoTypes::DiscountedPrice : SalesPromoTypes::None);
  RefreshAllButtons();
}

void UIPanel_IAP::SetCatalog(Orvia::Shop::Catalog catalog) {
  _catalog = std::move(catalog);
  RefreshAllButtons();
}

void UIPanel_IAP::SetPromoType(SalesPromoTypes value) {
  for (const auto button : _buttons) button->SetPromoType(value);
}

void UIPanel_IAP::RefreshAllButtons() {
  // Buttons and items are paired by position up to the shorter list: with 6 buttons and 4 items,
  // the first four are filled.
  const std::size_t count = std::min(_buttons.size(), _catalog.saleItems.size());
  for (std::size_t i = 0; i < count; ++i) ShowItem(*_buttons[i], _catalog.saleItems[i]);
}

void UIPanel_IAP::ShowItem(UIIAPButton& button, const Orvia::Shop::SaleItem& item) const {
  if (!item.regularProduct) return logger.Error("Missing regularProduct definition");
  // The product chosen here is what a press will buy, and its gold is what the button shows. The
  // prices below come from both products, so that the regular one can stand beside the sale price.
  const StoreProductHandle product = _saleMode ? item.promoProduct : item.regularProduct;
  if (!product) return;

  button.regularValue = GoldIn(*product);
  // Doubled for the BOGOF display: a product with 500 gold gives a regularValue of 500 and a
  // promoValue of 1000. The value label shows the second while showPromoPrice is on.
  button.promoValue = 2 * GoldIn(*product);
  button.regularPriceText = item.regularProduct->priceText;
  button.salePriceText = item.promoProduct ? item.promoProduct->priceText : "";
  button.isInteractable = true;
  button.Product = product;
}

// ---- Buying

void UIPanel_IAP::OnIAPButtonPressed(const UIIAPButton& button) { PurchaseProduct(button.Product); }

// Does nothing but log when the service is not ready or the network is down, and returns silently
// on a null product. In those cases no request exists, so neither opener callback runs.
void UIPanel_IAP::PurchaseProduct(StoreProductHandle product) {
  if (!_purchasingService->IsInitialised()) {
    return logger.Warn("Unable to attempt purchase as purchasing service is not yet available.");
  }
  if (!Network::IsReachable()) return logger.Warn("No internet connection.");
  if (!product) return;

  logger.Info("PURCHASE IAP");
  TrackEngagementTime();
  const auto request = StorePurchaseRequest::Create(product, {this, &UIPanel_IAP::OnPurchaseRequestResponse});
  // Recorded and shown as busy before the service is asked, because a refusal can arrive inside
  // RequestPurchase. Done afterwards, these steps would leave a request that was already answered
  // in the list and the buttons blocked for good.
  _pendingRequests.push_back(request);
  ShowBusyWith(product);
  _purchasingService->RequestPurchase(request);
  Hub::Publish(Signals::PurchaseAttempted{request->Parameters().productId});
  // Starts the count afresh for the next purchase. The time of this showing was added above, and
  // its flag keeps hide() from adding it again.
  Game::Player().stats.SetIapAccumEngagementSecsSincePurchase(0);
}

void UIPanel_IAP::ShowBusyWith(const StoreProductHandle& product) {
  for (const auto button : _cachedAllButtons) {
    if (!button) continue;
    // The test for null comes first because a button that was never filled also holds a null
    // product, and would otherwise match and spin when the buttons are released.
    const bool isBeingBought = product && button->Product == product;
    button->isInteractable = isBeingBought || !product;
    button->showSpinner = isBeingBought;
  }
}

void UIPanel_IAP::OnPurchaseRequestResponse(const StorePurchaseRequest::Response& response) {
  // An exception from the payout, a signal's listener or an opener's callback ends here in the log
  // and does not travel back into the purchasing service.
  if (!Log::Guard([&] { SettlePurchase(response); })) {
    logger.Error("Unexpected exception when processing purchase request response.");
  }
}

void UIPanel_IAP::SettlePurchase(const StorePurchaseRequest::Response& response) {
  const std::string& productId = response.Request->Parameters().productId;
  logger.Info("purchase request response = Succeeded: {} - {}", response.Succeeded(), productId);
  // Comes before the payout, whose hide() is refused as long as a request is listed.
  std::erase(_pendingRequests, response.Request);
  ShowBusyWith(nullptr);

  if (response.Succeeded()) {
    // Gold is added and saved before anyone hears of the purchase, so listeners and the callback
    // find the new balance. A failure skips this step and leaves the panel open for another try.
    PayoutPurchase(*response.Result);
    Hub::Publish(Signals::PurchaseApproved{*response.Result});
    _onSuccess();
  } else {
    Hub::Publish(Signals::PurchaseFailed{productId, FailureReasonOf(response)});
    _onFailure();
  }
}

bool UIPanel_IAP::OnUnclaimedPurchase(StoreProductHandle product) {
  PayoutPurchase(*product);
  // Tells the service that it may confirm the purchase with the store, so the payout and its save
  // have to come before it.
  return true;
}

// What is paid for with money is the player's on every install: its save is made and sent to the cloud
// before the store is told that the purchase is settled. Kept on the device alone, it would be lost to
// another install that played on meanwhile, whose copy this one then takes up.
void UIPanel_IAP::PayoutPurchase(const StoreProduct& product) {
  Game::Player().increaseGold(GoldIn(product));
  Game::Player().savePlayerData(true, "payout-purchase");
  // Has no effect while another purchase is still waiting, as when an unclaimed one is delivered
  // in the middle of a request.
  hide();
}

}  // namespace Vantu
