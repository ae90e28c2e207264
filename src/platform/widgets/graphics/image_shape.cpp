/*
 * Turns a sprite and a rectangle into triangles. The picture's area is settled first and divided
 * into one cell or nine; each cell is then cut by each convex piece of the filled region, and what
 * is left becomes a fan of triangles. Cells and cuts are in fractions of the picture, from 0 to 1
 * with y upwards, and become positions as vertices are added.
 */
#include "platform/widgets/graphics/image_shape.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <span>

#include <boost/container/static_vector.hpp>

namespace {

const Rect kWhole{{0, 0}, {1, 1}};

// Fractions of the picture, and the fractions of the sprite that are shown there.
struct Cell {
  Vec2 min, max;
  Vec2 spriteMin, spriteMax;
};

// The points p of the picture with dot(p - origin, normal) >= 0.
struct HalfPlane {
  float Depth(Vec2 point) const { return glm::dot(point - origin, normal); }

  Vec2 origin;
  Vec2 normal;
};

using Cells = boost::container::static_vector<Cell, 9>;
using Polygon = boost::container::static_vector<Vec2, 8>;
using Wedge = boost::container::static_vector<HalfPlane, 2>;
using Wedges = boost::container::static_vector<Wedge, 2>;

Rect PictureArea(const ImageShape& shape, const Rect& area) {
  if (!shape.keepAspect || !shape.sprite) return area;
  // The size is taken as positive, since a `uvRect` that runs backwards mirrors the sprite.
  const Vec2 stretch = area.Size() / glm::abs(shape.sprite.size * shape.uvRect.Size());
  // A 100 by 50 sprite in a 200 by 200 area stretches by (2, 4), so the shrink is (1, 0.5) and the
  // picture 200 by 100. Scaling both corners about the origin keeps the pivot in place.
  const Vec2 shrink = std::min(stretch.x, stretch.y) / stretch;
  return Rect{area.min * shrink, area.max * shrink};
}

Cells NineSlices(const ImageShape& shape, Vec2 size) {
  const SpriteBorder& border = shape.sprite.border;
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  const Vec2 room = size / (low + high);
  // Borders of 30 and 30 in a width of 40 get a scale of 2/3, so 20 each. One scale serves both
  // axes, which keeps corners in proportion. An axis without borders divides to infinity and sets
  // no limit.
  const float scale = std::min({shape.borderScale, room.x, room.y});

  const std::array at = {Vec2(0), low * scale / size, 1.0f - high * scale / size, Vec2(1)};
  // Not scaled: a shrunken border still shows the whole of the sprite's border.
  const std::array shows = {Vec2(0), low / shape.sprite.size, 1.0f - high / shape.sprite.size, Vec2(1)};
  Cells cells;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      cells.push_back({{at[x].x, at[y].y},
                       {at[x + 1].x, at[y + 1].y},
                       {shows[x].x, shows[y].y},
                       {shows[x + 1].x, shows[y + 1].y}});
    }
  }
  return cells;
}

// Leaves out the sprite's empty margin, which the atlas does not store.
Cell SingleCell(const ImageShape& shape) {
  const Sprite& sprite = shape.sprite;
  const Vec2 from = shape.uvRect.min;
  const Vec2 span = shape.uvRect.Size();
  if (sprite.trimMin == Vec2(0) && sprite.trimMax == Vec2(1)) return {Vec2(0), Vec2(1), from, from + span};

  // With `uvRect` from 0.5 to 1 across and a trim from 0.25 to 0.75, the cell covers 0 to 0.5 of
  // the picture and shows 0.5 to 0.75 of the sprite.
  const Vec2 a = glm::clamp((sprite.trimMin - from) / span, 0.0f, 1.0f);
  const Vec2 b = glm::clamp((sprite.trimMax - from) / span, 0.0f, 1.0f);
  // A negative span swaps the two ends, so they are put back in order.
  const Vec2 min = glm::min(a, b);
  const Vec2 max = glm::max(a, b);
  return {min, max, from + min * span, from + max * span};
}

