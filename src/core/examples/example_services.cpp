#include "core/examples/example_services.h"

#include "core/services/service_components.h"
#include "platform/base/log.h"
#include "platform/routines/waits.h"

namespace Framework::Examples {
namespace {

Routine RunAfter(float seconds, Action task) {
  if (seconds > 0) co_await Seconds(seconds);
  task();
}

}  // namespace

void ExampleLoggerService::Info(const std::string& message) { Log::Info("{}", message); }
void ExampleLoggerService::Warn(const std::string& message) { Log::Warning("{}", message); }
void ExampleLoggerService::Error(const std::string& message) { Log::Error("{}", message); }

void ExampleScheduleService::ScheduleSeconds(float seconds, Action task) {
  StartRoutine(RunAfter(seconds, std::move(task)));
}

void ExampleServiceRegistry::OnWake() {
  const auto scheduler = ServiceComponents::Create()->AddChildComponent<ExampleScheduleService>();
  Service::Register<ExampleLocalizeService>(&_localize);
  Service::Register<ExampleScheduleService>(scheduler);
  Service::Register<ExampleLoggerService>(&_logger);
}

void ExampleServiceUsageCaching::OnWake() {
  Service::Get(_logger);
  _logger->Warn("I'm warning you buster!");
}

void ExampleServiceUsageInPlace::OnWake() {
  Service::Get<ISchedule>()->ScheduleSeconds(2, [] { Log::Info("2 Seconds Later..."); });
}

void ExampleServiceUsageInjection::OnWake() {
  InjectServices(this);
  _logger->Warn(_localize->Localize(
      "I am going to count to ten, and by then these cards had better be back in their box."));
  _scheduler->ScheduleSeconds(1, {this, [this] { _logger->Warn(_localize->Localize("one")); }});
  _scheduler->ScheduleSeconds(2, {this, [this] { _logger->Warn(_localize->Localize("two")); }});
  _scheduler->ScheduleSeconds(3, {this, [this] { _logger->Error(_localize->Localize("ten!")); }});
}

}  // namespace Framework::Examples
