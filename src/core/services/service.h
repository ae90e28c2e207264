// The registry through which every part of the game finds its services. It owns none of them.
#pragma once

#include <any>
#include <concepts>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/util/lazy.h"
#include "platform/base/ref.h"

namespace Framework {

// How a class names the services it provides. It counts for that class alone, not for its subclasses:
//
//   using Provides = Framework::ServiceProvider<SchedulerService, IScheduler>;
template <class Provider, class First, class... Others>
struct ServiceProvider {
  using Class = Provider;
  using FirstService = First;

  static void ForEachService(auto visit) {
    visit(std::type_identity<First>());
    (visit(std::type_identity<Others>()), ...);
  }
};

template <class T>
concept DeclaresServices = std::same_as<typename T::Provides::Class, T>;

class ServiceException : public std::logic_error {
 public:
  const std::type_info& ServiceType;

 protected:
  ServiceException(const std::string& complaint, const std::type_info& serviceType);
};

struct MissingServiceException : ServiceException {
  explicit MissingServiceException(const std::type_info& type) : ServiceException("Missing service", type) {}
};

// A provider names a service that it does not implement.
struct InvalidServiceAttributeException : ServiceException {
  explicit InvalidServiceAttributeException(const std::type_info& type)
      : ServiceException("Invalid service provider", type) {}
};

struct MissingServiceAttributeException : ServiceException {
  explicit MissingServiceAttributeException(const std::type_info& type)
      : ServiceException("No service is named by", type) {}
};

class Service {
 public:
  // Under T and, when T is a provider class, under each service it names. Throws for one that is taken.
  template <class T>
  static Ref<T> Register(std::type_identity_t<Ref<T>> provider) {
    Add(typeid(T), provider);
    if constexpr (DeclaresServices<T>) {
      T::Provides::ForEachService([&]<class Named>(std::type_identity<Named>) {
        if (!std::same_as<Named, T>) Add(typeid(Named), provider.template As<Named>());
      });
    }
    return provider;
  }

  // Under serviceType alone, and without a line in the log:
  //
  //   Service::Register<Lantern>(lantern, std::type_identity<ILight>());
  //
  // Should the provider not be one, the service is found but reads as missing, with no warning.
  template <class T, class S>
  static Ref<T> Register(std::type_identity_t<Ref<T>> provider, std::type_identity<S> /*serviceType*/) {
    if constexpr (std::is_convertible_v<T*, S*>) {
      AddQuietly(typeid(S), Ref<S>(provider));
    } else if constexpr (std::is_polymorphic_v<T>) {
      AddQuietly(typeid(S), provider.template As<S>());
    } else {
      AddQuietly(typeid(S), provider);
    }
    return provider;
  }

  // The one look-up that does not warn when the service is missing.
  template <class T>
  static bool Has() {
    return Find(typeid(T)) != nullptr;
  }

  // Empty when the service is missing.
  template <class T>
  static Ref<T> Get() {
    return Unwrap<T>(GetRaw(typeid(T)));
  }

  // Throws MissingServiceException when it is missing.
  template <class T>
  static void Get(Ref<T>& service) {
    if (!TryGet(service)) throw MissingServiceException(typeid(T));
  }

  template <class T>
  static bool TryGet(Ref<T>& service) {
    service = Get<T>();
    return static_cast<bool>(service);
  }

  // query(T&), or false when the service is missing.
  template <class T>
  static bool Query(auto query) {
    const Ref<T> service = Get<T>();
    return service && query(*service);
  }

  // action(T&), unless the service is missing.
  template <class T>
  static void Try(auto action) {
    if (const Ref<T> service = Get<T>()) action(*service);
  }

  // Looks the service up at its first read, and keeps that answer even if there was none.
  template <class T>
  static Types::Lazy<Ref<T>> GetLazy() {
    return Types::Lazy<Ref<T>>([] { return Get<T>(); });
  }

  // The first service that T names, or else T itself.
  template <class T>
  static const std::type_info& GetServiceType() {
    if constexpr (DeclaresServices<T>) {
      return typeid(typename T::Provides::FirstService);
    } else {
      return typeid(T);
    }
  }

  // Holds a Ref of the service type; null when the service is missing.
  static const std::any* GetRaw(const std::type_info& serviceType);

  template <class T>
  static void Unregister() {
    Remove(typeid(T));
  }

  // Only when this is the provider that is registered.
  template <class T>
  static void Unregister(std::type_identity_t<Ref<T>> instance) {
    if (Unwrap<T>(Find(typeid(T))) == instance) Remove(typeid(T));
  }

  static void Clear();

 private:
  // Empty, too, for an entry that holds something other than a T.
  template <class T>
  static Ref<T> Unwrap(const std::any* entry) {
    const auto* service = entry ? std::any_cast<Ref<T>>(entry) : nullptr;
    return service ? *service : Ref<T>();
  }

  static void Add(const std::type_info& serviceType, std::any provider);
  static void AddQuietly(const std::type_info& serviceType, std::any provider);
  static const std::any* Find(const std::type_info& serviceType);
  static void Remove(const std::type_info& serviceType);
};

}  // namespace Framework
