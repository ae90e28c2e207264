// What a player can see on the screen, and where a finger would reach it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace Sight {

// In screen pixels from the bottom left. None for what no camera sees.
std::optional<Rect> AreaOf(Node object);

// Active, on a shown canvas if on any, not faded out, and at least partly on the screen.
bool IsVisible(Node object);

// Whether it has that name, or its path ends that way ("QuitDialog/Yes" may skip levels).
bool Matches(Node object, std::string_view path);

// The visible objects that match.
std::vector<Node> Find(std::string_view path);

// A point at which a touch lands on the object and on nothing in front of it.
std::optional<Vec2> TouchPoint(Node object);

// The visible pictures, texts and buttons, indented, with their rectangles from the top left.
std::string Describe();

// Where the screen gets in its own way: a text that runs out of its box or across the edge of a picture on
// its plate, one that overlaps a name, a counter, a face or a button that is not its own, or a badge, an
// icon or a bubble that peeks out from under another layer's picture. A line for each; none when all reads
// clearly.
std::vector<std::string> Crowding();

}  // namespace Sight
