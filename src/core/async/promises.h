// Several promises as one. A promise given to these belongs to them: they take both its callbacks.
#pragma once

#include <functional>
#include <vector>

#include "core/async/promise.h"

namespace Framework::Async::Promises {

// Starts a piece of work.
using Factory = std::function<IPromise<>()>;

// Tries each in turn until one resolves; when none does, rejects with an UnknownRejection.
IPromise<> Either(std::vector<Factory> promises);

// Resolves when all have, at once for none; rejects whenever one does. Empty handles are not waited for.
IPromise<> All(const std::vector<IPromise<>>& promises);

// Runs each when the one before has resolved, and stops at the first rejection.
IPromise<> Sequence(std::vector<Factory> promises);

// Throws PromiseUsageException unless the condition holds.
void AssertUsage(bool condition);

}  // namespace Framework::Async::Promises
