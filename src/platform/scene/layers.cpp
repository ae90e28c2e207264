/*
 * Turns layer names into numbers and masks through one shared array, which content fills when its
 * pending registrations run.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>

#include "platform/scene/resources.h"

namespace Layers {
namespace {

std::array<std::string, kCount>& Names() {
  [[clang::no_destroy]] static std::array<std::string, kCount> names{"Default"};
  return names;
}

}  // namespace

void Name(int layer, std::string name) { Names().at(static_cast<std::size_t>(layer)) = std::move(name); }

std::optional<int> Find(std::string_view name) {
  ContentRegistration::RunPending();
  const auto found = std::ranges::find(Names(), name);
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty() || found == Names().end()) return std::nullopt;
  return static_cast<int>(found - Names().begin());
}

LayerMask MaskNamed(std::string_view name) {
  const auto layer = Find(name);
  return layer ? Mask(*layer) : 0;
}

}  // namespace Layers
