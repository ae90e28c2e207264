#include "tasks/village/task_popup.h"

#include <optional>

#include "messaging/signals/map.h"
#include "platform/render/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "tasks/village/task_object.h"

namespace Vantu {

void TaskPopup::OpenTaskBook() { Hub::Publish(Signals::UserOpenTaskBook{}); }

namespace {

// In screen pixels.
std::optional<Rect> ScreenRect(Node object) {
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

// Active and not faded away, as a button that is offered only now and then may be.
bool IsShown(Node object) {
  if (!object->IsActiveInHierarchy()) return false;
  constexpr float kFaded = 0.05f;
  for (Node above = object; above; above = above->Parent()) {
    const auto group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && group->alpha < kFaded) return false;
  }
  return true;
}

}  // namespace

void TaskPopup::OnLateUpdate() {
  task->updateUIPosition();
  price->text = std::to_string(task->pagesRequired);
  KeepClear();
}

// The bubble with its tail, but not its glow.
std::optional<Rect> TaskPopup::BubbleRect() const {
  auto area = ScreenRect(bubble);
  for (const auto& image : bubble->GetAllInChildren<Image>()) {
    if (!area || !image->IsEnabled() || !image->sprite || image->sprite.name.starts_with("shape_")) continue;
    if (const auto part = ScreenRect(image->Object()))
      area = Rect{glm::min(area->min, part->min), glm::max(area->max, part->max)};
  }
  return area;
}

void TaskPopup::Move(Vec2 pixels) {
  const auto own = ScreenRect(bubble);
  if (!own || own->Width() <= 0) return;
  const float unitsPerPixel = bubble->Size().x / own->Width();
  const Node popup = Object();
  popup->SetAnchoredPosition3D(popup->AnchoredPosition3D() + Vec3(pixels * unitsPerPixel, 0));
}

void TaskPopup::KeepClear() {
  if (!bubble) return;
  // Down from under the row along the top, and up from over the one along the foot: all that they show.
  const auto keepOff = [this](Node row, bool atTheTop) {
    if (!row || !IsShown(row)) return;
    std::vector<Node> pieces;
    for (const auto& image : row->GetAllInChildren<Image>()) pieces.push_back(image->Object());
    for (const auto& label : row->GetAllInChildren<Label>()) pieces.push_back(label->Object());
    for (const Node piece : pieces) {
      const auto own = BubbleRect();
      const auto graphic = piece->Get<Graphic>();
      const auto other = graphic->IsEnabled() && IsShown(piece) ? ScreenRect(piece) : std::nullopt;
      if (!own || !other || !own->Overlaps(*other)) continue;
      Move({0, atTheTop ? other->min.y - own->max.y : other->max.y - own->min.y});
    }
  };
  for (const Node row : keepBelow) keepOff(row, true);
  for (const Node row : keepAbove) keepOff(row, false);
  for (const Node column : keepClearOf) {
    if (!column || !IsShown(column)) continue;
    const auto side = ScreenRect(column);
    for (const auto& button : column->GetAllInChildren<Button>()) {
      const auto own = BubbleRect();
      const auto other = button && IsShown(button->Object()) ? ScreenRect(button->Object()) : std::nullopt;
      if (!own || !other || !side || !own->Overlaps(*other)) continue;
      // Towards the middle, from whichever side the column stands on.
      const bool onTheLeft = side->Centre().x < own->Centre().x;
      Move({onTheLeft ? other->max.x - own->min.x : other->min.x - own->max.x, 0});
    }
  }
}

}  // namespace Vantu
