#include "core/async/promises.h"

#include <algorithm>

namespace Framework::Async::Promises {
namespace {

// Kept alive by the callbacks of whichever promise is being waited for.
struct Run {
  std::vector<Factory> factories;
  Promise<> result;
};

void TryFrom(const std::shared_ptr<Run>& run, size_t index) {
  if (index == run->factories.size()) {
    run->result.Reject(UnknownRejection{});
    return;
  }
  const IPromise<> attempt = run->factories[index]();
  attempt.Else([run, index](const Rejection&) { TryFrom(run, index + 1); });
  attempt.Then([run] { run->result.Resolve(); });
}

void RunFrom(const std::shared_ptr<Run>& run, size_t index) {
  if (index == run->factories.size()) {
    run->result.Resolve();
    return;
  }
  const IPromise<> step = run->factories[index]();
  step.Else([run](const Rejection& rejection) { run->result.Reject(rejection); });
  step.Then([run, index] { RunFrom(run, index + 1); });
}

std::shared_ptr<Run> NewRun(std::vector<Factory> factories) {
  AssertUsage(!factories.empty());
  return std::make_shared<Run>(Run{std::move(factories)});
}

}  // namespace

IPromise<> Either(std::vector<Factory> promises) {
  const auto run = NewRun(std::move(promises));
  TryFrom(run, 0);
  return run->result;
}

IPromise<> Sequence(std::vector<Factory> promises) {
  const auto run = NewRun(std::move(promises));
  RunFrom(run, 0);
  return run->result;
}

IPromise<> All(const std::vector<IPromise<>>& promises) {
  const auto outstanding =
      std::make_shared<ptrdiff_t>(std::ssize(promises) - std::ranges::count(promises, IPromise<>()));
  if (*outstanding == 0) return Promise<>::Resolved();

  Promise<> result;
  for (const IPromise<>& promise : promises) {
    if (!promise) continue;
    promise.Else([result](const Rejection& rejection) { result.Reject(rejection); });
    promise.Then([result, outstanding] {
      if (--*outstanding == 0) result.Resolve();
    });
  }
  return result;
}

void AssertUsage(bool condition) {
  if (!condition) throw PromiseUsageException();
}

}  // namespace Framework::Async::Promises
