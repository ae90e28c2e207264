// An observable to register as a resource, so that scenes share it by name. A write reaches only the
// listeners that take the values; `Changed` is raised by RaiseChangedEvent alone.
#pragma once

#include "core/observables/observable.h"

namespace Framework {

template <class T>
class ObservableAsset : public Observable<T> {
 public:
  using Observable<T>::operator=;

  explicit ObservableAsset(T initialValue = {}) : Observable<T>(std::move(initialValue)) {}

  // Takes the other's value and a copy of its data source, which goes on writing into the other.
  explicit ObservableAsset(Observable<T>& other) : Observable<T>(other.Value()) {
    this->DataSource() = ObservableBindings<T>(other.DataSource());
  }

  // The asset itself.
  std::any RawValue() const override { return Ref<const ObservableAsset>(this); }

 private:
  void OnWritten(const T& previous, const T& current) override { this->RaiseChangedTo(previous, current); }
};

}  // namespace Framework
