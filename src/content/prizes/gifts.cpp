// The gifts on the map's rails, and the panel of queued rewards.

#include "analytics/ads/show_ad_button.h"
#include "content/kit/screens.h"
#include "content/prizes/prizes.h"
#include "content/scenes/map_stage.h"
#include "economy/gifts/free_gift_service.h"
#include "economy/gifts/timed_gift_controllers.h"
#include "economy/gifts/timed_rewarded_ad.h"
#include "economy/gifts/ui_timed_gift_icon.h"
#include "economy/gifts/ui_timed_icon.h"
#include "economy/rewards/reward_panel_controller.h"
#include "map/village/map_hud.h"
#include "map/village/rpg_map_forced_popups.h"
#include "online/surveys/survey_reward_claim_dialog_controller.h"
#include "platform/scene/resources.h"
#include "platform/widgets/widgets.h"
#include "ui/animation/ui_wobble.h"
#include "ui/notices/ui_notification_badge.h"

namespace {

// Puts the free gift and the advert gift on the map's left rail, and the reward panel behind the
// rest of the UI canvas. BuildGifts runs one builder for each, and each builder makes its nodes,
// fills in the fields of their components and joins them up. The free gift's controller goes to
// the stage's map HUD and the reward panel's to its entry steps, so both must be in the stage
// before BuildGifts is called. AddTimedIcon is open to other screens, and the prize wheel's icon
// is built on it too.
constexpr Vec2 kIconSize{84, 84};

void AddFreeGift(const MapStage& stage) {
  // The rail is shared with the prize wheel's icon: the free gift is at -45, the wheel at -152 and
  // the advert at -255. Icons are 84 high, so a move of one has to leave room for the countdown
  // pill below its neighbour.
  const Node holder = Kit::Group(stage.leftRail, "FreeGift", {Anchor::Top, {8, -45}, kIconSize});
  const Node object = Kit::Group(holder, "Gift");
  const auto timer = AddTimedIcon(object, "gift_icon_0");

  const auto icon = object->Add<UITimedGiftIcon>();
  icon->_canvasGroup = object->Add<CanvasGroup>();
  icon->_timerUI = timer;
  icon->_timedIcon = timer->IconImage();
  // The wobble is put on the picture alone; the countdown, the counter and the badge are its
  // siblings and keep still.
  icon->_iconWobble = Kit::Wobble(timer->IconImage()->Object());
  icon->_sprites = {Sprite::Find("gift_icon_0"), Sprite::Find("gift_icon_1"), Sprite::Find("gift_icon_2")};
  icon->_tints = {Palette::Parchment, Palette::Candlelight, Palette::Gold};

  // The plain counter stands in for the badge while the badge is hidden.
  const Spot corner{Anchor::TopRight, {-4, -14}, {36, 38}};
  icon->_availableCounter = Kit::Text(object, "Counter", Style::Amount.Sized(24), corner);
  icon->_badge = Kit::Badge(object, "Badge", corner);

  stage.mapHud->_timedGiftController = holder->Add<TimedGiftIconController>();
  stage.mapHud->_timedGiftController->_ui = icon;
}

void AddAdGift(const MapStage& stage) {
  const Node object =
      Kit::Picture(stage.leftRail, "AdGift", "gift_icon_advert", {Anchor::Top, {8, -255}, kIconSize})
          ->Object();
  Kit::Picture(object, "Advert", "advert", {Anchor::BottomRight, {-12, 16}, {42, 42}});
  const AdUnitHandle adUnit = Resources::Load<AdUnitAsset>("AdGift");

  const auto button = object->Add<ShowAdButton>();
  button->_button = Kit::Pressable(object);
  button->_canvasGroup = object->Add<CanvasGroup>(0);
  button->AdUnit = adUnit;

  const auto gift = object->Add<TimedRewardedAd>();
  gift->_adUnit = adUnit;
  gift->_adButton = button;
  gift->_timerId = "ad-gift";
  gift->_chestTypeId = "rewardedAdGift";
  // The button's visibility follows the gift's availability from here on, so both components have
  // to exist before they are bound.
  button->IsVisible.DataSource().Bind(gift->IsAvailable);
  object->Add<TimedRewardedAdController>()->_timedRewardedAd = gift;

  // No adverts are offered during the first lessons: it comes with the free gift.
  object->SetActive(Framework::Service::Get<Orvia::Services::FreeGiftService>()->IsAvailable());
}

void AddRewardPanel(const MapStage& stage) {
  const Node backdrop = Kit::Group(stage.uiCanvas, "RewardPanel");
  // First among its siblings, the backdrop is drawn behind whatever else the canvas holds.
  backdrop->SetAsFirstSibling();
  Kit::Scrim(backdrop);

  const auto panel = backdrop->Add<Orvia::Rewards::RewardPanelController>();
  panel->_backgroundCanvasGroup = backdrop->Add<CanvasGroup>(0);
  panel->_surveyRewardDialog = stage.surveyClaimDialog;
  stage.entrySteps->_rewardPanelController = panel;
}

}  // namespace

Ref<UITimedIcon> AddTimedIcon(Node object, std::string_view sprite) {
  const auto icon = object->Add<UITimedIcon>();
  icon->_iconImage = Kit::Picture(object, "Icon", sprite, {.size = kIconSize});
  icon->_iconButton = Kit::Pressable(icon->_iconImage->Object());
  icon->_yOffsetWithCountdown = 6;

  // The pill is 104 wide under an 84 icon, so it sticks out by 10 on either side and needs a
  // button of its own to take touches there.
  icon->_countdownRoot =
      Kit::Picture(object, "Countdown", "pill", {Anchor::Bottom, {0, 2}, {104, 30}})->Object();
  icon->_countdownButton = Kit::Pressable(icon->_countdownRoot);
  icon->_countdownText = Kit::Text(icon->_countdownRoot, "Time", Style::Pale.Sized(20), {.at = {0, 1}});
  return icon;
}

void BuildGifts(const MapStage& stage) {
  AddFreeGift(stage);
  AddAdGift(stage);
  AddRewardPanel(stage);
}
