// The scenes that code asks for by name.
#pragma once

namespace SceneNames {

inline constexpr const char* kLaunch = "AppLaunch";
// Empty. It stands between two scenes, so that they are never in memory together.
inline constexpr const char* kStaging = "AppStaging";
inline constexpr const char* kMap = "GlimmerdeepMap";
inline constexpr const char* kFirstBattle = "Underwood";

}  // namespace SceneNames
