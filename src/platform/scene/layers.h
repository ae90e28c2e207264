// Every object is on one of 32 layers; cameras and rays choose among them by mask.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using LayerMask = std::uint32_t;

namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr LayerMask kAll = ~LayerMask{0};

template <class... Layer>
constexpr LayerMask Mask(Layer... layers) {
  return (LayerMask{0} | ... | (LayerMask{1} << layers));
}
constexpr bool Includes(LayerMask mask, int layer) { return (mask & Mask(layer)) != 0; }

// Content names the layers that it uses.
void Name(int layer, std::string name);
std::optional<int> Find(std::string_view name);
// No layers for an unknown name.
LayerMask MaskNamed(std::string_view name);

}  // namespace Layers
