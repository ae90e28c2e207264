#include "core/flow/job_scheduler.h"

#include <exception>

namespace Framework::Jobs {
namespace {

bool ExecuteAndSeeIfDone(const Ref<IJob>& job) {
  if (!job) return true;
  try {
    job->Execute();
    return !job->IsRunning();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void JobScheduler::OnUpdate() {
  StartPending();
  ExecuteRunning();
  StopExpired();
}

// Here and in StopExpired a handle leaves its queue before its job is called. When that throws, the
// others wait for the next frame and none is called twice.
void JobScheduler::StartPending() {
  for (size_t left = _pendingActions.size(); left > 0; --left) {
    const Ref<IJob> job = _pendingActions.front().Job;
    _pendingActions.pop_front();
    _runningActions.push_back({job, JobStatus::Running});
    if (job) job->Start();
  }
}

void JobScheduler::ExecuteRunning() {
  for (auto handle = _runningActions.begin(); handle != _runningActions.end();) {
    if (ExecuteAndSeeIfDone(handle->Job)) {
      _expiredActions.push_back(*handle);
      handle = _runningActions.erase(handle);
    } else {
      ++handle;
    }
  }
}

void JobScheduler::StopExpired() {
  while (!_expiredActions.empty()) {
    const Ref<IJob> job = _expiredActions.front().Job;
    _expiredActions.pop_front();
    if (job) job->Stop();
  }
}

}  // namespace Framework::Jobs
