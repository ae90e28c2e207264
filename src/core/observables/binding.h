// How one observable follows another: it takes the other's value now, and again at each change.
// Either of the two may be destroyed first.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/base/ref.h"

namespace Framework {

template <class T = void>
class Observable;

class IPropertyBinding {
 public:
  virtual ~IPropertyBinding() = default;

  // Copies the value once, even after Clear.
  virtual void Refresh() = 0;
  virtual std::shared_ptr<IPropertyBinding> Clone() const = 0;
  // Stops following the source.
  virtual void Clear() = 0;
};

template <class TSrc, class TDest>
class Binding final : public IPropertyBinding, public Tracked {
 public:
  using Mapping = std::function<TDest(const TSrc&)>;

  Binding(Ref<const Observable<TSrc>> source, Ref<Observable<TDest>> destination, Mapping mapping)
      : _source(source), _destination(destination), _remap(std::move(mapping)) {
    if (_source) _source->Subscribe(this, &Binding::Refresh, true);
  }
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  // Reads the source, not the notification, which may be stale. The write may destroy this binding.
  void Refresh() override {
    if (_source && _destination) _destination->SetValue(_remap(_source->Value()));
  }

  std::shared_ptr<IPropertyBinding> Clone() const override {
    return std::make_shared<Binding>(_source, _destination, _remap);
  }

  void Clear() override {
    if (_source) _source->Unsubscribe(this, &Binding::Refresh);
  }

 private:
  Ref<const Observable<TSrc>> _source;
  Ref<Observable<TDest>> _destination;
  Mapping _remap;
};

// An observable's data source: the one binding, if any, that writes into it.
template <class T>
class ObservableBindings {
 public:
  explicit ObservableBindings(Framework::Observable<T>& observable) : _observable(&observable) {}
  // The copy writes into the same observable, through a binding of its own.
  explicit ObservableBindings(const ObservableBindings& other)
      : _observable(other._observable), _binding(other._binding ? other._binding->Clone() : nullptr) {}
  ObservableBindings& operator=(ObservableBindings&&) = default;

  // Replaces the binding before it.
  template <class TOther, class Mapping = std::identity>
  void Bind(const Framework::Observable<TOther>& other, Mapping mapping = {}) {
    Unbind();
    _binding = std::make_shared<Framework::Binding<TOther, T>>(&other, _observable, std::move(mapping));
    Refresh();
  }

  // Keeps a source alive that has no other owner, such as the result of Select.
  void Bind(std::shared_ptr<Framework::Observable<T>> other) {
    Bind(*other, [other](const T& value) { return value; });
  }

  // The observable keeps the value it has.
  void Unbind() {
    if (const auto binding = std::exchange(_binding, nullptr)) binding->Clear();
  }

  void Refresh() {
    if (!_binding) throw std::logic_error("The observable is not bound.");
    _binding->Refresh();
  }

  bool Exist() const { return _binding != nullptr; }
  Ref<Framework::Observable<T>> Observable() const { return _observable; }
  const std::shared_ptr<IPropertyBinding>& Binding() const { return _binding; }

 private:
  Ref<Framework::Observable<T>> _observable;
  std::shared_ptr<IPropertyBinding> _binding;
};

}  // namespace Framework
