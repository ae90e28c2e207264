// Fades everything on and below its object as one, and switches its touches. The three are
// independent: a group of alpha 0 still stops fingers. Groups within groups multiply.
#pragma once

#include "platform/widgets/widget.h"

class CanvasGroup final : public Widget {
 public:
  explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  void HandDown(Inheritance& inheritance) const override {
    inheritance.tint.a *= glm::clamp(alpha, 0.0f, 1.0f);
    inheritance.takesTouches &= takesTouches;
  }

  float alpha;
  bool takesTouches = true;  // Off: fingers pass through to what is behind.
  bool interactable = true;  // Off: its buttons still stop fingers, but ignore them.
};
