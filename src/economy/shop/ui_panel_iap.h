// The shop, where gold is bought with real money. Anyone opens it with Signals::ShowIAPPanel. It also pays
// out the purchases that the store delivers unasked.
#pragma once

#include <memory>
#include <vector>

#include "core/services/injection.h"
#include "economy/shop/catalog.h"
#include "economy/store/purchasing.h"
#include "game/gold_meter.h"
#include "platform/scene/component.h"

class Canvas;
class ClipPlayer;
class IAPSaleBannerController;
class Label;
class UIIAPButton;
// Enough for SetPromoType's signature, since a scoped enum has int beneath it unless told
// otherwise. Code that names its values needs ui_iap_button.h.
enum class SalesPromoTypes;

namespace Signals {
struct ShowIAPPanel;
}

namespace Vantu {

// Needs its scene references set before OnWake, apart from the optional animator. What it sells is
// set from outside through the catalogue and the sale mode, and both are kept so that either can
// change alone.
class UIPanel_IAP final : public Component {
 public:
  static inline Ref<UIPanel_IAP> instance;
  static constexpr std::string_view ScreenId = "IAP";
  static constexpr const char* kSaleIntro = "iap_sale_half_animation";

  // Reads the canvas itself, so there is no separate flag to keep in step with show() and hide().
  bool isVisible() const;
  Ref<IAPSaleBannerController> SaleBanner() const { return _saleBanner; }

  // Unlike the signal, a direct call is not turned away when the panel is already open: it
  // replaces the callbacks and restarts the timing.
  void show(Ref<Component> parent, bool displayDarkBG, Action onSuccess = {}, Action onFailure = {});
  // Refused while a purchase waits for the store.
  void hide();
  void PurchaseProduct(StoreProductHandle product);

  void SetSaleMode(bool isSale);
  void SetCatalog(Orvia::Shop::Catalog catalog);
  void SetCatalogAndSaleMode(Orvia::Shop::Catalog catalog, bool saleMode);
  // Reaches _buttons but not _salesButtons.
  void SetPromoType(SalesPromoTypes value);
  void RefreshAllButtons();

  Ref<Label> _standardTitleTextbox;
  Ref<Label> _saleTitleTextbox;
  Ref<Canvas> _canvas;
  std::vector<Ref<UIIAPButton>> _buttons;       // In the catalogue's order.
  std::vector<Ref<UIIAPButton>> _salesButtons;  // Further ones, which the catalogue does not fill.
  Node _saleItemsRoot;
  Ref<IAPSaleBannerController> _saleBanner;
  Ref<ClipPlayer> _saleIntroAnimator;  // Optional.
  Node IAPWindow;
  Node darkBG;

 private:
  using StorePurchaseRequest = ::Services::Purchasing::StorePurchaseRequest;

  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void OnShowPanel(const Signals::ShowIAPPanel& message);
  Routine AnimateWindow();
  void TrackEngagementTime();
  void ShowItem(UIIAPButton& button, const Orvia::Shop::SaleItem& item) const;

  void OnIAPButtonPressed(const UIIAPButton& button);
  // Null releases the buttons.
  void ShowBusyWith(const StoreProductHandle& product);
  void OnPurchaseRequestResponse(const StorePurchaseRequest::Response& response);
  void SettlePurchase(const StorePurchaseRequest::Response& response);
  // Returns true once the gold is added and saved, which the service takes as leave to confirm.
  bool OnUnclaimedPurchase(StoreProductHandle product);
  void PayoutPurchase(const StoreProduct& product);

  Ref<::Services::Purchasing::IPurchasing> _purchasingService;
  INJECTED_SERVICES(_purchasingService)

  Orvia::Shop::Catalog _catalog;
  bool _saleMode = false;
  // Both button lists joined once in OnWake, so a button added to either later gets no press
  // handler and is not blocked during a purchase.
  std::vector<Ref<UIIAPButton>> _cachedAllButtons;
  // Keeps the panel open for as long as it holds anything.
  std::vector<std::shared_ptr<StorePurchaseRequest>> _pendingRequests;
  // Replaced at each show() and not cleared by hide(), which lets SettlePurchase call it after the
  // payout has closed the panel.
  Action _onSuccess;
  Action _onFailure;
  // In real seconds, and the start of the span that TrackEngagementTime measures.
  double _lastShowTime = 0;
  bool _engagementTimeTracked = false;
  // The gold meter is given this pin's address, so it is a member that lasts from show() to hide()
  // and not a local.
  Pin _goldMeterPin{"IAP", true};
};

}  // namespace Vantu