// Turns are counted from twelve o'clock; `sense` is 1 for clockwise. At most half a turn.
Wedge Sector(float fromTurn, float toTurn, float sense) {
  const auto onwardsAt = [sense](float turn) {
    const float angle = 2 * std::numbers::pi_v<float> * turn;
    // Points from the line at `turn` towards later turns: clockwise, right at 0 and down at a
    // quarter.
    return Vec2(sense * std::cos(angle), -std::sin(angle));
  };
  const Vec2 centre(0.5f);
  return {{centre, onwardsAt(fromTurn)}, {centre, -onwardsAt(toTurn)}};
}

// The filled region, as convex pieces.
Wedges FilledRegion(Fill fill, float amount) {
  // A wedge without sides cuts nothing away.
  if (amount >= 1) return {Wedge{}};
  switch (fill) {
    case Fill::FromLeft: return {Wedge{{{amount, 0}, {-1, 0}}}};
    case Fill::FromRight: return {Wedge{{{1 - amount, 0}, {1, 0}}}};
    case Fill::FromBottom: return {Wedge{{{0, amount}, {0, -1}}}};
    case Fill::FromTop: return {Wedge{{{0, 1 - amount}, {0, 1}}}};
    case Fill::Clockwise:
    case Fill::Anticlockwise: break;
  }
  const float sense = fill == Fill::Clockwise ? 1 : -1;
  // Two halves, so that neither exceeds half a turn: 0.75 becomes 0 to 0.375 and 0.375 to 0.75.
  return {Sector(0, amount / 2, sense), Sector(amount / 2, amount, sense)};
}

// Walks round the edges, keeping corners on the inner side and adding a point where an edge
// crosses the line. Cutting a convex polygon adds at most one corner, so a cell cut by two sides
// has at most six, within the capacity of eight.
Polygon Cut(const Polygon& polygon, const HalfPlane& keep) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = keep.Depth(from);
    const float toDepth = keep.Depth(to);
    if (fromDepth >= 0) kept.push_back(from);
    // From depth 0.3 to -0.1 the crossing is 0.3 / 0.4 = 0.75 of the way. A corner exactly on the
    // line gives a product of 0 and is not added twice.
    if (fromDepth * toDepth < 0) kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

void AddCell(Mesh& mesh, const Cell& cell, const Wedge& wedge, const Sprite& sprite, const Rect& picture,
             const Color& color) {
  // A missing border makes a cell of no width or height, which would divide by zero below.
  if (cell.max.x <= cell.min.x || cell.max.y <= cell.min.y) return;
  Polygon polygon = {cell.min, {cell.min.x, cell.max.y}, cell.max, {cell.max.x, cell.min.y}};
  for (const HalfPlane& side : wedge) polygon = Cut(polygon, side);

  const int first = static_cast<int>(mesh.vertices.size());
  for (const Vec2 point : polygon) {
    const Vec2 shown = glm::mix(cell.spriteMin, cell.spriteMax, (point - cell.min) / (cell.max - cell.min));
    const Vec3 position(picture.min + point * picture.Size(), 0);
    const int added = mesh.AddVertex({position, color, sprite.UvAt(shown), point});
    // A fan round the first corner, which relies on the polygon being convex: four corners give 0
    // 1 2 and 0 2 3.
    if (added >= first + 2) mesh.AddTriangle(first, added - 1, added);
  }
}

}  // namespace

void AddImage(Mesh& mesh, const ImageShape& shape, const Rect& area, const Color& color) {
  // Written as a negation so that a NaN amount draws nothing either.
  if (!(shape.fillAmount > 0) || area.Size().x <= 0 || area.Size().y <= 0) return;

  const Rect picture = PictureArea(shape, area);
  // Slicing takes the whole sprite; with any other `uvRect` the borders are ignored.
  const bool sliced = shape.sprite.border.Any() && shape.uvRect == kWhole;
  const Cells cells = sliced ? NineSlices(shape, picture.Size()) : Cells{SingleCell(shape)};
  for (const Wedge& wedge : FilledRegion(shape.fill, shape.fillAmount)) {
    for (const Cell& cell : cells) AddCell(mesh, cell, wedge, shape.sprite, picture, color);
  }
}
