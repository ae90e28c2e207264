// Dims the map and presents the queued rewards, one at a time, until each is claimed.
#pragma once

#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "economy/rewards/reward_queue_service.h"
#include "ui/listening_component.h"

class CanvasGroup;
class SurveyRewardClaimDialogController;

namespace Orvia::Rewards {

class RewardPanelController : public ListeningComponent {
 public:
  using PendingReward = ::Services::Rewards::PendingReward;

  // Not before the map has been entered, nor over a conversation.
  bool CanPresent() const;
  // In place of any that is being presented.
  void PresentReward(PendingReward reward, Action onDone = {});
  Routine PresentRewardRoutine(PendingReward reward, Action onDone = {});
  void ToggleHud(bool enable);

  Framework::BoolProperty isVisible;

  Ref<CanvasGroup> _backgroundCanvasGroup;
  Ref<SurveyRewardClaimDialogController> _surveyRewardDialog;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;

  RoutineHandle _presentRoutine;

  Ref<::Services::Gifts::IRewardQueueService> _rewardQueueService;
  INJECTED_SERVICES(_rewardQueueService)
};

}  // namespace Orvia::Rewards
