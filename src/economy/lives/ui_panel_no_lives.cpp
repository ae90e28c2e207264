/*
 * Runs the window from its opening to its closing, and offers the ways back into play. The
 * object's active state carries much of the control: show() turns it on, which hooks up the
 * buttons, and hide() turns it off, which drops the subscriptions and clears the animation flag.
 * OnUpdate picks the buttons afresh each frame from the player's lives, so the actions need only
 * change the player.
 */
#include "economy/lives/ui_panel_no_lives.h"

#include "analytics/ads/show_ad_button.h"
#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "economy/prize_wheel/prize_wheel_service.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/village/rpg_map_controller.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/map.h"
#include "platform/routines/waits.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "screens/battle/big_battle_button.h"
#include "ui/animation/popup_motion.h"
#include "ui/dialogs/modal_dialog.h"

namespace Vantu {
namespace {

void HoldMapStill(bool held) {
  if (const auto map = Game::getMapController()) map->setMovementEnabled(!held, /*blur=*/held);
}

}  // namespace

void UIPanel_NoLives::OnWake() {
  instance = this;
  Object()->SetActive(false);
  _modalDialog->SetOpen(false);
  // Injection is lenient, and CanSpin accordingly tests for the wheel's service before using it.
  Framework::InjectServices(this, Framework::Injection::Lenient);
}

void UIPanel_NoLives::OnEnable() {
  Listen(_energyAdButton, &ShowAdButton::Pressed, [this] { watchVideo(); });
  Listen(_modalDialog, &ModalDialog::Dismissed, [this] { closeWindow(); });
  if (spinWheelButton) Listen(spinWheelButton, &Button::clicked, [this] { OnPressedSpin(); });
  Hub::Subscribe<Signals::PlayerMapExit>(this, &UIPanel_NoLives::closeWindow);
}

void UIPanel_NoLives::OnDisable() {
  ListeningComponent::OnDisable();
  Hub::UnsubscribeAll(this);
  // CloseRoutine leaves the flag set and relies on this, by way of hide(). Left set, it would make
  // closeWindow ignore every later call until an opening had run its course.
  windowAnimating = false;
}

// ---- Coming and going

void UIPanel_NoLives::show() {
  if (!Game::Player().areLivesEnabled()) return;
  Object()->SetActive(true);
  _modalDialog->SetOpen(true);
  HoldMapStill(true);

  refillCostText->text =
      ScriptLocalization::Get("REFILL_LIVES_COST", {{"COST", std::to_string(extraLivesCost())}});
  livesValueText->text = fmt::format("+{}", Game::Player().MaxLives());
  // Cuts off a closing still under way, which would otherwise end in hide() and shut the window
  // just reopened.
  StopAllRoutines();
  StartRoutine(OpenRoutine());
}

void UIPanel_NoLives::hide() {
  _modalDialog->SetOpen(false);
  Object()->SetActive(false);
  HoldMapStill(false);
}

void UIPanel_NoLives::closeWindow() {
  if (!windowAnimating) StartRoutine(CloseRoutine());
}

void UIPanel_NoLives::Dim(float share) {
  darkBG->color = Color::Black().WithAlpha(PopupMotion::kDimming * share);
}

Routine UIPanel_NoLives::OpenRoutine() {
  constexpr float kDelay = 0.1f;
  const auto arrive = [this](float t) {
    Dim(t);
    PopupMotion::Arrive(livesPanelRT, t);
  };
  // Just short of clear while the window waits to arrive.
  constexpr float kWaitingDimming = 1.0f / 255;
  windowAnimating = true;
  // The panel may still be hidden from an earlier trip to the shop, as onBuyLives switches it off
  // apart from the window.
  livesPanelRT->SetActive(true);
  arrive(0);
  // Must follow arrive(0), which sets the dimming to nothing.
  darkBG->color = Color::Black().WithAlpha(kWaitingDimming);
  co_await Seconds(kDelay);
  co_await Over(PopupMotion::kArriveSeconds, arrive);
  windowAnimating = false;
}

Routine UIPanel_NoLives::CloseRoutine() {
  windowAnimating = true;
  co_await Over(PopupMotion::kLeaveSeconds, [this](float t) {
    Dim(1 - t);
    PopupMotion::Leave(livesPanelRT, t);
  });
  hide();
}

// ---- The ways back into play

void UIPanel_NoLives::OnUpdate() {
  // With a maximum of 5, no lives shows the buy button and the timer, 3 lives the battle button
  // and the timer, and 5 the battle button and the full text.
  const Player& player = Game::Player();
  const bool isOut = player.getLives() <= 0;
  const bool isFull = player.getLives() >= player.MaxLives();

  buyLivesButton->Object()->SetActive(isOut);
  battleButton->Object()->SetActive(!isOut);
  nextLifeText->Object()->SetActive(!isFull);
  livesTimerRT->SetActive(!isFull);
  fullLifeText->Object()->SetActive(isFull);
  if (spinWheelButton) spinWheelButton->Object()->SetActive(isOut && CanSpin());

  // The test flag passes over both the lives and the player's advert setting, but not the window's
  // own option. It affects only the button: watchVideo still checks the player's setting.
  const bool offersAd = _includeAdsOption && (_testWatchAd || (isOut && player.ABTEST_AdsEnabled));
  _energyAdButton->Object()->SetActive(offersAd);
  _energyAdButton->IsVisible = offersAd;
  _energyAdButton->IsInteractable = !_pendingAdRequest;
}

bool UIPanel_NoLives::CanSpin() const {
  return _includeSpinOption && _prizeWheelService && _prizeWheelService->IsPrizeAvailable() &&
         _prizeWheelService->IsAdAvailable();
}

void UIPanel_NoLives::OnPressedSpin() {
  Hub::Publish(Signals::RequestPrizeWheel{"No Lives"});
  closeWindow();
}

int UIPanel_NoLives::extraLivesCost() { return Game::Config().Data().costs.reviveGold; }

void UIPanel_NoLives::onBuyLives() {
  Player& player = Game::Player();
  // Lives are sold only to a player who has none, so a second press after a purchase costs
  // nothing.
  if (player.getLives() > 0) return;

  const int cost = extraLivesCost();
  if (!player.spendGold(cost)) {
    // Only the panel makes way for the shop. The window stays active behind it, with the map still
    // held, until onIAPCancelled or a closing.
    livesPanelRT->SetActive(false);
    return Game::showIAPPanel(this, true, "Buy Energy");
  }
  player.IncreaseEnergy(Game::Config().Data().rewards.revives.lives);
  Game::Analytics()->TrackEvent(Analytics::Events::LivesRefillEvent(cost));
  // Saved after both the payment and the lives, so that the one is not stored without the other.
  player.savePlayerData(false, "buy-lives");
}

void UIPanel_NoLives::onIAPCancelled() { livesPanelRT->SetActive(true); }

void UIPanel_NoLives::watchVideo() {
  if (!Game::Player().ABTEST_AdsEnabled) return;
  if (_pendingAdRequest) _pendingAdRequest->Abort();
  _pendingAdRequest = ShowRewardAdRequest::Create(_moreEnergyAdUnit, "No Live",
                                                  {this, &UIPanel_NoLives::OnShowRewardAdResponse});
  _adsService->ShowRewardAd(_pendingAdRequest);
}

void UIPanel_NoLives::OnShowRewardAdResponse(const ShowRewardAdRequest::Response& response) {
  // Cleared whatever the outcome, since OnUpdate keeps the advert button disabled while a request
  // is held.
  _pendingAdRequest = nullptr;
  if (!response.Succeeded()) {
    Hub::Publish(Signals::ShowNotificationPopup{ScriptLocalization::Get("ALERT_POPUP_AD_ERROR")});
  } else if (response.Result.watched) {
    Game::Player().IncreaseEnergy(1);
  }
}

void UIPanel_NoLives::onBattleButtonPressed() {
  // The exchange returns the old value, so the first press passes and sets the flag. Nothing in
  // this class clears it, and it bars no other button.
  if (std::exchange(blockInput, true)) return;
  BigBattleButton::instance->beginStoryOrRandomBattle();
  hide();
}

}  // namespace Vantu
