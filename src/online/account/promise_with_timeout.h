// A promise that gives up, with a TimeoutRejection, when it is still pending after so many game seconds.
#pragma once

#include "core/async/promise.h"
#include "core/flow/scheduler.h"
#include "core/services/service.h"
#include "online/account/rejections.h"

namespace Orvia::Services::PlayFab {

template <class T = void>
class PromiseWithTimeout : public Framework::Async::Promise<T> {
 public:
  explicit PromiseWithTimeout(float timeoutSec) {
    Framework::Service::Get<::Services::IScheduler>()->ScheduleSeconds(timeoutSec,
                                                                       [self = *this] { self.TimeOut(); });
  }

 private:
  void TimeOut() const {
    if (!this->Pending()) return;
    this->Reject(TimeoutRejection());
    this->Abort();
  }
};

}  // namespace Orvia::Services::PlayFab
