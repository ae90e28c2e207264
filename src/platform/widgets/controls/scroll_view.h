// Lets a finger or the wheel slide a content rectangle up and down behind a window, with momentum and
// a spring at either end.
#pragma once

#include <optional>

#include "platform/widgets/pointer.h"

// Its object gets the children "Viewport", a mask that fills it, and "Viewport/Content", which hangs
// from the top at the full width. Put things in Content(), and set its height or give it a layout group.
class ScrollView : public Component, public DragHandler {
 public:
  Node Content();

  // How far the content has been moved up, from 0 to Range().
  float Offset();
  float Range();
  // Jumps there, or as near as it can, and stops.
  void ScrollTo(float offset);

 protected:
  void OnWake() override { Content(); }
  void OnLateUpdate() override;
  void OnDisable() override;

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  struct Grip {
    int finger = 0;
    float offsetAtZero = 0;  // The offset that the finger would give at the viewport's y = 0.
  };

  void MoveTo(float offset);
  float Overshoot(float offset);
  std::optional<float> HeightOf(const PointerEvent& event);
  void Coast(float seconds);

  Node _content;
  std::optional<Grip> _grip;
  float _speed = 0;
  float _lastOffset = 0;
};
