// The poster that announces a sale. What it says is up to its template.
#pragma once

#include "economy/store/purchasing.h"
#include "game/config/game_config_data.h"
#include "ui/listening_component.h"

// Holds what an advert needs from opening to closing: its widgets, the callback for its close and
// the purchases still unanswered. Configure has to come before Show, since closing ends in the
// callback it stores.
class Button;
class ClipPlayer;
class UICanvasPanel;
class UIIAPButton;

class UISaleAdvertScreen final : public ListeningComponent {
 public:
  static constexpr std::string_view ScreenId = "Sale_Advert";

  // Only the callback is kept; the sale is not read.
  void Configure(const GameConfigData::Shop::SaleEvent& /*sale*/, Action onClose) { _onClose = onClose; }
  void Show();
  void Hide();

  Ref<UICanvasPanel> _canvasPanel;
  Ref<UIIAPButton> _buyButton;  // Optional.
  Ref<Button> _closeButton;
  Ref<ClipPlayer> _introAnimator;
  std::string _introAnimState;

 private:
  using StorePurchaseRequest = Services::Purchasing::StorePurchaseRequest;

  void OnEnable() override;
  void OnClose() { _onClose(); }
  void TryPurchase(const UIIAPButton& button);
  void OnPurchaseRequestResponse(const StorePurchaseRequest::Response& response);
  void ShowBusy(bool busy);

  // Added to in TryPurchase, and erased when the response comes.
  std::vector<std::shared_ptr<StorePurchaseRequest>> _pendingRequests;
  Action _onClose;
};
