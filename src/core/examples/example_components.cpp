#include "core/examples/example_components.h"

#include "core/async/promises.h"
#include "platform/routines/waits.h"
#include "platform/time/wall_clock.h"

using namespace Framework::Async;

namespace {

Routine ResolveAfter(float seconds, Promise<> promise) {
  co_await Seconds(seconds);
  promise.Resolve();
}

Routine ResolveAloudAfter(float seconds, Promise<> promise) {
  Log::Info("waiting {} seconds", seconds);
  co_await Seconds(seconds);
  Log::Info("waited {} seconds", seconds);
  promise.Resolve();
}

}  // namespace

void ExampleLoggerUsage::OnUpdate() {
  Logger.Info("Info");
  Logger.Warn("Warn");
  Logger.Error("Error");
}

void ExampleFeature::OnUpdate() {
  Log::Info("{}", HiddenFeature.ToString());
  Log::Info("{}", SecretFeature.ToString());
}

void Modules::Versioning::TestSemanticVersion::Test() const {
  Log::Info("{}", version.ToString());
  Log::Info("{}", SemanticVersion::Parse(version.ToString()).ToString());
}

std::string ExposeMethodExample::LocalTimeText() {
  const LocalTime now = WallClock::Local();
  const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

void ExposeMethodExample::PrintTime() const { Log::Info("{}", LocalTimeText()); }

void ExamplePromiseUsage::OnEnable() {
  const Promise<> task;
  StartRoutine(ResolveAfter(Delay, task));
  task.Then(this, [this] { Log::Info("Did the thing... It took {} seconds", Delay); });
}

void ExamplePromiseSequenceUsage::OnEnable() {
  const auto task = [this](float seconds) { return [this, seconds] { return StartTask(seconds); }; };
  Promises::Sequence({task(1), task(2), task(3)}).Then([] { Log::Info("Completed sequence."); });
}

IPromise<> ExamplePromiseSequenceUsage::StartTask(float seconds) {
  Promise<> task;
  StartRoutine(ResolveAloudAfter(seconds, task));
  return task;
}
