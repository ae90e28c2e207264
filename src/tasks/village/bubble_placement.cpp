#include "tasks/village/bubble_placement.h"

#include <algorithm>
#include <numeric>

namespace Vantu {

namespace {

// Rounding in the sums below must not make a bubble that only touches a neighbour count as on it.
constexpr float kSlack = 0.01f;

Rect Moved(const Rect& area, Vec2 by) { return {area.min + by, area.max + by}; }

Rect Grown(const Rect& area, float by) { return {area.min - Vec2(by), area.max + Vec2(by)}; }

bool Holds(const Rect& outer, const Rect& inner) {
  const Rect loose = Grown(outer, kSlack);
  return inner.min.x >= loose.min.x && inner.min.y >= loose.min.y && inner.max.x <= loose.max.x &&
         inner.max.y <= loose.max.y;
}

// The moves that bring the bubble just clear of an obstacle, or just inside the screen, along either axis.
// The nearest clear place is where it stands, or one of these moves along an axis, or a crossing of two.
std::vector<Vec2> Moves(const Rect& bubble, const std::vector<Rect>& obstacles, const Rect& screen) {
  std::vector<float> across{0, screen.min.x - bubble.min.x, screen.max.x - bubble.max.x};
  std::vector<float> up{0, screen.min.y - bubble.min.y, screen.max.y - bubble.max.y};
  for (const Rect& obstacle : obstacles) {
    across.insert(across.end(), {obstacle.max.x - bubble.min.x, obstacle.min.x - bubble.max.x});
    up.insert(up.end(), {obstacle.max.y - bubble.min.y, obstacle.min.y - bubble.max.y});
  }
  std::vector<Vec2> moves;
  for (const float y : up) {
    for (const float x : across) moves.emplace_back(x, y);
  }
  return moves;
}

std::optional<Vec2> NearestClearMove(const Rect& bubble, const std::vector<Rect>& taken,
                                     const BubbleRoom& room) {
  const Rect screen = Grown(room.screen, -room.gap);
  // What lies beyond the reach all round cannot be in the way of a move within it.
  std::vector<Rect> obstacles;
  for (const Rect& area : taken) {
    const Rect around = Grown(area, room.gap);
    if (around.Overlaps(Grown(bubble, room.reach))) obstacles.push_back(around);
  }
  const auto isClear = [&](Vec2 move) {
    const Rect there = Moved(bubble, move);
    return glm::length(move) <= room.reach + kSlack && Holds(screen, there) &&
           std::ranges::none_of(
               obstacles, [&](const Rect& obstacle) { return there.Overlaps(Grown(obstacle, -kSlack)); });
  };
  std::optional<Vec2> nearest;
  for (const Vec2 move : Moves(bubble, obstacles, screen)) {
    if ((!nearest || glm::length(move) < glm::length(*nearest)) && isClear(move)) nearest = move;
  }
  return nearest;
}

}  // namespace

std::vector<std::optional<Vec2>> PlaceBubbles(std::span<const Rect> bubbles, const BubbleRoom& room) {
  std::vector<std::size_t> order(bubbles.size());
  std::iota(order.begin(), order.end(), 0);
  const Vec2 middle = room.screen.Centre();
  std::ranges::stable_sort(order, {},
                           [&](std::size_t index) { return glm::length(bubbles[index].Centre() - middle); });

  std::vector<Rect> taken = room.hud;
  std::vector<std::optional<Vec2>> moves(bubbles.size());
  for (const std::size_t index : order) {
    moves[index] = NearestClearMove(bubbles[index], taken, room);
    if (moves[index]) taken.push_back(Moved(bubbles[index], *moves[index]));
  }
  return moves;
}

}  // namespace Vantu
