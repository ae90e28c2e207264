// Named content: data assets here, templates in template.h, scenes in scenes.h.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

// How content makes itself known, with no central list to edit. At namespace scope, in src/content/:
//
//   const ContentRegistration kLanterns([] { Template::Register("Lantern", BuildLantern); });
//
// The function runs before the first look-up of anything, in no particular order. It may read data
// files, but must look nothing up.
class ContentRegistration {
 public:
  explicit ContentRegistration(void (*registerContent)());

  static void RunPending();
};

namespace Resources {

namespace detail {
using Factory = std::function<std::shared_ptr<void>()>;
void Register(std::type_index type, std::string name, Factory make);
std::shared_ptr<void> Find(std::type_index type, std::string_view name);
std::shared_ptr<void> Load(const std::type_info& type, std::string_view name);
std::vector<std::string> Names(std::type_index type);
}  // namespace detail

// The asset is made on its first look-up and keeps its identity for the run. It is found only as
// exactly T. A name taken twice for one type is a std::logic_error.
template <class T>
void Register(std::string name, std::function<std::shared_ptr<T>()> make) {
  detail::Register(typeid(T), std::move(name), std::move(make));
}

// Null when there is none, which is no fault: for callers that have a fallback.
template <class T>
std::shared_ptr<T> Find(std::string_view name) {
  return std::static_pointer_cast<T>(detail::Find(typeid(T), name));
}

// Null when there is none, which is noted as missing.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
  return std::static_pointer_cast<T>(detail::Load(typeid(T), name));
}

// In alphabetical order.
template <class T>
std::vector<std::string> Names() {
  return detail::Names(typeid(T));
}

// Records content that the game needed and did not get, with one warning for each. The kind is a word
// such as "sprite", "sound" or "term".
void NoteMissing(std::string_view kind, std::string_view name);
// As (kind, name).
const std::set<std::pair<std::string, std::string>>& Missing();

}  // namespace Resources
