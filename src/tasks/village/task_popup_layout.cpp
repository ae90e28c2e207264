#include "tasks/village/task_popup_layout.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "tasks/village/bubble_placement.h"
#include "tasks/village/task_popup.h"

namespace Vantu {

namespace {

// Below this, a group or a picture is as good as gone, as a button that is offered only now and then may be.
constexpr float kFaded = 0.05f;
// Kept between a bubble and its neighbours, and the screen's edges, in canvas units.
constexpr float kGap = 4;
// How far a bubble may move from over its task, in its own heights: further, and it would seem to be
// another's.
constexpr float kReachInHeights = 1.25f;

bool IsShown(Node object) {
  if (!object->IsActiveInHierarchy()) return false;
  for (Node above = object; above; above = above->Parent()) {
    const auto group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && group->alpha < kFaded) return false;
  }
  return true;
}

// A picture or a word that shows, and not a glow, which hides nothing.
bool ShowsSomething(const Graphic& graphic) {
  if (!graphic.IsEnabled() || graphic.Alpha() < kFaded || !IsShown(graphic.Object())) return false;
  if (const auto* image = dynamic_cast<const Image*>(&graphic))
    return !image->sprite || !image->sprite.name.starts_with("shape_");
  const auto* label = dynamic_cast<const Label*>(&graphic);
  return label && !label->text.empty();
}

}  // namespace

std::optional<Rect> ScreenRectOf(Node object) {
  const auto canvas = Canvas::Of(object);
  const auto camera = canvas ? canvas->ViewCamera() : nullptr;
  if (!camera) return std::nullopt;
  std::optional<Rect> area;
  for (const Vec3 corner : object->WorldCorners()) {
    const Vec2 point(camera->WorldToScreen(corner));
    area = area ? Rect{glm::min(area->min, point), glm::max(area->max, point)} : Rect{point, point};
  }
  return area;
}

std::vector<Rect> TaskPopupLayout::HudInView() const {
  std::vector<Rect> areas;
  for (const Node part : keepClearOf) {
    if (!part || !IsShown(part)) continue;
    for (const auto& graphic : part->GetAllInChildren<Graphic>()) {
      if (!ShowsSomething(*graphic)) continue;
      if (const auto area = ScreenRectOf(graphic->Object())) areas.push_back(*area);
    }
  }
  return areas;
}

void TaskPopupLayout::OnLateUpdate() {
  std::vector<Ref<TaskPopup>> popups;
  std::vector<Rect> bubbles;
  for (const auto& popup : Object()->GetAllInChildren<TaskPopup>()) {
    popup->Follow();
    if (const auto area = popup->BubbleRect()) {
      popups.push_back(popup);
      bubbles.push_back(*area);
    }
  }
  if (popups.empty()) return;

  const Node bubble = popups.front()->bubble;
  const float pixelsPerUnit = ScreenRectOf(bubble).value_or(Rect{}).Width() / bubble->Size().x;
  const BubbleRoom room{.screen = Screen::SafeArea(),
                        .hud = HudInView(),
                        .gap = kGap * pixelsPerUnit,
                        .reach = kReachInHeights * bubbles.front().Height()};
  const auto moves = PlaceBubbles(bubbles, room);
  for (std::size_t index = 0; index < popups.size(); ++index) {
    popups[index]->Show(moves[index].has_value());
    if (moves[index]) popups[index]->Move(*moves[index]);
  }
}

}  // namespace Vantu
