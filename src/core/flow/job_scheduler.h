// Runs jobs from the frame loop: each is started once, executed every frame, and stopped once it is done.
#pragma once

#include <deque>
#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/scene/component.h"

namespace Framework::Jobs {

BOOST_DEFINE_ENUM_CLASS(JobStatus, Pending, Running, Success, Failure)

class IJob {
 public:
  virtual ~IJob() = default;

  virtual bool IsRunning() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  // One frame's work. If it throws it is tried again next frame, and nothing is logged.
  virtual void Execute() = 0;
};

class JobScheduler : public Component {
 public:
  struct JobHandle {
    Ref<IJob> Job;
    JobStatus Status = JobStatus::Pending;
  };

  // It starts at the next update. Its holder still owns it, and may destroy it at any time.
  void QueueJob(Ref<IJob> job) { _pendingActions.push_back({job}); }

 private:
  void OnUpdate() override;
  void StartPending();
  void ExecuteRunning();
  void StopExpired();

  std::deque<JobHandle> _pendingActions;
  std::vector<JobHandle> _runningActions;
  std::deque<JobHandle> _expiredActions;
};

}  // namespace Framework::Jobs
