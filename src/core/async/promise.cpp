#include "core/async/promise.h"

namespace Framework::Async {

IPromise<> IPromise<>::Then(Action callback) const {
  const IPromise self = *this;
  if (State() != PromiseStates::Resolved) {
    Shared().onResolved = std::move(callback);
  } else {
    callback();
  }
  return self;
}

IPromise<> IPromise<>::Else(FailureCallback onFail) const {
  const IPromise self = *this;
  if (State() != PromiseStates::Rejected) {
    Shared().onRejected = std::move(onFail);
  } else {
    onFail(Rejection(Shared().rejection.value()));
  }
  return self;
}

IPromise<>::Core& IPromise<>::Shared() const {
  if (!_core) throw PromiseUsageException();
  return *_core;
}

void IPromise<>::CallResolved(IPromise promise) { promise.Shared().onResolved(); }

void IPromise<>::SetRejected(IPromise promise, Rejection rejection) {
  Core& core = promise.Shared();
  core.state = PromiseStates::Rejected;
  core.rejection = rejection;
  core.onRejected(rejection);
}

void IPromise<>::SetAborted() const {
  Core& core = Shared();
  core.state = PromiseStates::Aborted;
  core.onResolved = {};
  core.onRejected = {};
}

Promise<>::Promise() : IPromise(std::make_shared<Core>()) {}

IPromise<> Promise<>::Resolve() const {
  const IPromise<> self = *this;
  Shared().state = PromiseStates::Resolved;
  CallResolved(self);
  return self;
}

IPromise<> Promise<>::Reject(Rejection rejection) const {
  const IPromise<> self = *this;
  SetRejected(self, std::move(rejection));
  return self;
}

IPromise<> Forward(IPromise<> promise, Promise<> next) {
  return promise.Then([next] { next.Resolve(); }).Else([next](const Rejection& rejection) {
    next.Reject(rejection);
  });
}

}  // namespace Framework::Async
