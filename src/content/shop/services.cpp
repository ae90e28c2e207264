// The store's services, and the advert with which a sale announces itself.

#include "content/kit/screens.h"
#include "content/shop/shop.h"
#include "core/util/interpolate.h"
#include "economy/pricing/pricing_service.h"
#include "economy/sales/sale_widgets.h"
#include "economy/sales/sales_service.h"
#include "economy/sales/ui_sale_advert_screen.h"
#include "economy/store/store_purchasing_service.h"
#include "platform/math/scalars.h"
#include "platform/skeleton/clip_player.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "ui/buttons/ui_countdown_timer.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/canvas/ui_master_canvas.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

// The teapot tips in, and then goes on pouring.
void AnimateTeapot(ClipPlayer& player, Node window, Node teapot) {
  // The lambdas hold the nodes by value, because the player calls them long after this function
  // has returned. Both scales run a little past 1 before they settle there.
  const auto arrive = [window, teapot](float t) {
    window->SetLocalScale(Interpolate::easeOutBack(0.7f, 1.f, t));
    teapot->SetLocalScale(Interpolate::easeOutBack(0.4f, 1.f, t));
  };
  // Swells to 1.02 at a quarter of the clip, shrinks to 0.98 at three quarters, and is at 1 at
  // both ends. So it follows the intro, which ends at 1, and repeats itself without a jump.
  const auto bob = [teapot](float t) { teapot->SetLocalScale(1 + 0.02f * std::sin(2 * Math::kPi * t)); };
  player.Define("Intro", {.seconds = 0.5f, .show = arrive, .next = "Idle"});
  // Names itself as the next clip, and so goes on for as long as the advert is up.
  player.Define("Idle", {.seconds = 2.2f, .show = bob, .next = "Idle"});
}

// Given to the sales service as a template. It asks for UIMasterCanvas while it builds, so that
// service must exist before an advert is made.
void BuildSaleAdvert(Node root) {
  const auto master = Framework::Service::Get<UIMasterCanvas>();
  // Camera, sorting order and plane distance are all taken from the master canvas, so the advert
  // follows any change made there.
  Kit::MakeScreenCanvas(root, master->_camera, master->_firstSortOrder)->planeDistance =
      master->_defaultPlaneDistance;
  // Starts at 0, so the advert is not seen until its group is raised.
  root->Add<CanvasGroup>(0);
  Kit::Scrim(root, 0.78f);

  const Node window =
      Kit::Dialog(root, {.size = {500, 680}, .at = {0, -40}, .title = "SALE_ADVERT_TITLE"}).window;
  // Shared by the rays and the teapot so that they stay centred on each other. The rays add a size
  // of their own.
  const Spot picture{Anchor::Top, {0, -210}};
  Kit::Picture(window, "Rays", "shape_rays", {picture.anchor, picture.at, {380, 340}}, Palette::Gold);
  const Node teapot = Kit::Picture(window, "Teapot", "sale_teapot", picture)->Object();
  Kit::Caption(window, "Body", Style::Body, {Anchor::Bottom, {0, 250}, {420, 116}}, "SALE_ADVERT_BODY");
  AddSaleCountdown(window, {Anchor::Bottom, {0, 160}, {340, 46}});

  const auto advert = root->Add<UISaleAdvertScreen>();
  advert->_canvasPanel = root->Add<UICanvasPanel>();
  advert->_closeButton = Kit::TextButton(window, "Look", Tone::Confirm, {Anchor::Bottom, {0, 78}, {300, 88}},
                                         "SALE_ADVERT_BUTTON")
                             .button;
  advert->_introAnimator = root->Add<ClipPlayer>();
  // Has to match the name of the clip that AnimateTeapot defines.
  advert->_introAnimState = "Intro";
  AnimateTeapot(*advert->_introAnimator, window, teapot);
  // A second way out beside the button: dismissing the dialog hides the advert.
  root->Add<ModalDialog>()->Dismissed += {advert, &UISaleAdvertScreen::Hide};
}

// Tier n costs a cent less than n dollars; tier 0 is free.
std::shared_ptr<PricingTiersAsset> DollarTiers() {
  constexpr int kDearestTier = 50;
  std::vector<PricingTier> tiers{{0, 0}};
  // Tier 1 costs 0.99 and tier 50 costs 49.99. As tier 0 is already in the list, each tier stands
  // at the index of its own number, 51 entries in all.
  for (int tier = 1; tier <= kDearestTier; ++tier) tiers.push_back({tier, tier - 0.01});
  return std::make_shared<PricingTiersAsset>("USD", std::move(tiers));
}

}  // namespace

// The pill works by itself once it is built. The shop keeps the returned banner, while the advert
// has no use for it and lets it go.
Ref<IAPSaleBannerController> AddSaleCountdown(Node parent, const Spot& spot) {
  const Node pill = Kit::Picture(parent, "SaleBanner", "pill", spot)->Object();
  Kit::Picture(pill, "Clock", "clock", {Anchor::Left, {14, 0}, {54, 54}});
  Kit::Caption(pill, "Caption", Style::Pale.Sized(22), {Anchor::Left, {92, 0}, {96, 40}},
               "GOLD_SHOP_SALE_ENDS");

  const auto timer = pill->Add<UICountdownTimer>();
  timer->displayFormat = DisplayTimeFormats::HoursMinutesSecondsLonghand;
  timer->_countdownText = Kit::Text(pill, "Time", Style::Amount.Sized(26).Coloured(Palette::Candlelight),
                                    {Anchor::Right, {-106, 0}, {186, 40}});
  timer->_countdownButton = pill->Add<Button>();
  // The timer is given a button, but it is switched off, because this pill is only for reading.
  timer->_countdownButton->SetEnabled(false);

  const auto banner = pill->Add<IAPSaleBannerController>();
  banner->_timerUI = timer;
  return banner;
}

void BuildPurchasingService(Node root) {
  root->Add<Orvia::StorePurchasingService>();
  root->Add<Orvia::PurchasingServiceDefaultSpecs>();
}

// The price table is made here, when the service is built, and shared by pointer.
void BuildPricingService(Node root) {
  root->Add<Services::Pricing::PricingService>()->_dollarPricing = DollarTiers();
}

void BuildSalesService(Node root) {
  root->Add<Services::Sales::SalesService>()->_saleAdvertTemplate = Template("SaleAdvert", BuildSaleAdvert);
}
