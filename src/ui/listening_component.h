// The base of components that listen only while they are enabled. They subscribe in OnEnable, and
// disabling undoes it all, whichever of the sources are still there.
#pragma once

#include <functional>
#include <vector>

#include "core/observables/observable.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class ListeningComponent : public Component {
 protected:
  // Calls show(value) now and at each change.
  template <class T, class Show>
  void Follow(const Framework::Observable<T>& value, Show show) {
    Subscribe(value, std::move(show), true);
  }

  // The same without the first call.
  template <class T, class Show>
  void FollowChanges(const Framework::Observable<T>& value, Show show) {
    Subscribe(value, std::move(show), false);
  }

  // Listen(_button, &Button::clicked, [this] { Pressed(); })
  template <class Source, class Class, class... Args, class Hear>
  void Listen(Ref<Source> source, Event<Args...> Class::* event, Hear hear) {
    const Delegate<void(Args...)> listener(this, std::move(hear));
    *source.*event += listener;
    _unsubscribers.push_back([=] {
      if (source) *source.*event -= listener;
    });
  }

  // An override must call this.
  void OnDisable() override {
    for (const auto& unsubscribe : std::exchange(_unsubscribers, {})) unsubscribe();
  }

 private:
  template <class T, class Show>
  void Subscribe(const Framework::Observable<T>& value, Show show, bool atOnce) {
    const ObservableChangedDelegate<T> listener(this, [show](const T&, const T& current) { show(current); });
    _unsubscribers.push_back([source = Ref<const Framework::Observable<T>>(&value), listener] {
      if (source) source->Unsubscribe(listener);
    });
    value.Subscribe(listener, atOnce);
  }

  std::vector<std::function<void()>> _unsubscribers;
};
