// What must be seen to each time that the player comes to the map, before it counts as entered.
#pragma once

#include "core/services/injection.h"

class IOnboardingService;
namespace Orvia::Rewards {
class RewardPanelController;
}
namespace Orvia::Services {
class ICutsceneService;
namespace Tasks {
class ITasksService;
}
}  // namespace Orvia::Services
namespace Services::Gifts {
class IRewardQueueService;
}

namespace Vantu {

class RPGMapForcedPopups : public Component {
 public:
  // The map has been entered at least once in this run.
  static bool Initialised() { return _initialised; }

  Ref<Orvia::Rewards::RewardPanelController> _rewardPanelController;

 private:
  void OnWake() override;
  void OnStart() override { StartRoutine(EnterMap()); }

  Routine EnterMap();
  Routine AskForName();
  void SettleChapter();
  Routine PresentQueuedRewards();

  static inline bool _initialised = false;

  Ref<IOnboardingService> _onboardingService;
  Ref<::Services::Gifts::IRewardQueueService> _rewardQueueService;
  Ref<Orvia::Services::Tasks::ITasksService> _tasksService;
  Ref<Orvia::Services::ICutsceneService> _cutsceneService;
  INJECTED_SERVICES(_onboardingService, _rewardQueueService, _tasksService, _cutsceneService)
};

}  // namespace Vantu
