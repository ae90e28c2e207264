// The pedlar's stall: one shelf for each pack of gold.

#include "content/kit/screens.h"
#include "content/shop/shop.h"
#include "core/extensions/text.h"
#include "core/util/interpolate.h"
#include "economy/sales/sale_widgets.h"
#include "economy/shop/iap_controller.h"
#include "economy/shop/ui_iap_button.h"
#include "economy/shop/ui_panel_iap.h"
#include "platform/math/scalars.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/clip_player.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

using Vantu::UIPanel_IAP;

// In the catalogue's order. Each has a picture and a name.
constexpr std::array kPacks{"purse", "pouch", "casket", "barrow", "hoard"};

constexpr Vec2 kWindowSize{504, 770};
constexpr Vec2 kShelfSize{448, 112};
// Measured down from the window's top. With shelves 112 high and 120 apart, a gap of 8 remains
// between them.
constexpr float kFirstShelf = -178;
constexpr float kShelfSpacing = 120;

// Shelf 0 is at -178 and shelf 4 at -178 - 480 = -658, within the window's 770. A sixth would be
// at -778, past the lower edge, so another pack needs a taller window or closer shelves.
Vec2 ShelfPosition(std::size_t index) { return {0, kFirstShelf - kShelfSpacing * static_cast<float>(index)}; }

// Reads the label's size once, when called, so the label must have its size by then: one 90 wide
// gets a line of 78. The line is the label's child and is shown and hidden with it. It is not
// touchable, so that it takes no taps meant for the button beneath.
void StrikeOut(Ref<Label> label) {
  const Node line = Kit::Group(label->Object(), "Strike", {.size = {label->Object()->Size().x - 12, 2}});
  line->SetLocalEuler({0, 0, 7});
  line->Add<Image>(Palette::Suits[2])->touchable = false;
}

// Scales the width by a cosine, which looks like a coin turning: full at the start, nothing at a
// quarter, mirrored at the half, and full again at the end. That lets the clip follow itself
// without a jump.
Node AddWaitingCoin(Node parent) {
  const Node coin = Kit::Picture(parent, "Spinner", "coin", {.at = {0, 5}, .size = {46, 46}})->Object();
  const auto spin = [coin](float t) { coin->SetLocalScale({std::cos(2 * Math::kPi * t), 1, 1}); };
  const auto player = coin->Add<ClipPlayer>();
  player->Define("Spin", {.seconds = 1.2f, .show = spin, .next = "Spin"});
  player->firstClip = "Spin";
  return coin;
}

// One button carries two sets of labels: the regular price alone, or the struck-out old price
// above the sale price. They overlap, so the purchase button has to show one set at a time.
Ref<UIIAPPurchaseButton> AddPrice(Node shelf) {
  const auto parts = Kit::TextButton(shelf, "Buy", Tone::Confirm, {Anchor::Right, {-76, -1}, {134, 88}});
  parts.button->look.disabledSprite = {};
  parts.label->style = Style::Amount.text;
  parts.label->Object()->Stretch({12, 18}, {12, 6});

  const auto price = parts.object->Add<UIIAPPurchaseButton>();
  price->_button = parts.button;
  price->_regularPriceLabel = parts.label;
  price->_originalPriceLabel =
      Kit::Text(parts.object, "Was", Style::Pale.Sized(20), {.at = {0, 22}, .size = {90, 26}});
  StrikeOut(price->_originalPriceLabel);
  price->_salePriceLabel = Kit::Text(parts.object, "Now", Style::Amount.Coloured(Palette::Candlelight),
                                     {.at = {0, -6}, .size = {116, 36}});
  // The turning coin lies in the middle of the price button, over the labels.
  price->_blocker = AddWaitingCoin(parts.object);
  return price;
}

// Mirrors the price: one regular amount, or a promotional amount with the old one struck out below
// it. The old label is given an explicit size because StrikeOut measures it.
Ref<UIIAPPurchaseValueLabel> AddValue(Node shelf) {
  const Node group = Kit::Group(shelf, "Value", {Anchor::Left, {220, -16}, {170, 46}});
  const auto value = group->Add<UIIAPPurchaseValueLabel>();
  value->_regularPriceLabel = Kit::Text(group, "Gold", Style::Heading);
  value->_promoPriceLabel = Kit::Text(group, "Promotion", Style::Heading.Sized(28), {.at = {0, 8}});
  value->_originalPriceLabel = Kit::Text(group, "Was", Style::Note, {.at = {0, -22}, .size = {100, 26}});
  StrikeOut(value->_originalPriceLabel);
  return value;
}

// The index must be below kPacks.size(). The pack's name makes up the keys for its picture and its
// text: purse gives gold_pack_purse and GOLD_PACK_PURSE, so a new pack needs both.
Ref<UIIAPButton> AddShelf(Node window, std::size_t index) {
  const std::string pack = kPacks[index];
  const Node shelf =
      Kit::Picture(window, "Pack_" + pack, "panel_inset", {Anchor::Top, ShelfPosition(index), kShelfSize})
          ->Object();
  Kit::Picture(shelf, "Goods", "gold_pack_" + pack, {Anchor::Left, {70, 4}, {136, 110}});
  Kit::Caption(shelf, "Name", Style::Body.Sized(22), {Anchor::Left, {220, 24}, {176, 32}},
               "GOLD_PACK_" + Extensions::ToUpper(pack));

  const auto button = shelf->Add<UIIAPButton>();
  button->_valueLabel = AddValue(shelf);
  button->_buyButton = AddPrice(shelf);
  // The shelf and its price share one button, so there is a single place to press and a single
  // state to switch.
  button->_button = button->_buyButton->_button;
  // Added after the goods, the name and the price, and at alpha 0, so it covers the shelf without
  // being seen until it is raised.
  button->_blocker = Kit::Backing(shelf, "Blocker", "shape_rounded");
  button->_blocker->SetAlpha(0);
  return button;
}

