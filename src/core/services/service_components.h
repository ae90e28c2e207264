// The object under which the services that are components live, through every scene change. Each is a
// child named after its service. Registering them is up to the caller.
#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "core/services/injection.h"
#include "platform/scene/template.h"

namespace Framework {

// Each way of adding throws InvalidServiceAttributeException, before it makes anything, when T does not
// implement the service it names; and std::logic_error, after, when that service has a child already.
class ServiceComponents : public Component {
 public:
  static Ref<ServiceComponents> Create(std::string goName = "SERVICES");

  template <class T>
  Ref<T> AddChildComponent() {
    const std::type_info& service = CheckedServiceType<T>();
    return Record(service, NewChild(service)->template Add<T>());
  }

  // Moves an existing provider's object here.
  template <class T>
  Ref<T> AddChild(Ref<T> provider) {
    const std::type_info& service = CheckedServiceType<T>();
    provider->Object()->SetParent(Object());
    return Record(service, provider);
  }

  // A copy of a template whose root carries a T.
  template <class T>
  Ref<T> CreateChild(const Template& source) {
    const std::type_info& service = CheckedServiceType<T>();
    return Record(service, ProviderOn<T>(source.Instantiate(Object())));
  }

  // The same for whichever component comes first on the root, which goes by the name of its class.
  Ref<Component> CreateChild(const Template& source);

  // The copy has its services before it wakes.
  template <class T>
  Ref<T> CreateChildAndInjectServices(const Template& source) {
    const std::type_info& service = CheckedServiceType<T>();
    Ref<T> provider;
    const auto prepare = [&](Node copy) {
      provider = ProviderOn<T>(copy);
      if constexpr (ServiceInjector::HasList<T>()) InjectServices(provider);
      Record(service, provider);
    };
    if (!source.Instantiate({.parent = Object(), .prepare = prepare}))
      throw MissingServiceException(typeid(T));
    return provider;
  }

  // Empty when there is none.
  template <class T>
  Ref<T> GetService() const {
    const auto found = _servicesByType.find(Service::GetServiceType<T>());
    return found == _servicesByType.end() ? nullptr : found->second.template As<T>();
  }

 private:
  void OnWake() override;

  template <class T>
  static const std::type_info& CheckedServiceType() {
    if constexpr (DeclaresServices<T>) {
      if (!std::derived_from<T, typename T::Provides::FirstService>)
        throw InvalidServiceAttributeException(typeid(T));
    }
    return Service::GetServiceType<T>();
  }

  template <class T>
  static Ref<T> ProviderOn(Node copy) {
    const Ref<T> provider = copy ? copy->Get<T>() : nullptr;
    if (!provider) throw MissingServiceException(typeid(T));
    return provider;
  }

  template <class T>
  Ref<T> Record(const std::type_info& service, Ref<T> provider) {
    NameAndRecord(service, provider.template As<Component>());
    return provider;
  }

  Node NewChild(const std::type_info& service);
  void NameAndRecord(const std::type_info& service, Ref<Component> provider);

  std::map<std::type_index, Ref<Component>> _servicesByType;
};

}  // namespace Framework
