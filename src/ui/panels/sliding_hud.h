// A piece of a HUD that slides in, and by default out again three seconds later.
#pragma once

#include <string_view>

#include "core/observables/properties.h"
#include "platform/math/vectors.h"
#include "ui/listening_component.h"

class SlidingHUD : public ListeningComponent {
 public:
  // Also starts the three seconds afresh.
  void SetVisible(bool show);
  // The middle of that child in the world, or zero when there is none.
  Vec3 getScreenPosition(std::string_view child_name) const;

  Framework::BoolProperty visible;
  // True from a little before it has left.
  Framework::BoolProperty isOffscreen;

  bool autoHide = true;
  float transitionFactor = 0;
  float transitionSpeed = 0.5f;  // Seconds for a whole slide.
  // Anchored positions.
  Vec3 hiddenPosition;
  Vec3 visiblePosition;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;

  float _hideTimer = 0;
};
