// The map's window for a player who is out of lives.

#include "analytics/ads/show_ad_button.h"
#include "content/kit/screens.h"
#include "content/shop/shop.h"
#include "economy/lives/ui_panel_no_lives.h"
#include "messaging/hub.h"
#include "messaging/signals/interface.h"
#include "platform/scene/resources.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/layout.h"
#include "screens/battle/player_readouts.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

using Vantu::UIPanel_NoLives;

// Both offers have this size, and the row that holds them takes its height from it.
constexpr Vec2 kOfferSize{214, 80};

// Needs livesPanelRT to be set. The inset holds two arrangements: the next-life caption from -185
// to 5 with the timer from 11 to 181, and the full-lives caption from -198 to 198. The second lies
// across the first, so only one can be readable at a time.
void AddCountdown(UIPanel_NoLives& panel) {
  const Node inset =
      Kit::Picture(panel.livesPanelRT, "Countdown", "panel_inset", {Anchor::Top, {0, -312}, {420, 76}})
          ->Object();
  panel.nextLifeText =
      Kit::Caption(inset, "NextLife", Style::Body, {.at = {-90, 0}, .size = {190, 50}}, "NO_LIVES_NEXT");
  panel.fullLifeText =
      Kit::Caption(inset, "FullLife", Style::Body.Sized(24), {.size = {396, 64}}, "NO_LIVES_FULL");

  panel.livesTimerRT = Kit::Group(inset, "Timer", {.at = {96, 0}, .size = {170, 56}});
  Kit::Picture(panel.livesTimerRT, "Clock", "clock", {Anchor::Left, {24, 0}, {48, 48}});
  // The counter sits on the label's own object, and displayTimer is what sets it to the time.
  Kit::Text(panel.livesTimerRT, "Time", Style::Heading, {Anchor::Right, {-58, 0}, {116, 50}})
      ->Object()
      ->Add<Vantu::PlayerLivesCounter>()
      ->displayTimer = true;
}

// Takes the Ref and not a plain reference, as its neighbours do, because OnClick is given the
// panel together with the method to call.
void AddRefillAndBattle(Ref<UIPanel_NoLives> panel) {
  // Refill and Battle share this one spot, so they are alternatives: with both showing, one would
  // cover the other.
  const Spot spot{Anchor::Top, {0, -416}, {420, 96}};
  const auto refill = Kit::TextButton(panel->livesPanelRT, "Refill", Tone::Confirm, spot);
  refill.button->OnClick(panel, &UIPanel_NoLives::onBuyLives);
  // The 140 kept free on the left is for the flask, from 22 to 82, and the number of lives, from
  // 76 to 140. The cost gets the remaining 420 - 158 = 262.
  refill.label->Object()->Stretch({140, 18}, {18, 6});
  Kit::Picture(refill.object, "Flask", "energy", {Anchor::Left, {52, 7}, {60, 60}});
  panel->buyLivesButton = refill.button;
  panel->refillCostText = refill.label;
  panel->livesValueText =
      Kit::Text(refill.object, "Lives", Style::Action, {Anchor::Left, {108, 6}, {64, 50}});

  panel->battleButton = Kit::TextButton(panel->livesPanelRT, "Battle", Tone::Confirm, spot, "BATTLE").button;
  panel->battleButton->OnClick(panel, &UIPanel_NoLives::onBattleButtonPressed);
}

void AddFreeOffers(UIPanel_NoLives& panel) {
  const Node row = Kit::Group(panel.livesPanelRT, "Offers", {Anchor::Top, {0, -514}, {430, kOfferSize.y}});
  row->Add<LayoutGroup>(LayoutRules{.spacing = 6});

  const auto watch = Kit::TextButton(row, "Watch", Tone::Choice, {.size = kOfferSize}, "NO_LIVES_WATCH");
  watch.label->style = Style::Amount.text;
  panel._includeAdsOption = true;
  // Loaded once, then handed to the advert button below, so the panel and the button refer to the
  // same unit.
  panel._moreEnergyAdUnit = Resources::Load<AdUnitAsset>("Lives");
  panel._energyAdButton = watch.object->Add<ShowAdButton>();
  panel._energyAdButton->_button = watch.button;
  // Starts at 0, so the offer takes its place in the row but is not seen until the group is
  // raised.
  panel._energyAdButton->_canvasGroup = watch.object->Add<CanvasGroup>(0);
  panel._energyAdButton->AdUnit = panel._moreEnergyAdUnit;

  panel._includeSpinOption = true;
  panel.spinWheelButton =
      Kit::TextButton(row, "Spin", Tone::Buy, {.size = kOfferSize}, "NO_LIVES_SPIN").button;
}

}  // namespace

// The panel component comes first, because the buttons are tied to it as they are made, and the
// three helpers fill in its fields afterwards.
void AddNoLivesPanel(Node canvas) {
  const Node root = Kit::Group(canvas, "NoLivesPanel");
  const auto panel = root->Add<UIPanel_NoLives>();
  panel->_modalDialog = root->Add<ModalDialog>(false);
  panel->darkBG = Kit::Scrim(root);
  // The whole backdrop is a button, so a tap beside the window closes it just as the close button
  // does. Its look is unchanging so that the dimmed screen does not react like a pressed button.
  const auto backdrop = Kit::Pressable(panel->darkBG->Object());
  backdrop->look = ButtonLook::Unchanging();
  backdrop->OnClick(panel, &UIPanel_NoLives::closeWindow);

  const auto dialog = Kit::Dialog(root, {.size = {496, 592}, .title = "NO_LIVES_TITLE", .closable = true});
  dialog.close->OnClick(panel, &UIPanel_NoLives::closeWindow);
  dialog.window->Add<CanvasGroup>();
  // Must be set before the three helpers below run, since they all hang their parts from it.
  panel->livesPanelRT = dialog.window;
  Kit::Picture(dialog.window, "Flask", "lives_flask_asleep", {Anchor::Top, {0, -160}});

  AddCountdown(*panel);
  AddRefillAndBattle(panel);
  AddFreeOffers(*panel);

  // The window steps aside for the shop, and is back when that closes, with or without a purchase.
  Hub::Subscribe<Signals::HideIAPPanel>(panel->_modalDialog, [panel] { panel->onIAPCancelled(); });
}
