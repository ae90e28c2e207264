/*
 * Turns a rigged drawing into a Figure for each of its forms: a skeleton, a picture for each bone
 * with something drawn, and the clips. DrawForm settles the view and origin first, since the
 * conversions between drawing and skeleton space rest on them, then adds bones and pictures, and
 * paints the rest pose to measure its bounds. The drawing's y grows downward and the skeleton's
 * upward, so both conversions flip it. Paint needs `pictures` and `skeleton.pictures` to keep the
 * same order.
 */
#include "rigs/figure.h"

#include <glm/common.hpp>

#include "rigs/clips.h"
#include "support/text.h"
#include "support/work.h"

namespace Bake {
namespace {

std::vector<pugi::xml_node> BoneGroups(const Drawing& drawing) {
  std::vector<pugi::xml_node> groups;
  for (const pugi::xml_node child : drawing.Root()) {
    if (Matches("path|rect|circle|ellipse|line|poly*|text|use", child.name())) {
      Fail("a <{}> lies outside every bone", child.name());
    }
    if (child.name() != std::string_view("g")) continue;
    if (!child.attribute("id")) Fail("a top-level <g> has no id");
    groups.push_back(child);
  }
  return groups;
}

// Lists the bones with every parent before its children, whatever the order of drawing.
class BoneSorter {
 public:
  BoneSorter(Figure& figure, const std::vector<pugi::xml_node>& groups) : _figure(figure) {
    for (const pugi::xml_node group : groups) {
      const std::string name = group.attribute("id").value();
      if (!_groups.emplace(name, group).second) Fail("there are two bones named \"{}\"", name);
    }
    // Bone 0 is the root, at the figure's origin. `_pivots` runs parallel to `bones`, with each
    // pivot in skeleton space, so the two lists must grow together.
    _figure.skeleton.bones = {{.name = "root"}};
    _pivots = {{0, 0}};
  }

  // The bone's index. It is added, after its ancestors, unless it is there already.
  int Add(const std::string& name, std::size_t depth = 0) {
    // This ends the climb, since "root" is there from the start, and it keeps a bone that was
    // already added as another's parent from being added twice.
    if (const int known = _figure.skeleton.FindBone(name); known >= 0) return known;
    if (!_groups.contains(name)) Fail("there is no bone \"{}\" to hang from", name);
    // A sound chain meets each group at most once. Two groups that hang from each other call this
    // at depths 0, 1, 2 and 3, and 3 > 2 stops them.
    if (depth > _groups.size()) Fail("its parents form a ring");

    const pugi::xml_node group = _groups.at(name);
    const int parent = Add(group.attribute("data-parent").as_string("root"), depth + 1);
    // Without data-pivot the bone turns about its parent's pivot. The offset stored below is
    // relative: a pivot at (0.5, 2.5) under one at (0, 1) gives (0.5, 1.5).
    const glm::vec2 pivot =
        _figure.InSkeletonSpace(PointOf(group.attribute("data-pivot"), DrawnPivot(parent)));
    _figure.skeleton.bones.push_back(
        {name, parent, pivot - _pivots[parent], NumberOf(group.attribute("data-alpha"), 1)});
    _pivots.push_back(pivot);
    return static_cast<int>(_pivots.size()) - 1;
  }

  glm::vec2 DrawnPivot(int bone) const { return _figure.InDrawing(_pivots[bone]); }

