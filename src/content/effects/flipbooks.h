// Puts a baked flipbook (docs/assets.md) on an object, ready to play.
//
//   Effects::Flip(node, "fx_impact", 0.4f, Effects::Ending::Hide)->autoPlay = false;
#pragma once

#include <string_view>

#include "fx/sprites/animated_fx.h"
#include "platform/scene/scene_object.h"

namespace Effects {

using Ending = Vantu::AnimatedFX::CompleteStatus;

// In a canvas: an image that stops no finger. An object with no size takes that of a frame.
Ref<Vantu::AnimatedFX> Flip(Node object, std::string_view flipbook, float seconds, Ending ending);
// In the world: a quad this many units wide, in the object's x-y plane and about the flipbook's pivot.
Ref<Vantu::AnimatedFX> FlipInWorld(Node object, std::string_view flipbook, float width, float seconds,
                                   Ending ending);

}  // namespace Effects
