/*
 * Wires each shop widget's properties to its labels, overlay and spinner, so that writing a
 * property is all a caller does to change the display. UIIAPButton is the outer widget: it passes
 * prices down to the purchase button and gold amounts down to the value label, and those two
 * choose which of their labels show. Clicks travel the other way, as Pressed events carrying the
 * widget.
 */
#include "economy/shop/ui_iap_button.h"

#include "core/extensions/text.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"

using Extensions::FormatCoins;

void UIIAPPurchaseButton::OnEnable() {
  Follow(regularPriceString, [this](const std::string& price) {
    _regularPriceLabel->text = price;
    _originalPriceLabel->text = price;
  });
  Follow(salePriceString, [this](const std::string& price) { _salePriceLabel->text = price; });
  // Both flags lead to the same layout step, because which labels show depends on the two
  // together.
  Follow(isProcessing, [this](bool) { RefreshLayout(); });
  Follow(showSalePrice, [this](bool) { RefreshLayout(); });
  Listen(_button, &Button::clicked, [this] { Pressed(*this); });
}

// While processing, all three prices are hidden and the blocker shows. Otherwise showSalePrice
// picks either the regular label alone or the original and sale labels as a pair.
void UIIAPPurchaseButton::RefreshLayout() {
  _regularPriceLabel->Object()->SetActive(!isProcessing && !showSalePrice);
  _originalPriceLabel->Object()->SetActive(!isProcessing && showSalePrice);
  _salePriceLabel->Object()->SetActive(!isProcessing && showSalePrice);
  _blocker->SetActive(isProcessing);
}

void UIIAPPurchaseValueLabel::OnEnable() {
  Follow(regularPrice, [this](int gold) {
    _originalPriceLabel->text = FormatCoins(gold, /*withCoinPrefix=*/false);
    _regularPriceLabel->text = FormatCoins(gold);
  });
  Follow(promoPrice, [this](int gold) { _promoPriceLabel->text = FormatCoins(gold); });
  Follow(showPromoPrice, [this](bool promoted) {
    _regularPriceLabel->Object()->SetActive(!promoted);
    _originalPriceLabel->Object()->SetActive(promoted);
    _promoPriceLabel->Object()->SetActive(promoted);
  });
}

// Each promotion drives one half of the widget, and setting one clears the other: BOGOF turns
// showPromoPrice on and showSalePrice off, and None turns both off.
void UIIAPButton::SetPromoType(SalesPromoTypes value) {
  _buyButton->showSalePrice = value == SalesPromoTypes::DiscountedPrice;
  _valueLabel->showPromoPrice = value == SalesPromoTypes::BOGOF;
}

void UIIAPButton::OnEnable() {
  Follow(showSpinner, [this](bool busy) {
    _buyButton->isProcessing = busy;
    if (_button) _button->interactable = !busy;
  });
  Follow(regularPriceText, [this](const std::string& price) { _buyButton->regularPriceString = price; });
  Follow(salePriceText, [this](const std::string& price) { _buyButton->salePriceString = price; });
  Follow(regularValue, [this](int gold) { _valueLabel->regularPrice = gold; });
  Follow(promoValue, [this](int gold) { _valueLabel->promoPrice = gold; });
  Follow(isInteractable, [this](bool interactable) { ShowInteractable(interactable); });
  if (_button) Listen(_button, &Button::clicked, [this] { OnClicked(); });
}

void UIIAPButton::OnClicked() {
  // The check is needed because _button's own interactable flag follows the spinner and not
  // isInteractable.
  if (isInteractable) Pressed(*this);
}

void UIIAPButton::ShowInteractable(bool interactable) {
  constexpr float kFadeSeconds = 0.4f;
  // Ends a fade that is still running, so that two of them don't write the overlay's colour in
  // turn.
  Tweens::Kill(_blocker);
  // Touch blocking switches at once, without waiting for the fade, which starts from whatever
  // colour the overlay has now.
  _blocker->touchable = !interactable;
  Tweens::Value(
      _blocker, [overlay = _blocker] { return overlay->color; },
      [overlay = _blocker](Color color) { overlay->color = color; },
      interactable ? _blockOverlayTint.WithAlpha(0) : _blockOverlayTint, kFadeSeconds);
}
