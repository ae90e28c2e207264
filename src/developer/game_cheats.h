// The commands of the debug console.
#pragma once

namespace GameCheats {

void RegisterCommands();

// Every creature, charged.
void UnlockRoster(bool includeUnreleased);

}  // namespace GameCheats
