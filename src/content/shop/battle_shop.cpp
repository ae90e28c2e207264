// What a battle has to do with gold: the purse, and the sale of redeals.

#include "board/widgets/ui_redeal_button.h"
#include "board/widgets/ui_redeal_card.h"
#include "content/board/board.h"
#include "content/kit/screens.h"
#include "content/scenes/battle_stage.h"
#include "content/shop/shop.h"
#include "economy/gold/gold_purse.h"
#include "economy/redeals/buy_redeal_button.h"
#include "economy/redeals/redeal_top_up_controller.h"
#include "economy/redeals/ui_redeal_top_up_card.h"
#include "economy/redeals/ui_redeal_top_up_dialog.h"
#include "fx/props/oscillators.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "ui/animation/ui_wobble.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/layout/circular_layout_groups.h"

namespace {

// The controller stays on the root while coins, purse and wobble live on a child, so the motion
// leaves the anchored root alone. The coins go in before the purse and peep out behind it: their
// tops reach 30 and 33, the purse's 22.
void AddPurse(Node hud) {
  const Node root = Kit::Group(hud, "GoldPurse", {Anchor::TopLeft, {40, -112}, {64, 64}});
  const Node purse = Kit::Group(root, "Visuals");
  const auto visuals = purse->Add<CoinPurseVisuals>();
  visuals->_coins = {Kit::Picture(purse, "Coin", "coin", {.at = {-9, 17}, .size = {26, 26}})->Object(),
                     Kit::Picture(purse, "Coin", "coin", {.at = {9, 20}, .size = {26, 26}})->Object()};
  Kit::Picture(purse, "Purse", "gold_purse_icon", {.at = {0, -4}, .size = {66, 52}});
  visuals->_wobble = Kit::Wobble(purse);
  root->Add<GoldPurseController>()->_visualsRoot = visuals;
}

// The curve climbs to its peak at 0.3 and takes the rest of the time to sink back to 0. It ends
// where it began, so one beat can follow another without a jump. `swell` is the scale at the peak:
// 1.2 is a fifth larger.
Ref<CurveOscillator> Throb(Node piece, float swell) {
  const auto oscillator = piece->Add<CurveOscillator>();
  oscillator->_colorCurve = Curve::Eased({{0, 0}, {0.3f, 1}, {1, 0}});
  piece->Add<OscillateTransformScale>()->_endScale = Vec3{swell};
  return oscillator;
}

void AddBuyRedealButton(Node hud) {
  const Node root = Kit::Group(hud, "BuyRedealButton", {Anchor::TopRight, {-146, -46}, {114, 58}});
  root->Add<Canvas>();
  root->Add<CanvasGroup>();
  const auto panel = root->Add<UICanvasPanel>();
  // The button takes its size from the root, so the 114 by 58 above is the one place to change it.
  const auto parts = Kit::TextButton(root, "Button", Tone::Buy, {.size = root->Size()});
  parts.label->style = Style::Amount.Sized(21).text;
  parts.label->Object()->Stretch({8, 14}, {8, 6});

  const auto button = AddRedealButton(root, panel, parts, {.at = {0, 4}, .size = {98, 36}});
  // Hung from the button's own object and not from the root, so the badge goes wherever the button
  // goes.
  const Node badge =
      Kit::Picture(parts.object, "Badge", "round_rose", {Anchor::Bottom, {0, -4}, {38, 38}})->Object();
  button->_counterLabel = Kit::Text(badge, "Count", Style::Amount.Sized(22), {.at = {0, 2}});

  const auto buy = root->Add<BuyRedealButton>();
  buy->_button = button;
  // The two throbs are separate so that the badge can swell by a fifth while the wider label grows
  // by only 6 percent.
  buy->_lowCountOscillator = Throb(badge, 1.2f);
  buy->_lowLabelOscillator = Throb(parts.label->Object(), 1.06f);
  buy->_maxRedealsToWarn = 1;
}

// Its origin lies below the picture, where a hand would hold the fan.
void BuildFanCard(Node root) {
  // The face is centred 96 above the origin and is 110 high, so its lower edge is 96 - 55 = 41
  // above the point the card turns about. Turning the root swings the card along an arc, as in a
  // fan.
  constexpr Vec2 kSize{78, 110};
  const Node face = Kit::Group(root, "Face", {.at = {0, 96}, .size = kSize});
  const auto card = root->Add<UIRedealCard>();
  card->_canvasGroup = root->Add<CanvasGroup>();
  card->opacity = 1;
  card->_dropShadow =
      Kit::Picture(face, "Shadow", "shape_rounded", {.size = kSize}, Palette::Ink.WithAlpha(0.3f));
  card->_dropShadowDistanceMin = {-3, -2, 0};
  Kit::Picture(face, "Back", "playing_card_back", {.size = kSize});
  card->_glowImage = Kit::Picture(face, "Glow", "shape_glow", {.size = kSize}, Palette::Candlelight);
  card->_icon = Kit::Picture(face, "Icon", "redeal_sign", {.size = {58, 58}});
}

// `side` is -1 for the left offer and 1 for the right, and mirrors both positions. The offers come
// in from 620 out and rest at 126, where cards 236 wide leave 252 - 236 = 16 between them.
UIRedealTopUpDialog::Option AddOffer(Node dialog, std::string name, float side) {
  const Node root = Kit::Picture(dialog, std::move(name), "panel_small", {.size = {236, 340}})->Object();
  const auto card = root->Add<UIRedealTopUpCard>();
  card->_button = Kit::Pressable(root);

  Kit::Picture(root, "Rays", "shape_rays", {Anchor::Top, {0, -104}, {200, 180}}, Palette::Gold);
  const Node fan = Kit::Group(root, "Fan", {Anchor::Top, {0, -192}, {1, 1}});
  card->_radialLayout = fan->Add<RadialLayoutGroup>();
  card->_radialLayout->Pivot = 0.5f;
  card->_cardTemplate = Template("RedealCard", BuildFanCard);
  // The front card is made at once from the same template that the card keeps, so further cards of
  // the fan will match it.
  card->_frontCard = card->_cardTemplate.Instantiate(fan)->Get<UIRedealCard>();
  card->_maxSpreadRadius = -14;
  // Holds at 0 for the first fifth, overshoots to 1.15 at 0.6 and settles at 1, so the fan opens a
  // little too far and closes back.
  card->_fanRevealEase = Curve::Eased({{0.2f, 0}, {0.6f, 1.15f}, {1, 1}});

  card->_quantityTextBox =
      Kit::Text(root, "Quantity", Style::Banner.Sized(56), {Anchor::Top, {0, -180}, {160, 70}});
  Kit::Caption(root, "Name", Style::Heading.Sized(26), {Anchor::Top, {0, -226}, {190, 36}}, "REDEALS");
  const Node price =
      Kit::Picture(root, "Price", "button_moss", {Anchor::Bottom, {0, 54}, {190, 76}})->Object();
  card->_sheenAnimator = Kit::Sheen(price->Get<Image>());
  card->_costTextBox = Kit::Text(price, "Cost", Style::Action, {.at = {0, 5}});

  return {.optionCard = card,
          .offscreenPosition = {side * 620, -120, 0},
          .restingPosition = {side * 126, -10, 0},
          .offscreenScale = Vec3{0.6f},
          .revealDurationSecs = 0.45f,
          .ease = Ease::OutBack};
}

// Title and leaving hint sit on a fading canvas of their own, so they can fade apart from the
// offers.
Ref<UIBanner> AddTopUpBanner(Node dialog) {
  const auto panel = Kit::FadingCanvas(dialog, "Banner");
  Kit::Ribbon(panel->Object(), "Ribbon", {.at = {0, 236}}, "REDEAL_SHOP_TITLE", "ribbon_teal");
  Kit::Caption(panel->Object(), "Leave", Style::Pale, {.at = {0, -236}, .size = {480, 40}},
               "REDEAL_SHOP_LEAVE");
  const auto banner = panel->Object()->Add<UIBanner>();
  banner->_canvasPanel = panel;
  return banner;
}

void BuildTopUpDialog(Node root) {
  const auto dialog = root->Add<UIRedealTopUpDialog>();
  // Fetched and not added, so `root` must arrive with a Canvas.
  dialog->_canvas = root->Get<Canvas>();
  dialog->_modalDialog = root->Add<ModalDialog>(false);
  dialog->_bgImage = Kit::Scrim(root, 0.74f);
  dialog->_bgButton = Kit::Pressable(dialog->_bgImage->Object());
  // The whole backdrop is a button. With this look it does not change when pressed, as an ordinary
  // button would.
  dialog->_bgButton->look = ButtonLook::Unchanging();
  dialog->_bgShadowImage = Kit::Picture(root, "Shadow", "shape_glow", {.size = {760, 760}}, Palette::Ink);
  dialog->_titleBanner = AddTopUpBanner(root);
  // The large offer must stay last, because the "best" tag below goes to `back()`. The tag is a
  // child of that card and so travels in with it.
  dialog->_options = {AddOffer(root, "SmallOffer", -1), AddOffer(root, "LargeOffer", 1)};
  dialog->_noise = 0.06f;

  const Node best = dialog->_options.back().optionCard->Object();
  const Node tag = Kit::Picture(best, "Best", "button_rose", {Anchor::Top, {0, 2}, {164, 50}})->Object();
  Kit::Caption(tag, "Label", Style::Amount.Sized(22), {.at = {0, 4}}, "REDEAL_SHOP_BEST");

  // Controller and dialog share the one `ModalDialog`, so both deal with the same open or closed
  // state.
  const auto controller = root->Add<RedealTopUpController>();
  controller->_dialog = dialog;
  controller->_modalDialog = dialog->_modalDialog;
}

}  // namespace

// The meter is docked to the stage's root, and the purse and the redeal button to the HUD. The
// top-up dialog gets a canvas of its own, sorted with the popups.
void BuildBattleShop(const BattleStage& stage) {
  // The sign hangs towards the meter's right end, clear of the purse below its left end as it sways.
  DockGoldMeter(stage.root, Anchor::TopLeft, {96, -42}, 36);
  AddPurse(stage.hud);
  AddBuyRedealButton(stage.hud);
  BuildTopUpDialog(AddBattleCanvas(stage, "RedealTopUp", Sorting::Popups));
}
