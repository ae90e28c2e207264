// The trails that carry a blow, a heal or a page across the screen.
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {
class Card;
class DragDropCard;
class ParticleVortexWonder;
}  // namespace Vantu

namespace Vantu::ScriptHelpers {

// Trails deliver what they carry when they land. None moves before the next frame.

// Both points are anchored positions on the board.
Ref<ParticleVortexWonder> createAttackEffectInWorld(Vec3 characterCardPos, Vec3 worldPos,
                                                    Ref<Card> attackCard, Ref<DragDropCard> playerCard,
                                                    int damage, bool displayAffirmation);
Ref<ParticleVortexWonder> createHealthEffectInWorld(Vec3 worldPos, int healthBonus);
// From the health meter to the world. It is only for show, and heals nobody.
Ref<ParticleVortexWonder> createReverseHealthEffectInWorld(Vec3 worldPos, int healthBonus);
Ref<ParticleVortexWonder> createPowerUpEffectInWorld(Vec3 worldPos, Ref<Card> teamMemberToPowerUp);
// From the map's page counter to a point of its canvas.
Ref<ParticleVortexWonder> createPageEffectOnScreen(Vec3 screenWorldPos);

}  // namespace Vantu::ScriptHelpers
