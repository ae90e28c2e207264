// The version of the save that this game writes. A newer game writes a higher one, and a copy that says so
// is never overwritten merely because this version cannot read it.
#pragma once

namespace Orvia {

inline constexpr int kSaveVersion = 0;

}  // namespace Orvia
