/*
 * Hands the three amounts to the reward queue in the survey format, leaving the player argument
 * untouched, or writes them out as text.
 */
#include "online/surveys/survey_reward.h"

#include "core/services/service.h"
#include "economy/rewards/reward_queue_service.h"

void SurveyReward::GrantPlayer(Vantu::Player&) const {
  Framework::Service::Get<Services::Gifts::IRewardQueueService>()->QueueReward(
      {gold, redeals, lives}, Services::Rewards::RewardsFormats::Survey);
}

std::string SurveyReward::ToString() const {
  return fmt::format("gold:{}, redeals:{}, lives:{}", gold, redeals, lives);
}
