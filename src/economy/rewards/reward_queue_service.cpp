/*
 * Holds rewards in order of arrival until they are claimed. NextReward looks at the front without
 * removing it, and ClaimReward removes.
 */
#include "economy/rewards/reward_queue_service.h"

#include <algorithm>

#include "game/run.h"
#include "player/player.h"

namespace Services::Rewards {

bool RewardQueueServiceProvider::NextReward(PendingReward& reward) const {
  reward = _pendingRewards.empty() ? PendingReward() : _pendingRewards.front();
  return !_pendingRewards.empty();
}

void RewardQueueServiceProvider::QueueReward(RewardContents contents, RewardsFormats format) {
  const PendingReward reward{contents, format};
  _pendingRewards.push_back(reward);
  // Raised after the push, so a listener can claim at once. It gets the local copy, which outlives
  // the erased entry.
  Queued(reward);
}

void RewardQueueServiceProvider::ClaimReward(PendingReward reward) {
  // Matches by contents and format. Of two equal rewards, one claim removes the older.
  const auto queued = std::ranges::find(_pendingRewards, reward);
  if (queued != _pendingRewards.end()) _pendingRewards.erase(queued);
  Vantu::Game::Player().ClaimReward(reward.contents, std::string(EnumName(reward.format)));
}

}  // namespace Services::Rewards
