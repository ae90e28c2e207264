// What kind of build this is.
#pragma once

namespace GameFlags {

bool Production();
inline bool Developer() { return !Production(); }
bool AdsEnabled();

}  // namespace GameFlags
