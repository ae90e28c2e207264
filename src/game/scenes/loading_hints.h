// The names of the loading screen's hints. A battle may ask for one by name (its forced hints); the bake
// reads these to refuse a name that no hint has, so this includes nothing of the game.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Vantu::LoadingHints {

// Before the name of each hint in data/hints.json, and of each below, to name its object.
inline constexpr std::string_view kPrefix = "Hint_";

// The hints that the screen makes itself, besides those of data/hints.json.
inline constexpr std::string_view kFreeGift = "FreeGift";
inline constexpr std::string_view kAds = "Ads";
inline constexpr std::array kBuiltIn{kFreeGift, kAds};

inline std::string ObjectName(std::string_view hint) { return std::string(kPrefix).append(hint); }

}  // namespace Vantu::LoadingHints
