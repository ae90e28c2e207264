// Components for trying one service out by hand, in a scene with nothing else in it.
#pragma once

#include <memory>
#include <stack>

#include "core/async/animation_request.h"
#include "online/notifications/android_notification_handler.h"
#include "platform/scene/component.h"

class Label;

namespace Orvia {
class StorePurchasingService;
}

class TestAndroidNotificationService final : public Component {
 public:
  static constexpr const char* channel = "TestCategory";

  void Schedule() { ScheduleIn(delaySeconds); }
  void ScheduleIn(int seconds);
  // The last that was scheduled.
  void Cancel();

  int delaySeconds = 5;
  Ref<Label> counterUI, delayLabelUI;

 private:
  void OnWake() override;
  void OnUpdate() override;

  std::unique_ptr<Services::Notification::Android::AndroidNotificationHandler> _handler;
  std::stack<Services::Notification::NotificationHandle> pending;
};

// Asks itself for a pretend animation each time it is enabled, and logs how that goes.
class TestRequestResponse final : public Component {
 public:
  void CancelTransition() { _transitionRoutine.Stop(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnResponse(const AnimationRequest::Response& response);
  void OnAborted();
  Routine Transition(std::shared_ptr<AnimationRequest> request);

  std::shared_ptr<AnimationRequest> _request;
  RoutineHandle _transitionRoutine;
};

// Buys the first thing that the store has, and logs how that went.
class TestStorePurchasingService final : public Component {
 public:
  void Test();

  Ref<Orvia::StorePurchasingService> _service;
};
