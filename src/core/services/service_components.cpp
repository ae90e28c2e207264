#include "core/services/service_components.h"

#include <fmt/format.h>

#include "platform/base/type_name.h"

namespace Framework {

Ref<ServiceComponents> ServiceComponents::Create(std::string goName) {
  return SceneObject::Create(std::move(goName))->Add<ServiceComponents>();
}

void ServiceComponents::OnWake() { Object()->KeepAcrossScenes(); }

Ref<Component> ServiceComponents::CreateChild(const Template& source) {
  Component& provider = *ProviderOn<Component>(source.Instantiate(Object()));
  return Record<Component>(typeid(provider), &provider);
}

Node ServiceComponents::NewChild(const std::type_info& service) {
  return Object()->AddChild(ShortTypeName(service));
}

void ServiceComponents::NameAndRecord(const std::type_info& service, Ref<Component> provider) {
  provider->Object()->SetName(ShortTypeName(service));
  if (!_servicesByType.try_emplace(service, provider).second) {
    throw std::logic_error(fmt::format("The host has a {} already.", TypeName(service)));
  }
}

}  // namespace Framework