 private:
  Figure& _figure;
  std::map<std::string, pugi::xml_node> _groups;
  std::vector<glm::vec2> _pivots;
};

void AddBonesAndPictures(Figure& figure, const Drawing& drawing) {
  const std::vector<pugi::xml_node> groups = BoneGroups(drawing);
  BoneSorter sorter(figure, groups);
  std::vector<pugi::xml_node> drawnGroups;
  for (const pugi::xml_node group : groups) {
    const std::string name = group.attribute("id").value();
    const int bone = Within(name, [&] { return sorter.Add(name); });
    if (!group.first_child()) continue;

    const std::string sprite = figure.skeleton.name + "/" + name;
    const glm::vec2 pivot = figure.view.Fraction(sorter.DrawnPivot(bone));
    figure.skeleton.pictures.push_back({bone, sprite});
    figure.pictures.push_back({.region = {.name = sprite, .size = figure.view.size, .pivot = pivot}});
    drawnGroups.push_back(group);
  }

  const float scale = NumberOf(drawing.Root().attribute("data-scale"), kDefaultPixelsPerUnit);
  const glm::ivec2 pixels = figure.view.PixelsAt(scale);
  // `drawnGroups` and `figure.pictures` share their indices and neither changes size here, so each
  // task writes to its own picture alone. The ink check comes before Trim, so an empty drawing
  // fails with its bone's name.
  InParallel(drawnGroups.size(), [&](std::size_t i) {
    Within(drawnGroups[i].attribute("id").value(), [&] {
      Picture& picture = figure.pictures[i];
      picture.bitmap = Render(drawing.Isolate(drawnGroups[i], figure.view, pixels));
      if (!InkBounds(picture.bitmap)) Fail("nothing is drawn inside the viewBox");
      picture.Trim();
    });
  });
}

void MeasureBounds(Figure& figure) {
  constexpr std::uint32_t kSolid = 128;  // Shadows and glows do not count.
  const glm::ivec2 pixels = figure.view.PixelsAt(1);
  const std::optional<PixelBox> ink = InkBounds(figure.Snapshot(figure.view, pixels), kSolid);
  if (!ink) Fail("nothing shows in the rest pose");
  // At a scale of 1 a pixel is one drawing unit, so ink positions add straight onto the view's
  // corner. The figure's lowest point has the largest y in the drawing, hence max.y for boundsMin.
  figure.skeleton.boundsMin = figure.InSkeletonSpace(figure.view.corner + glm::vec2(ink->min.x, ink->max.y));
  figure.skeleton.boundsMax = figure.InSkeletonSpace(figure.view.corner + glm::vec2(ink->max.x, ink->min.y));
}

// They hang from nothing, so that meters and frames hold still while the figure leaps about.
void AddMarkers(SkeletonData& skeleton) {
  constexpr float kMeterClearance = 0.3f;
  const float bottom = skeleton.boundsMin.y;
  const float top = skeleton.boundsMax.y;
  const auto add = [&](const char* name, float height) {
    if (skeleton.FindBone(name) < 0) skeleton.bones.push_back({.name = name, .offset = {0, height}});
  };
  add("card_bottom", bottom);
  add("card_top", top);
  add("health_meter", top + kMeterClearance);
  add("hip", (bottom + top) / 2);
}

// Reads x, y and the side of a square. The form's own attribute, such as data-portrait-2, goes
// before the shared data-portrait.
std::optional<ViewBox> PortraitOf(pugi::xml_node root, int form) {
  auto square = NumbersOf(root.attribute(fmt::format("data-portrait-{}", form).c_str()), 3);
  if (!square) square = NumbersOf(root.attribute("data-portrait"), 3);
  if (!square) return {};
  if (square->at(2) <= 0) Fail("the portrait has no size");
  return ViewBox{{square->at(0), square->at(1)}, glm::vec2(square->at(2))};
}

Figure DrawForm(const Path& assets, const Drawing& drawing, const std::string& name, int form) {
  // Halfway across and 15/16 of the way down: a viewBox of 0 0 160 160 puts the origin at (80,
  // 150).
  constexpr glm::vec2 kUsualOrigin(0.5f, 15.0f / 16);
  const pugi::xml_node root = drawing.Root();
  Figure figure;
  figure.skeleton.name = fmt::format("{}_{}", name, form);
  figure.view = ViewBox::Parse(root.attribute("viewBox"));
  figure.origin =
      PointOf(root.attribute("data-origin"), figure.view.corner + figure.view.size * kUsualOrigin);
  figure.portrait = PortraitOf(root, form);

  AddBonesAndPictures(figure, drawing);
  MeasureBounds(figure);
  // Clips are fitted to the drawing's own bones, before AddMarkers extends the list. The markers
  // in turn need the bounds from MeasureBounds.
  figure.skeleton.clips = LoadClips(assets, root.attribute("data-plan").value(), name, figure.skeleton.bones);
  AddMarkers(figure.skeleton);
  return figure;
}

}  // namespace

glm::vec2 Figure::InSkeletonSpace(glm::vec2 drawn) const {
  return (drawn - origin) * glm::vec2(1, -1) / kDrawingUnitsPerSkeletonUnit;
}

glm::vec2 Figure::InDrawing(glm::vec2 point) const {
  return origin + point * glm::vec2(1, -1) * kDrawingUnitsPerSkeletonUnit;
}

void Figure::Paint(const Painter& painter, std::span<const BonePlacement> bones) const {
  constexpr float kFlat = 1e-4f;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const BonePlacement& bone = bones[skeleton.pictures[i].bone];
    // The cross product is the area that the bone's axes span. Near zero the matrix cannot be
    // inverted, which would leave the cairo context in a lasting error state.
    if (std::abs(bone.right.x * bone.up.y - bone.right.y * bone.up.x) < kFlat) continue;

    const glm::vec2 at = InDrawing(bone.origin);
    // The columns are the bone's right and up axes, with y negated for the drawing. No unit scale
    // goes in, so the picture's corners count in drawing units.
    const cairo_matrix_t placement{bone.right.x, -bone.right.y, bone.up.x, -bone.up.y, at.x, at.y};
    cairo_save(painter.Cairo());
    cairo_transform(painter.Cairo(), &placement);
    painter.Draw(pictures[i].bitmap, pictures[i].TopLeft(), pictures[i].BottomRight(), bone.alpha);
    cairo_restore(painter.Cairo());
  }
}

Bitmap Figure::Snapshot(const ViewBox& part, glm::ivec2 pixels) const {
  Bitmap bitmap(pixels.x, pixels.y);
  const Painter painter(bitmap);
  const glm::vec2 scale = glm::vec2(pixels) / part.size;
  // Cairo applies the later call first: a point loses the part's corner, then is scaled to pixels.
  cairo_scale(painter.Cairo(), scale.x, scale.y);
  cairo_translate(painter.Cairo(), -part.corner.x, -part.corner.y);
  Paint(painter, skeleton.Place(skeleton.RestPose()));
  return bitmap;
}

std::vector<Figure> DrawFigure(const Path& assets, const Path& file) {
  const std::unique_ptr<Drawing> shared = LoadSharedDrawing(assets);
  return Within(file.string(), [&] {
    const std::string name = file.stem().string();
    Drawing base(file, shared.get());
    const bool evolves = base.KeepForm(1);
    std::vector<Figure> forms;
    forms.push_back(DrawForm(assets, base, name, 1));
    if (evolves) {
      // KeepForm(1) has already been at work on `base`, so the evolved form starts from a fresh
      // load.
      Drawing evolved(file, shared.get());
      evolved.KeepForm(2);
      forms.push_back(Within("form 2", [&] { return DrawForm(assets, evolved, name, 2); }));
    }
    return forms;
  });
}

}  // namespace Bake
