/*
 * Places the children of an object in rows or columns, and sizes objects to their text.
 * LayoutGroup::Arrange gathers the children, running their own layouts before it measures them,
 * then splits them into lines, fits its rectangle and works out the positions. ArrangeAll runs the
 * layouts in the roster, which they join while enabled.
 */
#include "platform/widgets/layout.h"

#include <algorithm>
#include <span>

#include "platform/base/log.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphics/label.h"

namespace {

// The index in a Vec2 of the direction of flow, and of the other one.
struct Axes {
  explicit Axes(Flow flow) : along(flow == Flow::Row ? 0 : 1), across(1 - along) {}

  int along;
  int across;
};

// The span points into the vector given to SplitIntoLines, which must outlive the lines.
struct Line {
  std::span<const Node> children;
  Vec2 size;
};

std::vector<Line> SplitIntoLines(std::span<const Node> children, const LayoutRules& rules) {
  const Axes axes(rules.flow);
  std::vector<Line> lines;
  while (!children.empty()) {
    // With perLine 3, seven children make lines of 3, 3 and 1. The loop runs only while children
    // are left, so count is at least 1 and count - 1 cannot wrap.
    const size_t count =
        rules.perLine > 0 ? std::min<size_t>(rules.perLine, children.size()) : children.size();
    Line line{children.first(count)};
    line.size[axes.along] = rules.spacing * static_cast<float>(count - 1);
    for (const Node& child : line.children) {
      line.size[axes.along] += child->Size()[axes.along];
      line.size[axes.across] = std::max(line.size[axes.across], child->Size()[axes.across]);
    }
    lines.push_back(line);
    children = children.subspan(count);
  }
  return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines, const LayoutRules& rules) {
  const Axes axes(rules.flow);
  Vec2 size;
  for (const Line& line : lines) {
    size[axes.along] = std::max(size[axes.along], line.size[axes.along]);
    size[axes.across] += line.size[axes.across] + (&line == &lines.front() ? 0 : rules.spacing);
  }
  return size;
}

void Resize(SceneObject& object, int axis, float length) {
  Vec2 size = object.Size();
  // Sizes are stored as differences from the anchors, and do not come back exactly.
  if (std::abs(size[axis] - length) < 0.001f) return;
  size[axis] = length;
  object.SetSize(size);
}

}  // namespace

void AutoLayout::OnEnable() { Roster<AutoLayout>::Join(this); }
void AutoLayout::OnDisable() { Roster<AutoLayout>::Leave(this); }

void AutoLayout::ArrangeAll() {
  for (const Ref<AutoLayout>& layout : Roster<AutoLayout>::Members()) Log::Guard([&] { layout->Arrange(); });
}

std::vector<Node> LayoutGroup::SizedChildren() const {
  const int across = Axes(flow).across;
  std::vector<Node> children;
  for (const Node& child : Object()->Children()) {
    const auto ignored = child->Get<IgnoreLayout>();
    if (!child->IsActive() || child->IsCondemned() || (ignored && ignored->IsEnabled())) continue;
    // This side must be set before the inner layout runs, since text finds its height from its
    // width. A column 300 wide with a padding of 10 gives its children 280.
    if (stretch) Resize(*child, across, Object()->Size()[across] - 2 * padding[across]);
    if (const auto inner = child->Get<AutoLayout>(); inner && inner->IsEnabled()) inner->Arrange();
    children.push_back(child);
  }
  return children;
}

void LayoutGroup::Arrange() {
  const auto [along, across] = Axes(flow);
  const std::vector<Node> children = SizedChildren();
  const std::vector<Line> lines = SplitIntoLines(children, *this);
  const Vec2 content = SizeOf(lines, *this);
  if (fitContent) Resize(*Object(), along, content[along] + 2 * padding[along]);
  // Stretched children take this side from the group, so fitting the group to them would be
  // circular.
  if (fitContent && !stretch) Resize(*Object(), across, content[across] + 2 * padding[across]);

  // The pen moves right and down from the top left corner.
  const Vec2 shares(AlignmentPoint(align).x, 1 - AlignmentPoint(align).y);
  const Vec2 room = Object()->Size() - 2.0f * padding;
  const Vec2 topLeft = Object()->LocalRect().At(Anchor::TopLeft);
  // Where 200 units are free for 120 of content, a share of 0.5 starts the pen 40 past the
  // padding. Its value along the flow is set anew for each line, so a short last line is aligned
  // by itself.
  Vec2 pen = padding + (room - content) * shares;
  std::vector<Slot> slots;
  for (const Line& line : lines) {
    pen[along] = padding[along] + (room[along] - line.size[along]) * shares[along];
    for (const Node& child : line.children) {
      Vec2 corner = pen;
      corner[across] += (line.size[across] - child->Size()[across]) * shares[across];
      // The position is that of the child's origin, so the offset from there to its top left
      // corner is taken off.
      slots.push_back({child, topLeft + Vec2(corner.x, -corner.y) - child->LocalRect().At(Anchor::TopLeft)});
      pen[along] += child->Size()[along] + spacing;
    }
    pen[across] += line.size[across] + spacing;
  }

  // This compares with the last result, not with where the children are now, so one that was moved
  // by other code stays there.
  if (slots == _slots) return;
  _slots = std::move(slots);
  for (const auto& [child, position] : _slots) child->SetLocalPosition({position, child->LocalPosition().z});
}

void FitToText::Arrange() {
  const Ref<Label> label = Object()->Get<Label>();
  if (!label) return;
  // For Height the text is measured at the object's present width, so whatever sets that width
  // must do so first.
  const Vec2 size = label->PreferredSize(sides == Sides::Both ? kUnlimitedWidth : Object()->Size().x);
  if (sides == Sides::Both) Resize(*Object(), 0, size.x);
  Resize(*Object(), 1, size.y);
}
