/*
 * Drives three services by hand: notifications, animation requests and store purchases. The
 * notification trial builds and registers its own services on waking, then schedules and cancels
 * through the handler it keeps. The request trial plays both sides of one exchange: it creates the
 * request, answers it from a timed routine, and logs the outcome in its callbacks.
 */
#include "developer/service_trials.h"

#include "core/flow/reminder_service.h"
#include "economy/store/store_purchasing_service.h"
#include "game/run.h"
#include "platform/base/log.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/time/wall_clock.h"
#include "platform/widgets/graphics/label.h"

using namespace Services::Notification;

void TestAndroidNotificationService::OnWake() {
  using namespace Services::Timing;
  Framework::Service::Register<IReminderService>(Object()->Add<ReminderService>());

  const NotificationChannel testChannel{channel, "TestTitle", "Description", NotificationImportance::High};
  _handler = std::make_unique<Android::AndroidNotificationHandler>(
      &Vantu::Game::deviceSpecificDataStore(), "icon_0", "icon_1", std::vector{testChannel});
  // The registry gets a bare pointer. Ownership stays with _handler, so the handler lives no
  // longer than this component.
  Framework::Service::Register<INotificationHandler>(_handler.get());
}

void TestAndroidNotificationService::OnUpdate() {
  counterUI->text = std::to_string(_handler->Count());
  delayLabelUI->text = std::to_string(delaySeconds);
}

void TestAndroidNotificationService::ScheduleIn(int seconds) {
  // The handle goes on a stack: after scheduling for 5 and then 10 seconds, the first Cancel
  // withdraws the 10.
  pending.push(_handler->Schedule({.title = "Title",
                                   .body = "Body",
                                   .category = channel,
                                   .fireTime = WallClock::Utc() + std::chrono::seconds(seconds),
                                   .badge = 1,
                                   .alertType = NotificationAlertTypes::Alert}));
}

void TestAndroidNotificationService::Cancel() {
  if (pending.empty()) return;
  _handler->Cancel(pending.top(), /*clearDelivered=*/false);
  pending.pop();
}

void TestRequestResponse::OnEnable() {
  // The local copy keeps the request alive even if OnResponse clears _request while this function
  // is still running.
  const auto request = _request = AnimationRequest::Create({}, {this, &TestRequestResponse::OnResponse});
  request->Aborted += {this, &TestRequestResponse::OnAborted};
  // One transition at a time: a request made while an earlier one is still playing is turned down.
  if (_transitionRoutine.IsRunning()) {
    request->Reject();
  } else {
    _transitionRoutine = StartRoutine(Transition(request));
  }
}

void TestRequestResponse::OnDisable() {
  // _request is emptied before the abort, so callbacks find it already cleared. Aborting leads
  // through OnAborted to CancelTransition, which stops the routine before it can resolve the
  // request.
  if (const auto request = std::exchange(_request, {})) request->Abort();
}

Routine TestRequestResponse::Transition(std::shared_ptr<AnimationRequest> request) {
  Log::Info("transitioning");
  co_await Seconds(Random::Range(0.5f, 2.f));
  Log::Info("transition complete");
  request->Resolve({.Finished = true});
}

void TestRequestResponse::OnResponse(const AnimationRequest::Response& response) {
  Log::Info("{}", response.Succeeded() ? "Resolved" : "Rejected");
  _request = {};
}

void TestRequestResponse::OnAborted() {
  Log::Info("Aborted");
  CancelTransition();
}

void TestStorePurchasingService::Test() {
  using Services::Purchasing::StorePurchaseRequest;
  // Calling front() on an empty list is undefined, so an empty store ends the trial here.
  if (_service->AvailableProducts().empty()) return Log::Warning("The store has no products yet.");
  _service->RequestPurchase(StorePurchaseRequest::Create(
      _service->AvailableProducts().front(), [](const StorePurchaseRequest::Response& response) {
        Log::Info("Purchase succeeded: {}", response.Succeeded());
      }));
}
