/*
 * Keeps one map from a service type to a std::any that holds the provider's Ref. Registration goes
 * through AddQuietly, which refuses a second entry for a type, and look-ups go through Find; Add
 * and GetRaw put logging on top of these.
 */
#include "core/services/service.h"

#include <typeindex>
#include <unordered_map>

#include "core/logging/channel_logger.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace Framework {
namespace {

std::unordered_map<std::type_index, std::any>& InstancesByType() {
  // Never destroyed, so services can still unregister while other statics are being torn down.
  [[clang::no_destroy]] static std::unordered_map<std::type_index, std::any> instances;
  return instances;
}

}  // namespace

ServiceException::ServiceException(const std::string& complaint, const std::type_info& serviceType)
    : std::logic_error(complaint + ' ' + TypeName(serviceType)), ServiceType(serviceType) {}

void Service::Add(const std::type_info& serviceType, std::any provider) {
  AddQuietly(serviceType, std::move(provider));
  ChannelLogger("Services").Info("Registered service `{}`", TypeName(serviceType));
}

void Service::AddQuietly(const std::type_info& serviceType, std::any provider) {
  // When the type is taken, try_emplace leaves the first provider in place.
  if (!InstancesByType().try_emplace(serviceType, std::move(provider)).second) {
    throw std::logic_error(fmt::format("Duplicate Service of type {} registered.", TypeName(serviceType)));
  }
}

const std::any* Service::Find(const std::type_info& serviceType) {
  const auto found = InstancesByType().find(serviceType);
  // The pointer stays valid while other services are added, until this entry is removed.
  return found == InstancesByType().end() ? nullptr : &found->second;
}

const std::any* Service::GetRaw(const std::type_info& serviceType) {
  const std::any* entry = Find(serviceType);
  if (!entry) Log::Warning("Service of type {} not found", TypeName(serviceType));
  return entry;
}

void Service::Remove(const std::type_info& serviceType) { InstancesByType().erase(serviceType); }

void Service::Clear() { InstancesByType().clear(); }

}  // namespace Framework
