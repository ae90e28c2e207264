// Effects on a camera's finished picture. Each acts while it is enabled on the camera's object, on
// all that has been drawn so far; what later cameras draw is left alone. Bloom comes first, blur last.
#pragma once

#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

// Makes the drawables of chosen layers glow. It costs nothing while the camera sees none of them.
class BloomEffect : public Component {
 public:
  LayerMask layerMask = 0;
  float intensity = 1;
  float threshold = 0.2f;  // What is darker than this does not glow.
  float blurSize = 1;      // In pixels of the reduced picture; each further iteration adds one.
  int iterations = 2;
  int divider = 4;  // The glow is worked out at the picture's size over this.
  Color color{1, 1, 1, 1};
};

// Draws the picture again through a material, whose Texel(uv) is that picture.
class FilterEffect : public Component {
 public:
  Material material;
};

class BlurEffect : public Component {
 public:
  float blurFactor = 0;  // 0 is sharp, 1 is a haze in which only colours can be made out.
};
