/*
 * Polls the game and a particle system; a null system counts as complete.
 */
#include "ui/waits.h"

#include "game/run.h"
#include "platform/particles/particle_system.h"

namespace Vantu {

bool WaitForLevelTransition::IsOver() { return !Game::IsStageTransitioning(); }

bool WaitForVfxComplete::IsOver() { return !particleSystem || !particleSystem->IsPlaying(); }

}  // namespace Vantu
