/*
 * Keeps references to contexts under their names and answers queries through Get, so an unknown
 * name reads as off instead of failing.
 */
#include "core/observables/game_context_registry.h"

#include <algorithm>
#include <stdexcept>

namespace Orvia {

void GameContextRegistry::Register(NamedContext& context) {
  // try_emplace leaves an existing entry alone, so the first context stays registered when this
  // throws.
  if (!_contextsByName.try_emplace(context.name, &context).second) {
    throw std::logic_error(fmt::format("Two contexts are named '{}'.", context.name));
  }
}

Ref<NamedContext> GameContextRegistry::Get(std::string_view id) const {
  const auto found = _contextsByName.find(id);
  return found == _contextsByName.end() ? nullptr : found->second;
}

bool GameContextRegistry::Find(std::string_view id, Ref<NamedContext>& context) const {
  // Overwritten even on failure: an unknown id leaves the caller's reference null.
  context = Get(id);
  return static_cast<bool>(context);
}

bool GameContextRegistry::operator[](std::string_view id) const {
  const Ref<NamedContext> context = Get(id);
  return context && context->Value();
}

bool GameContextRegistry::operator[](const std::vector<std::string>& contextNames) const {
  // The emptiness test is needed because none_of is true for an empty range. Unregistered names
  // count as off.
  return !contextNames.empty() &&
         std::ranges::none_of(contextNames, [this](std::string_view id) { return (*this)[id]; });
}

}  // namespace Orvia
