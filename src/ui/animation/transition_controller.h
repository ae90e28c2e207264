// Moves its object to a destination along a curve of Interpolate, chosen by name.
#pragma once

#include <string>

#include "core/util/interpolate.h"
#include "platform/scene/component.h"

class TransitionController : public Component {
 public:
  // Puts it there at once.
  void startTransition(Vec3 position);
  // An unknown curve is a straight line.
  void transitionTo(Vec3 destination, float time, float delay, std::string transition_type);

  bool transitioning = false;
  bool useRectTransform = false;  // Anchored positions in place of local ones.

 private:
  void OnUpdate() override;
  Routine BeginMove(Vec3 destination, float time, float delay, std::string type);
  void PlaceAt(Vec3 position);

  Vec3 originalPos;
  Vec3 targetPos;
  float transitionTime = 0;
  float transitionFactor = 0;
  Interpolate::Curve _ease = nullptr;
};
