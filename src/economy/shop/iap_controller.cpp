/*
 * Fills the shop panel and chooses the moments when a sale starts or is advertised. Opening the
 * panel, the store becoming ready and a sale ended by a purchase each lead to RefreshCatalog,
 * which asks the sales service afresh whether a sale is active. Entering the map leads either to
 * the panel for a player out of lives or to PromoteSale.
 */
#include "economy/shop/iap_controller.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "economy/lives/ui_panel_no_lives.h"
#include "economy/sales/sales_service.h"
#include "economy/shop/ui_panel_iap.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/map.h"
#include "player/player.h"

using namespace Vantu;
using Orvia::Shop::Catalog;

namespace {

// The sale that begins when the player comes to look at the shop.
constexpr std::string_view kWindowShoppersSale = "teaparty";

}  // namespace

void IAPController::OnEnable() {
  // Comes first, as the last subscription below needs the purchasing service.
  Framework::InjectServices(this);
  Hub::Subscribe<Signals::ShowIAPPanel>(this, &IAPController::OnShowIapPanel);
  Hub::Subscribe<Signals::PlayerMapEnter>(this, &IAPController::OnPlayerEnteredMap);
  Hub::Subscribe(this, &IAPController::OnSaleEnded);
  Listen(_purchasingService, &::Services::Purchasing::IPurchasing::Initialised, [this] { RefreshCatalog(); });
}

void IAPController::OnDisable() {
  // This override replaces the base's version, so that has to be called by hand; the Hub
  // subscriptions are dropped separately.
  ListeningComponent::OnDisable();
  Hub::UnsubscribeAll(this);
}

void IAPController::RefreshCatalog() {
  // Nothing is lost by leaving early: the Initialised listener calls this again once the store is
  // ready.
  if (!_purchasingService->IsInitialised()) return;
  const auto& sale = _salesService->ActiveSale();
  _ui->SetCatalogAndSaleMode(sale ? BuildSaleCatalog(*sale) : BuildStandardCatalog(), sale.has_value());
}

StoreProductHandle IAPController::FindProduct(std::string_view id) const {
  StoreProductHandle product;
  _purchasingService->FindProductById(id, product);
  return product;
}

Catalog IAPController::BuildStandardCatalog() const {
  Catalog catalog;
  for (const std::string& id : Game::Config().Data().shop.standardCatalog) {
    const StoreProductHandle product = FindProduct(id);
    catalog.saleItems.push_back({product, product});
  }
  return catalog;
}

Catalog IAPController::BuildSaleCatalog(const GameConfigData::Shop::SaleEvent& sale) const {
  Catalog catalog;
  for (const auto& discount : sale.discounts) {
    // The order matters, as both fields have the same type: full price first, discounted second.
    catalog.saleItems.push_back(
        {FindProduct(discount.fullPriceItemId), FindProduct(discount.discountedItemId)});
  }
  return catalog;
}

void IAPController::OnShowIapPanel() {
  // The sale is tried before the refresh, which reads the active sale; the other way round, a sale
  // begun here would open on the standard catalogue. A refused trigger changes nothing.
  _salesService->TryTriggerSale(kWindowShoppersSale);
  RefreshCatalog();
}

void IAPController::OnSaleEnded(const Signals::PlayerSaleEnded& message) {
  // The sales service clears its active sale before publishing this, so the refresh builds the
  // standard catalogue. After a sale that merely ran out, the panel keeps its items until the next
  // refresh.
  if (message.userPurchased) RefreshCatalog();
}

void IAPController::OnPlayerEnteredMap() {
  // Without a panel instance, promotion goes ahead even at zero energy.
  if (Game::Player().Energy() > 0 || !UIPanel_NoLives::instance) return PromoteSale();
  UIPanel_NoLives::instance->show();
  _analyticsService->TrackEvent(Analytics::Events::EnergyShopShow(/*forced=*/true));
}

void IAPController::PromoteSale() {
  const auto& sales = Game::Config().Data().shop.sales.definitions;
  const auto due = std::ranges::find_if(
      sales, [this](const auto& sale) { return _salesService->ShouldTriggerSale(sale); });
  if (due != sales.end()) _salesService->TryTriggerSale(*due);

  // Advertises whichever sale is active, begun just now or earlier. Once the flag is set, later
  // map entries show no advert.
  if (_saleAdvertShown || !_salesService->ActiveSale()) return;
  _salesService->ShowAdvert(*_salesService->ActiveSale());
  _saleAdvertShown = true;
}
