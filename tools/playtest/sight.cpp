#include "playtest/sight.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "platform/widgets/pointer.h"

namespace Sight {
namespace {

constexpr float kFaintest = 0.05f;

Rect WholeScreen() { return {{}, Screen::Size()}; }

float Opacity(Node object) {
  if (!object) return 1;
  const auto group = object->Get<CanvasGroup>();
  return (group && group->IsEnabled() ? group->alpha : 1) * Opacity(object->Parent());
}

void Collect(Node parent, std::string_view path, std::vector<Node>& found) {
  for (const auto& child : parent->ChildrenInPlace()) {
    if (!child->IsActive()) continue;
    if (Matches(child.get(), path) && IsVisible(child.get())) found.emplace_back(child.get());
    Collect(child.get(), path, found);
  }
}

// Empty for an object that shows nothing of its own.
std::string WhatItShows(Node object) {
  std::string shows;
  if (const auto button = object->Get<Button>())
    shows += button->CanBeClicked() ? " [button]" : " [button, off]";
  const auto graphic = object->Get<Graphic>();
  if (graphic && graphic->IsEnabled() && graphic->Alpha() >= kFaintest) {
    const auto label = graphic.As<Label>();
    const auto image = graphic.As<Image>();
    if (label && !label->text.empty()) shows += fmt::format(" \"{}\"", label->text);
    if (image) shows += fmt::format(" <{}>", image->sprite.name);
  }
  if (graphic && graphic->touchable && !object->Get<Button>()) shows += " [touchable]";
  if (object->Get<Skeleton>()) shows += " [figure]";
  return shows;
}

std::string DescribeTree(Node object, int depth) {
  if (!object->IsActive()) return {};
  std::string below;
  for (const Node child : object->Children()) below += DescribeTree(child, depth + 1);

  std::string own = IsVisible(object) ? WhatItShows(object) : "";
  if (own.empty() && below.empty()) return {};
  if (!own.empty()) {
    const Rect area = *AreaOf(object);
    own = fmt::format(" ({:.0f},{:.0f} {:.0f}x{:.0f}){}", area.min.x, Screen::Size().y - area.max.y,
                      area.Width(), area.Height(), own);
  }
  return fmt::format("{:{}}{}{}\n{}", "", depth, object->Name(), own, below);
}

}  // namespace

bool Matches(Node object, std::string_view path) {
  const auto slash = path.rfind('/');
  if (object->Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (Node above = object->Parent(); above; above = above->Parent()) {
    if (Matches(above, path.substr(0, slash))) return true;
  }
  return false;
}

std::optional<Rect> AreaOf(Node object) {
  const auto canvas = Canvas::Of(object);
  const auto camera = canvas ? canvas->ViewCamera() : Camera::Main();
  if (!camera) return std::nullopt;

  std::optional<Rect> area;
  for (const Vec3 corner : object->WorldCorners()) {
    const Vec3 onScreen = camera->WorldToScreen(corner);
    if (onScreen.z < 0) return std::nullopt;
    const Vec2 point(onScreen);
    area = area ? Rect{glm::min(area->min, point), glm::max(area->max, point)} : Rect{point, point};
  }
  return area;
}

bool IsVisible(Node object) {
  if (!object || !object->IsActiveInHierarchy() || object->WorldScale().x == 0) return false;
  const auto canvas = Canvas::Of(object);
  if (canvas && (!canvas->IsShown() || Opacity(object) < kFaintest)) return false;
  const auto area = AreaOf(object);
  return area && area->Overlaps(WholeScreen());
}

std::vector<Node> Find(std::string_view path) {
  std::vector<Node> found;
  for (const Node holder : Scenes::Holders()) Collect(holder, path, found);
  return found;
}

std::optional<Vec2> TouchPoint(Node object) {
  if (!IsVisible(object)) return std::nullopt;
  const Rect area = *AreaOf(object);
  const bool isWidget = static_cast<bool>(Canvas::Of(object));

  // From the middle outwards, for what is partly covered.
  constexpr std::array kFractions{0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      const Vec2 point = area.At({x, y});
      if (!WholeScreen().Contains(point)) continue;
      const auto hit = Pointer::TopHit(point);
      if (isWidget ? hit && hit->object->IsAtOrBelow(*object) : !hit) return point;
    }
  }
  return std::nullopt;
}

std::string Describe() {
  std::string text;
  for (const Node holder : Scenes::Holders()) {
    for (const Node top : holder->Children()) text += DescribeTree(top, 0);
  }
  return text;
}

}  // namespace Sight
