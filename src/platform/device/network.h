// Whether the outside services can be reached.
#pragma once

enum class Reachability { None = 0, Carrier = 1, Local = 2 };

namespace Network {

// Local, unless the game was launched offline or it has been set since.
Reachability CurrentReachability();
void SetReachability(Reachability reachability);

inline bool IsReachable() { return CurrentReachability() != Reachability::None; }

}  // namespace Network
