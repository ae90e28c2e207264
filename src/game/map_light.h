// The map's light, as its blender last left it, for tinting what the renderer's own lights do not reach.
#pragma once

#include "platform/math/color.h"

namespace Vantu {
namespace Game {

inline Color _vrin_directionalLightColor;
inline Color _vrin_spotLightColor1;
inline Color _vrin_spotLightColor2;
inline float _vrin_ambientBrightness = 0;

Color vrin_environmentColorClamped();
// Each channel is held to 0..1.
void set_vrin_environmentColorClamped(Color colour);

}  // namespace Game
}  // namespace Vantu
