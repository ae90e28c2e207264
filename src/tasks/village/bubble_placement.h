// Where the page bubbles over the village's tasks go on the screen. Each would stand over its task, but the
// HUD, the screen's edges and the other bubbles may be in the way: it moves to the nearest clear place, and
// where there is none near its task it hides, rather than show half covered or point at nothing.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/vectors.h"

namespace Vantu {

struct BubbleRoom {
  Rect screen;            // What a bubble must keep within: the safe part of the screen.
  std::vector<Rect> hud;  // What it must keep clear of.
  float gap = 0;          // Kept between a bubble and what it keeps clear of, and the screen's edges.
  float reach = 0;        // How far a bubble may move from over its task.
};

// For each bubble, as it would stand over its task, how far it moves; none for one that hides. The bubbles
// nearest the middle of the screen are placed first, and the later keep clear of them, so that of two that
// want one place the one further off gives way. All in the same units, pixels as a rule.
std::vector<std::optional<Vec2>> PlaceBubbles(std::span<const Rect> bubbles, const BubbleRoom& room);

}  // namespace Vantu