// They pop up one after another, from the top.
void AddRosettes(UIPanel_IAP& panel) {
  // One parent for all the rosettes, so the panel can show or hide them together. The animation
  // below also goes through its children in the order in which they are made here.
  panel._saleItemsRoot = Kit::Group(panel.IAPWindow, "SaleItems");
  for (std::size_t i = 0; i < kPacks.size(); ++i) {
    // Sets the rosette near the shelf's upper left corner: 216 of the shelf's half width of 224,
    // and 28 up. For shelf 1 that is (-216, -298 + 28) = (-216, -270).
    const Spot spot{Anchor::Top, ShelfPosition(i) + Vec2{-216, 28}, {72, 72}};
    const Node rosette = Kit::Picture(panel._saleItemsRoot, "Rosette", "sale_rosette", spot)->Object();
    rosette->SetLocalEuler({0, 0, 14});
    Kit::Caption(rosette, "Label", Style::Amount.Sized(20), {}, "GOLD_SHOP_HALF_OFF");
  }

  const auto pop = [rosettes = panel._saleItemsRoot](float t) {
    constexpr float kLag = 0.12f;
    constexpr float kPopShare = 0.4f;
    // Rosettes begin at 0.12, 0.24 and so on, and each takes 0.4. The fifth begins at 0.6 and ends
    // at 1, just as the clip does. A sixth would still be growing when the clip stops, so another
    // pack needs a shorter lag or share.
    float begins = kLag;
    for (const Node rosette : rosettes->Children()) {
      rosette->SetLocalScale(
          Interpolate::easeOutBack(0.f, 1.f, Math::InverseLerp(begins, begins + kPopShare, t)));
      begins += kLag;
    }
  };
  panel._saleIntroAnimator = panel.IAPWindow->Add<ClipPlayer>();
  // Defined under the panel's own constant, so that the name by which the panel asks for it cannot
  // drift from this one.
  panel._saleIntroAnimator->Define(UIPanel_IAP::kSaleIntro, {.seconds = 1, .show = pop});
}

void AddAwning(UIPanel_IAP& panel) {
  const Node window = panel.IAPWindow;
  Kit::Picture(window, "Awning", "shop_awning", {Anchor::Top, {0, -58}});
  panel._standardTitleTextbox =
      Kit::Ribbon(window, "Ribbon", {Anchor::Top, {0, -4}, {430, 86}}, "GOLD_SHOP_TITLE", "ribbon_teal");

  const Node title = panel._standardTitleTextbox->Object();
  // The sale title is a child of the standard title's object. Switching off that whole object, and
  // not just its label, would take both titles away.
  panel._saleTitleTextbox = Kit::Caption(title, "SaleTitle", Style::Title.Coloured(Palette::Candlelight), {},
                                         "GOLD_SHOP_SALE_TITLE");
}

// The controller and the panel live on the root, while the window is a child that can be switched
// off. So they stay active while the shop is closed.
void BuildShop(Node layer) {
  const auto canvas = Kit::InnerCanvas(layer, "Shop");
  const Node root = canvas->Object();
  // Closed to begin with: the canvas is disabled here and the window is made inactive below.
  canvas->SetEnabled(false);

  // The controller hears of an opening first, and so stocks the shelves before they are seen.
  const auto controller = root->Add<IAPController>();
  const auto panel = root->Add<UIPanel_IAP>();
  controller->_ui = panel;
  panel->_canvas = canvas;
  root->Add<HitBox>();
  panel->darkBG = Kit::Scrim(root, 0.78f)->Object();

  const Node window = Kit::Picture(root, "Window", "panel", {.at = {0, -56}, .size = kWindowSize})->Object();
  window->Add<CanvasGroup>();
  // Dismissing the dialog and pressing the close button both lead to hide, so there is one way of
  // closing to maintain.
  window->Add<ModalDialog>()->Dismissed += {panel, &UIPanel_IAP::hide};
  window->SetActive(false);
  // Set before the helpers below, because AddAwning and AddRosettes build under it.
  panel->IAPWindow = window;

  // Filled in the order of kPacks, so a button's index is also its pack's place in the catalogue.
  for (std::size_t i = 0; i < kPacks.size(); ++i) panel->_buttons.push_back(AddShelf(window, i));
  AddAwning(*panel);
  AddRosettes(*panel);
  panel->_saleBanner = AddSaleCountdown(window, {Anchor::Bottom, {0, 22}, {340, 46}});
  Kit::RoundButton(window, "Close", Tone::Quiet, {Anchor::TopRight, {-20, -42}, {66, 66}}, "glyph_close")
      ->OnClick(panel, &UIPanel_IAP::hide);
  // Comes last, when the titles, the rosettes and the banner are all in place, and starts the shop
  // in its ordinary look.
  panel->SetSaleMode(false);
}

const ContentRegistration kShop([] { Kit::AddToMasterLayer(MasterLayer::Shop, BuildShop); });

}  // namespace
