// One product in the shop, with its price and its gold. They only show what the panel writes into them.
#pragma once

#include "core/observables/properties.h"
#include "platform/services/store.h"
#include "ui/listening_component.h"

class Button;
class Image;
class Label;

enum class SalesPromoTypes { None, DiscountedPrice, BOGOF };

class UIIAPPurchaseButton final : public ListeningComponent {
 public:
  Framework::BoolProperty isProcessing;
  Framework::BoolProperty showSalePrice;
  Framework::StringProperty regularPriceString;
  Framework::StringProperty salePriceString;
  Event<const UIIAPPurchaseButton&> Pressed;

  Ref<Label> _regularPriceLabel;
  Ref<Label> _originalPriceLabel;  // The regular price again, struck out.
  Ref<Label> _salePriceLabel;
  Node _blocker;  // Shown in place of the prices while the store is thinking.
  Ref<Button> _button;

 private:
  void OnEnable() override;
  void RefreshLayout();
};

class UIIAPPurchaseValueLabel final : public ListeningComponent {
 public:
  Framework::BoolProperty showPromoPrice;
  Framework::IntProperty regularPrice;
  Framework::IntProperty promoPrice;

  Ref<Label> _regularPriceLabel;
  Ref<Label> _originalPriceLabel;
  Ref<Label> _promoPriceLabel;

 private:
  void OnEnable() override;
};

class UIIAPButton final : public ListeningComponent {
 public:
  void SetPromoType(SalesPromoTypes value);

  StoreProductHandle Product;
  Framework::BoolProperty isInteractable{true};
  Framework::BoolProperty showSpinner;
  Framework::StringProperty regularPriceText;
  Framework::StringProperty salePriceText;
  Framework::IntProperty regularValue;
  Framework::IntProperty promoValue;
  Event<const UIIAPButton&> Pressed;

  Color _blockOverlayTint{1, 1, 1, 0.5f};
  Ref<Image> _blocker;
  Ref<Button> _button;  // Optional.
  Ref<UIIAPPurchaseButton> _buyButton;
  Ref<UIIAPPurchaseValueLabel> _valueLabel;

 private:
  void OnEnable() override;
  void OnClicked();
  void ShowInteractable(bool interactable);
};
