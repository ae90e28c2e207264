// Shows a survey reward, paid already when the survey was done, and takes it off the queue when the player
// claims it. One that is dismissed stays in the queue.
#pragma once

#include "core/services/injection.h"
#include "economy/rewards/reward_queue_service.h"
#include "ui/listening_component.h"

namespace Orvia::Gifts {
class SurveyRewardClaimDialogUI;
}
namespace Vantu::UI {
class FullscreenPanel;
}

class SurveyRewardClaimDialogController : public ListeningComponent {
 public:
  Ref<Orvia::Gifts::SurveyRewardClaimDialogUI> _dialog;
  Ref<Vantu::UI::FullscreenPanel> _fullscreenPanel;

  // Ends when the dialog has closed.
  Routine Present(Services::Rewards::PendingReward reward);

 private:
  void OnWake() override;
  void OnEnable() override;
  void Claim();

  Ref<Services::Gifts::IRewardQueueService> _rewardQueueService;
  INJECTED_SERVICES(_rewardQueueService)

  Services::Rewards::PendingReward _cachedReward;
};
