#include "core/flow/scheduler.h"

#include <algorithm>

#include "platform/routines/waits.h"

namespace Services {
namespace {

Routine CallAfterFrames(int frames, Action action) {
  co_await Frames(frames);
  action();
}

}  // namespace

std::shared_ptr<IScheduledAction> SchedulerService::ScheduleSeconds(float seconds, Action action) {
  const float dueTime = Time::Now() + seconds;
  for (const auto& request : _pendingRequests) {
    if (request->Action != action) continue;
    request->ExpireTime = std::max(request->ExpireTime, dueTime);
    return request;
  }
  return _pendingRequests.emplace_back(std::make_shared<IScheduledAction>(std::move(action), dueTime));
}

void SchedulerService::ScheduleFrames(int frames, Action action) {
  StartRoutine(CallAfterFrames(frames, std::move(action)));
}

void SchedulerService::OnUpdate() {
  Requests expired;
  for (const auto& request : _pendingRequests) {
    if (Time::Now() >= request->ExpireTime) expired.push_back(request);
  }
  // Each leaves the list just before its call: it may schedule itself again, and if it throws the rest
  // are still there for the next frame.
  for (const auto& request : expired) {
    std::erase(_pendingRequests, request);
    request->Action();
  }
}

}  // namespace Services
