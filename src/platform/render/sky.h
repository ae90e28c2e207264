// The sky: a gradient from horizon to zenith with soft clouds, blending between two times of day.
#pragma once

#include "platform/render/gradient.h"
#include "platform/render/material.h"

class Painter;

namespace Sky {

// 16 x 8, horizon on the left: the top four rows are the sky, the bottom four the clouds, whose
// alpha is how thick they are.
TexturePtr GradientTexture(const Gradient& sky, const Gradient& clouds);

// For AtmosphereSettings::sky. It shows "_SkySource" blended towards "_SkyDest" (gradient textures)
// by "_SkyBlendFactor"; "_SkyNightFactor", 0 to 1, clears the clouds and deepens the zenith.
Material MakeMaterial(const TexturePtr& gradient);

// Draws the dome round the camera.
void Draw(Painter& painter, const Material& material, float radius);

}  // namespace Sky
