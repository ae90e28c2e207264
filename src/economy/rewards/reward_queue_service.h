// Rewards earned away from the map wait here until the map presents them. The queue is not saved: what is in
// it has been paid and saved already.
#pragma once

#include <vector>

#include "core/services/service.h"
#include "messaging/records/reward_contents.h"
#include "platform/base/enum_names.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Services::Rewards {

BOOST_DEFINE_ENUM_CLASS(RewardsFormats, Unknown, Survey)

struct PendingReward {
  RewardContents contents;
  RewardsFormats format = RewardsFormats::Unknown;

  bool operator==(const PendingReward&) const = default;
};

}  // namespace Services::Rewards

namespace Services::Gifts {

class IRewardQueueService {
 public:
  virtual ~IRewardQueueService() = default;

  Event<const Rewards::PendingReward&> Queued;

  virtual int RewardCount() const = 0;
  // The oldest, which stays queued. False, and an empty reward, when there is none.
  virtual bool NextReward(Rewards::PendingReward& reward) const = 0;
  virtual void QueueReward(RewardContents contents, Rewards::RewardsFormats format) = 0;
  // Takes it off the queue and records the claim. Whoever queued it paid it out already.
  virtual void ClaimReward(Rewards::PendingReward reward) = 0;
};

}  // namespace Services::Gifts

namespace Services::Rewards {

class RewardQueueServiceProvider : public Component, public Gifts::IRewardQueueService {
 public:
  using Provides = Framework::ServiceProvider<RewardQueueServiceProvider, IRewardQueueService>;

  const std::vector<PendingReward>& PendingRewards() const { return _pendingRewards; }

  int RewardCount() const override { return static_cast<int>(_pendingRewards.size()); }
  bool NextReward(PendingReward& reward) const override;
  void QueueReward(RewardContents contents, RewardsFormats format) override;
  void ClaimReward(PendingReward reward) override;

 private:
  std::vector<PendingReward> _pendingRewards;
};

}  // namespace Services::Rewards
