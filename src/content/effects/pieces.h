// What effects are put together from, besides their flipbooks.
#pragma once

#include <string_view>

#include "platform/particles/particle_system.h"
#include "platform/scene/scene_object.h"

namespace Effects {

// Particles on a child of their own. With no sprite's name they are soft glows.
Ref<ParticleSystem> Spray(Node parent, std::string_view sprite, ParticleSettings settings, Vec3 at = {});
Ref<ParticleSystem> SprayInCanvas(Node parent, std::string_view sprite, ParticleSettings settings,
                                  Vec2 at = {});

// Plays as the object appears, and is cut off if the object goes first.
void Sound(Node object, std::string_view clip);

// For the size over a particle's life.
Curve PopAndShrink();
// For paper shapes, which shrink away rather than fade.
Gradient Opaque();

}  // namespace Effects
