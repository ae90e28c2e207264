/*
 * Catalogues content by type and name, and makes each resource when it is first looked up.
 * Registration functions gather in a pending list, which is run before the entries are searched or
 * listed. Load differs from Find only in noting what was not found.
 */
#include "platform/scene/resources.h"

#include <map>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace {

struct Entry {
  Resources::detail::Factory make;
  std::shared_ptr<void> made;
};

struct Catalogue {
  std::vector<void (*)()> pending;
  std::map<std::type_index, std::map<std::string, Entry, std::less<>>> entries;
  std::set<std::pair<std::string, std::string>> missing;
};

Catalogue& TheCatalogue() {
  // Built on first use, so a ContentRegistration at namespace scope can add to it whatever order
  // the source files are initialised in.
  [[clang::no_destroy]] static Catalogue catalogue;
  return catalogue;
}

}  // namespace

ContentRegistration::ContentRegistration(void (*registerContent)()) {
  TheCatalogue().pending.push_back(registerContent);
}

void ContentRegistration::RunPending() {
  // The list is swapped out first, so each function is run once and a nested call finds nothing
  // pending.
  for (const auto registerContent : std::exchange(TheCatalogue().pending, {})) Log::Guard(registerContent);
}

namespace Resources {

void detail::Register(std::type_index type, std::string name, Factory make) {
  // When the name is taken, try_emplace leaves the first entry as it was.
  if (!TheCatalogue().entries[type].try_emplace(name, std::move(make)).second) {
    throw std::logic_error(fmt::format("Two resources of one type are named '{}'", name));
  }
}

std::shared_ptr<void> detail::Find(std::type_index type, std::string_view name) {
  ContentRegistration::RunPending();
  auto& named = TheCatalogue().entries[type];
  const auto found = named.find(name);
  if (found == named.end()) return nullptr;

  Entry& entry = found->second;
  // A null result is not remembered, so such a factory is called again at the next look-up.
  if (!entry.made) entry.made = entry.make();
  return entry.made;
}

std::shared_ptr<void> detail::Load(const std::type_info& type, std::string_view name) {
  auto resource = Find(type, name);
  if (!resource) NoteMissing(ShortTypeName(type), name);
  return resource;
}

std::vector<std::string> detail::Names(std::type_index type) {
  ContentRegistration::RunPending();
  std::vector<std::string> names;
  for (const auto& [name, entry] : TheCatalogue().entries[type]) names.push_back(name);
  return names;
}

void NoteMissing(std::string_view kind, std::string_view name) {
  if (TheCatalogue().missing.emplace(kind, name).second) Log::Warning("Missing {} '{}'", kind, name);
}

const std::set<std::pair<std::string, std::string>>& Missing() { return TheCatalogue().missing; }

}  // namespace Resources
