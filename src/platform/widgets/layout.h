// Components that size and place rectangles by themselves, after the late updates of each frame.
#pragma once

#include <vector>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"
#include "platform/text/text_style.h"

class AutoLayout : public Component {
 public:
  static void ArrangeAll();
  // Call it to measure the result before the end of the frame.
  virtual void Arrange() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

enum class Flow { Row, Column };

struct LayoutRules {
  Flow flow = Flow::Row;
  float spacing = 0;
  Vec2 padding;  // At the left and right, and at the top and bottom.
  Align align = Align::Centre;
  int perLine = 0;       // Starts a new row or column after so many, for a grid. 0: never.
  bool stretch = false;  // Children take the whole height of a row, or the whole width of a column.
  bool fitContent =
      false;  // Its own rectangle shrinks or grows round them, in whichever way they do not stretch.
};

// Lines up its active children, left to right or top to bottom, each at its own size. A child is
// moved only when its place changes, so a tween may lead it away from there.
class LayoutGroup final : public AutoLayout, public LayoutRules {
 public:
  explicit LayoutGroup(const LayoutRules& rules = {}) : LayoutRules(rules) {}

  void Arrange() override;

 private:
  struct Slot {
    bool operator==(const Slot&) const = default;

    Node child;
    Vec2 position;
  };

  std::vector<Node> SizedChildren() const;

  std::vector<Slot> _slots;
};

// While it is enabled, its object is left alone by the layout group above it.
class IgnoreLayout final : public Component {};

// Sizes its object to the text of its label: the height for the width it has, or both.
class FitToText final : public AutoLayout {
 public:
  enum class Sides { Height, Both };
  explicit FitToText(Sides sides = Sides::Height) : sides(sides) {}

  void Arrange() override;

  Sides sides;
};
