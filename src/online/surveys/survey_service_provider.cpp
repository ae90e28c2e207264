/*
 * Decides which surveys are on offer, opens them and pays for them. Remote configuration fills one
 * table with battle indexes and rewards, and OnWake fills another with the survey objects; an
 * offer needs its id in both. Serving marks the id as pending, which hides the offer until a
 * login, a failed opening or completion clears the mark. Completion records the id with the
 * player, pays, saves and then queues the reward for display.
 */
#include "online/surveys/survey_service_provider.h"

#include <algorithm>

#include "core/logging/channel_logger.h"
#include "economy/rewards/reward_queue_service.h"
#include "game/config/game_config_fields.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/signals/app.h"
#include "messaging/signals/online.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/math/scalars.h"
#include "player/player.h"

namespace Orvia::Services {
namespace {

constexpr const char* kRemoteListKey = "surveys.available";
constexpr const char* kPendingKey = "Surveys/Active";
// Paid when a survey is finished but no longer in the remote list, for example because the list
// changed while its page was open.
constexpr RewardContents kDefaultReward{.gold = 1000};

const Framework::ChannelLogger logger("Survey");

// Despite its name, the player's list holds the surveys whose reward was granted.
std::vector<std::string>& CompletedIds() { return Vantu::Game::Player().surveys.servedIds; }

bool IsCompleted(const std::string& id) { return std::ranges::count(CompletedIds(), id) > 0; }

// Amounts of zero or less are skipped, so a negative one in the configuration takes nothing from
// the player. Redeals are written as a total, with an addition that stops at the limit instead of
// overflowing.
void PayOut(const RewardContents& reward) {
  Vantu::Player& player = Vantu::Game::Player();
  if (reward.gold > 0) player.increaseGold(reward.gold);
  if (reward.redeals > 0) player.SetRedeals(Math::SaturatingAdd(player.Redeals(), reward.redeals));
  if (reward.lives > 0) player.IncreaseEnergy(reward.lives);
}

}  // namespace

void SurveyServiceProvider::OnWake() {
  // Held in the device's store, so the mark outlives a restart until something clears it.
  _pendingSurveyId = std::make_unique<Framework::KeyValueStoreProperty<std::optional<std::string>>>(
      &Vantu::Game::deviceSpecificDataStore(), kPendingKey);
  Framework::InjectServices(this);

  for (const Ref<IUserSurvey>& survey : _surveys) {
    // emplace keeps the first entry and reports false for a second with the same id. Lookups go by
    // id alone, so the later survey could never be found.
    if (!_surveysById.emplace(survey->Id(), survey).second) {
      throw std::logic_error("Two surveys have the id " + survey->Id());
    }
    // Subscribed here and not in OnEnable, so a survey completed while this component is disabled
    // is still paid.
    survey->Completed += {this, &SurveyServiceProvider::OnCompleted};
  }
}

void SurveyServiceProvider::OnEnable() {
  _remoteConfigService->Subscribe({this, &SurveyServiceProvider::OnRemoteConfigUpdated});
  // So that a survey left unfinished in an earlier run is offered again.
  Hub::Subscribe<Signals::UserLoggedIn>(this, &SurveyServiceProvider::ClearPending);
}

void SurveyServiceProvider::OnDisable() {
  if (_remoteConfigService)
    _remoteConfigService->Unsubscribe({this, &SurveyServiceProvider::OnRemoteConfigUpdated});
  Hub::UnsubscribeAll(this);
}

void SurveyServiceProvider::OnRemoteConfigUpdated() {
  GameConfigData::Surveys list;
  // A list that is missing or cannot be parsed leaves the earlier one in force. One that parses
  // replaces it whole, so surveys no longer named in it are withdrawn.
  if (!_remoteConfigService->TryGetAndParseAs(kRemoteListKey, list)) return;
  _availableSurveys.clear();
  for (const auto& [id, minBattleIndex, rewards] : list.surveys) {
    _availableSurveys[id] = {minBattleIndex,
                             {.gold = rewards.gold, .redeals = rewards.redeals, .lives = rewards.lives}};
  }
}

void SurveyServiceProvider::ClearPending() { _pendingSurveyId->SetValue(std::nullopt); }

Ref<IUserSurvey> SurveyServiceProvider::FindOffer(const std::string& id) const {
  const auto offer = _surveysById.find(id);
  return offer == _surveysById.end() ? nullptr : offer->second;
}

// The least battle index is inclusive: with a minimum of 20, a player at 19 is refused here and
// one at 20 goes on to the other checks.
bool SurveyServiceProvider::IsSurveyAvailable(const std::string& id) const {
  const auto listed = _availableSurveys.find(id);
  if (listed == _availableSurveys.end() ||
      Vantu::Game::Player().BattleIndex() < listed->second.minBattleIndex) {
    return false;
  }
  const Ref<IUserSurvey> offer = FindOffer(id);
  // With nothing pending the stored value is an empty optional, which is unequal to every id.
  return !IsCompleted(id) && offer && offer->CanServe() && _pendingSurveyId->Value() != id;
}

RewardContents SurveyServiceProvider::GetRewardForSurvey(const std::string& id) const {
  if (const auto listed = _availableSurveys.find(id); listed != _availableSurveys.end())
    return listed->second.rewards;
  logger.Warn("Unable to find reward for survey `{}`", id);
  return kDefaultReward;
}

// Checks less than IsSurveyAvailable does: the remote list, the battle index and the pending mark
// are not looked at. Callers that care about those must ask it first, as the prompt does.
bool SurveyServiceProvider::RequestSurvey(const std::string& id) {
  const Ref<IUserSurvey> offer = FindOffer(id);
  if (!offer) {
    logger.Error("survey id not recognised: `{}`", id);
  } else if (IsCompleted(id)) {
    logger.Warn("survey has already been served. `{}`", id);
  } else if (!offer->CanServe()) {
    logger.Warn("Survey criteria mismatch. `{}`", id);
  } else {
    Serve(*offer);
    return true;
  }
  return false;
}

void SurveyServiceProvider::Serve(IUserSurvey& survey) {
  const std::string id = survey.Id();
  // Marked before the page is opened. Were it set afterwards, a failure reported at once would
  // clear nothing, and the mark would then hide the survey until the next login.
  _pendingSurveyId->SetValue(id);

  const Framework::Async::IPromise<> opening = survey.Serve();
  // Clearing the mark puts the survey back on offer, so the player can try again.
  opening.Else(this, [this, id] {
    logger.Warn("Failed to serve survey with id `{}`", id);
    ClearPending();
  });
  opening.Then(this, [this, id] {
    Served(id);
    Hub::Publish(Signals::UserSurveyServed{id});
  });
}

void SurveyServiceProvider::OnCompleted(IUserSurvey& survey) {
  // A copy: those told that the survey is no longer pending, or that it is done, may close it.
  const std::string id = survey.Id();  // NOLINT(performance-unnecessary-copy-initialization)
  // Completed may be raised more than once for a survey; this is what keeps the reward to a single
  // payment.
  if (IsCompleted(id)) return logger.Warn("Survey with id `{}` already completed.", id);
  // A different survey may be the pending one by now, and its mark must stay.
  if (_pendingSurveyId->Value() == id) ClearPending();

  // The reward is the player's with the survey, in one save; the reward panel that follows only shows it.
  const RewardContents reward = GetRewardForSurvey(id);
  // Recorded before the payment, so a repeated Completed raised while paying is turned away by the
  // check above.
  CompletedIds().push_back(id);
  PayOut(reward);
  Vantu::Game::SaveGame()->Save(true, "survey");
  _rewardQueueService->QueueReward(reward, ::Services::Rewards::RewardsFormats::Survey);
  // Published last, when the reward has been paid and queued, so listeners see the player's new
  // totals.
  Hub::Publish(Signals::UserSurveyCompleted{id, reward});
}

// Makes finished surveys available and payable again. The pending mark is not touched, so a survey
// still pending stays hidden.
void SurveyServiceProvider::DebugClearServedIds() {
  CompletedIds().clear();
  Vantu::Game::SaveGame()->Save(false, "unknown");
}

}  // namespace Orvia::Services
