// The ways out of a battle that was not won.
#pragma once

namespace Vantu {

// Announces that the player gave the battle up and that it has ended, and then loads the map.
void AbandonBattle();

}  // namespace Vantu
