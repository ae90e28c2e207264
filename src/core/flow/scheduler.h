// Calls back later, by the game clock or by frames. There is no cancelling, but a callback whose
// receiver has been destroyed does nothing.
#pragma once

#include <memory>
#include <vector>

#include "core/services/service.h"
#include "platform/scene/component.h"

namespace Services {

struct IScheduledAction {
  const ::Action Action;
  float ExpireTime = 0;  // on the game clock; its holder may move it
};

class IScheduler {
 public:
  virtual ~IScheduler() = default;

  // Never runs inside this call. An equal callback that is waiting already stays the only one, due at the
  // later of the two times; separately written closures are never equal.
  virtual std::shared_ptr<IScheduledAction> ScheduleSeconds(float seconds, Action action) = 0;
  // With no frames to wait it runs at once. Equal callbacks stay apart.
  virtual void ScheduleFrames(int frames, Action action) = 0;
};

class SchedulerService : public Component, public IScheduler {
 public:
  using Provides = Framework::ServiceProvider<SchedulerService, IScheduler>;

  std::shared_ptr<IScheduledAction> ScheduleSeconds(float seconds, Action action) override;
  void ScheduleFrames(int frames, Action action) override;

 private:
  using Requests = std::vector<std::shared_ptr<IScheduledAction>>;

  void OnUpdate() override;

  Requests _pendingRequests;
};

}  // namespace Services
