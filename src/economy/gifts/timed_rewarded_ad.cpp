/*
 * Offers a chest for an advert watched to the end, with one of the player's timers keeping the
 * wait between offers. OnUpdate works out whether the offer stands, and a press runs ShowAd, then
 * OnAdEnded, then after a short pause Claim. Only Claim starts the next wait, so an advert that
 * failed or was broken off costs the player nothing.
 */
#include "economy/gifts/timed_rewarded_ad.h"

#include "analytics/ads/show_ad_button.h"
#include "core/flow/scheduler.h"
#include "economy/chests/chest_generator.h"
#include "economy/gifts/player_gift_chest.h"
#include "economy/timers/real_timer.h"
#include "game/config/game_config.h"
#include "game/config/game_config_fields.h"
#include "game/run.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/device/network.h"
#include "player/player.h"

using namespace Vantu;

namespace {

EpochTimestamp NextRewardTime(int minutes) { return RealTimer::EpochTimeNow().AddMinutes(minutes); }

void SetTimerAndSave(const std::string& timerId, EpochTimestamp deadline) {
  Game::Player().setTimerZeroTime(timerId, deadline);
  Game::Player().savePlayerData(false);
}

}  // namespace

void TimedRewardedAd::OnEnable() {
  Framework::InjectServices(this);
  Listen(_adButton, &ShowAdButton::Pressed, [this] { ShowAd(); });
  // A player without this timer gets one that is due at once, so the first offer needs no wait.
  if (!Game::Player().hasTimer(_timerId)) ScheduleNextReward(0);
}

void TimedRewardedAd::ScheduleNextReward(int minutes) { SetTimerAndSave(_timerId, NextRewardTime(minutes)); }

void TimedRewardedAd::OnUpdate() {
  _adButton->IsInteractable = !_pendingRequest;
  // The debug flag skips all three conditions: the timer, a loaded advert and the network.
  IsAvailable = _debugAdGift || (Game::Player().HasTimerExpired(_timerId) &&
                                 _adsService->RewardedAds()->IsAdLoaded(_adUnit) && Network::IsReachable());
}

void TimedRewardedAd::ShowAd() {
  // Only one request is kept, so an unfinished one is aborted before its pointer is replaced.
  if (_pendingRequest) _pendingRequest->Abort();
  _pendingRequest = Request::Create(_adUnit, "Ad Gift", {this, &TimedRewardedAd::OnAdEnded});
  _adsService->ShowRewardAd(_pendingRequest);
}

void TimedRewardedAd::OnAdEnded(const Request::Response& response) {
  constexpr float kPauseSeconds = 0.5f;
  if (response.Succeeded() && response.Result.watched) {
    _scheduler->ScheduleSeconds(kPauseSeconds, {this, &TimedRewardedAd::Claim});
  }
  // Dropped on success and failure alike, as the button stays disabled while a request is held.
  _pendingRequest.reset();
}

void TimedRewardedAd::Claim() {
  const GameConfigData& balance = Game::Config().Data();
  // Copied so that the remote values do not alter the balance data.
  GameConfigData::ChestInfo chest = balance.chests.rewardedAdGift;
  _remoteConfig->TryGetAndParseAs("BonusChest", chest);
  // The wait for the next goes into the save that pays this one, which the claim makes and uploads.
  Game::Player().setTimerZeroTime(_timerId, NextRewardTime(balance.freeGifts.adIntervalMinutes));
  Game::Player().ClaimFreeGifts(PlayerGiftChest(_chestTypeId, ScriptHelpers::generateChestContents(chest)));
}

void TimedRewardedAdController::ScheduleRewardAd(EpochTimestamp deadline) {
  // Saves by itself, as no claim follows to do it.
  SetTimerAndSave(_timedRewardedAd->TimerId(), deadline);
}
