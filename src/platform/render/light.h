// A light in the scene. The renderer adds directional lights to the ambient light on whatever is
// `lit`; point and spot lights are data, for the game to sample where a creature stands.
#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/roster.h"

enum class LightType { Spot, Directional, Point };

class Light : public Component {
 public:
  // The enabled lights on active objects, in the order they were enabled.
  static std::vector<Ref<Light>> AllEnabled() { return Roster<Light>::Members(); }

  LightType type = LightType::Point;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;      // World units.
  float spotAngle = 30;  // Degrees, about the object's forward direction.

 protected:
  void OnEnable() override { Roster<Light>::Join(this); }
  void OnDisable() override { Roster<Light>::Leave(this); }
};
