// Stocks the shop, and decides what greets the player on the map: the out-of-lives panel or a sale's advert.
#pragma once

#include "core/services/injection.h"
#include "economy/shop/catalog.h"
#include "game/config/game_config_data.h"
#include "ui/listening_component.h"

namespace Services {
class IAnalytics;
namespace Purchasing {
class IPurchasing;
}
namespace Sales {
class ISalesService;
}
}  // namespace Services

namespace Signals {
// Declared without its definition, as are the services and the panel, because this header names
// them just by reference or through Ref. Code that reads their members must include the full
// headers itself.
struct PlayerSaleEnded;
}

namespace Vantu {
class UIPanel_IAP;
}

class IAPController final : public ListeningComponent {
 public:
  void RefreshCatalog();

  Ref<Vantu::UIPanel_IAP> _ui;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Orvia::Shop::Catalog BuildStandardCatalog() const;
  // Handed back by value, like the standard one, so the result can be moved straight into the
  // panel's SetCatalogAndSaleMode, which takes ownership of its catalogue.
  Orvia::Shop::Catalog BuildSaleCatalog(const GameConfigData::Shop::SaleEvent& sale) const;
  StoreProductHandle FindProduct(std::string_view id) const;

  void OnShowIapPanel();
  void OnSaleEnded(const Signals::PlayerSaleEnded& message);
  void OnPlayerEnteredMap();
  void PromoteSale();

  Ref<Services::Purchasing::IPurchasing> _purchasingService;
  Ref<Services::Sales::ISalesService> _salesService;
  Ref<Services::IAnalytics> _analyticsService;
  // Lists the fields that injection fills, so a service field added above has to be named here
  // too.
  INJECTED_SERVICES(_purchasingService, _salesService, _analyticsService)

  bool _saleAdvertShown = false;
};
