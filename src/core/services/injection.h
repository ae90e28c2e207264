// Fills a class's service members from its own scene object, or else from the registry.
//
//   Ref<Services::IScheduler> _scheduler;
//   Ref<IRandomService> _randomService;
//   INJECTED_SERVICES(_scheduler, _randomService)
//
//   void Lantern::OnWake() { Framework::InjectServices(this); }
//
// The header may forward-declare the services: only the source that injects needs them whole. The list
// that is filled is that of the pointer's own type, so a base class does not fill its subclasses' members.
#pragma once

#include <concepts>
#include <string_view>
#include <typeinfo>

#include "core/services/service.h"
#include "platform/scene/scene_object.h"

#define INJECTED_SERVICES(...)               \
  friend class ::Framework::ServiceInjector; \
  void ListServices(auto& injector) { injector.Fill(#__VA_ARGS__, __VA_ARGS__); }

// For a class whose base has a list too. The base's members are filled last.
#define INJECTED_SERVICES_AND_BASE(Base, ...)       \
  friend class ::Framework::ServiceInjector;        \
  void ListServices(auto& injector) {               \
    injector.Fill(#__VA_ARGS__, __VA_ARGS__);       \
    injector.FillListOf(static_cast<Base&>(*this)); \
  }

namespace Framework {

// What a missing service does. Strict: an error and MissingServiceException, with the later members left
// alone. Lenient: a warning and an empty member.
enum class Injection { Strict, Lenient };

// False from the making of the app's lifecycle until it begins, and again once it ends. Nothing is
// injected meanwhile.
bool IsAppRunning();
void SetAppRunning(bool running);

class ServiceInjector {
 public:
  template <class T>
  static void InjectServices(T& script, Injection mode) {
    if (!IsAppRunning()) return;
    ServiceInjector injector(typeid(script), mode);
    if constexpr (std::derived_from<T, Component>)
      injector._object = static_cast<Component&>(script).Object();
    injector.FillListOf(script);
  }

  template <class T>
  static constexpr bool HasList() {
    return requires(T& script, ServiceInjector& injector) { script.ListServices(injector); };
  }

  // These two are for the macros.
  void FillListOf(auto& script) { script.ListServices(*this); }

  template <class... T>
  void Fill(std::string_view names, Ref<T>&... members) {
    (FillMember(TakeName(names), members), ...);
  }

 private:
  ServiceInjector(const std::type_info& scriptType, Injection mode) : _scriptType(scriptType), _mode(mode) {}

  template <class T>
  void FillMember(std::string_view name, Ref<T>& member) const {
    Ref<T> service = _object ? _object->Get<T>() : nullptr;
    if (!service && !Service::TryGet(service)) ReportMissing(typeid(T), name);
    member = service;
  }

  // Cuts the first name off a list with commas.
  static std::string_view TakeName(std::string_view& names);
  void ReportMissing(const std::type_info& serviceType, std::string_view member) const;

  const std::type_info& _scriptType;
  Injection _mode;
  Node _object;
};

// Takes `this`, a Ref or any other pointer.
void InjectServices(const auto& script, Injection mode = Injection::Strict) {
  ServiceInjector::InjectServices(*script, mode);
}

}  // namespace Framework
