/*
 * Gives the layout layer its steps for each frame: Follow, then BubbleRect to measure, then Show
 * and Move to apply the outcome. Follow comes first, so that a Move shifts the bubble from its
 * task and not from last frame's place.
 */
#include "tasks/village/task_popup.h"

#include "messaging/signals/map.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "tasks/village/task_object.h"
#include "tasks/village/task_popup_layout.h"

namespace Vantu {

void TaskPopup::OpenTaskBook() { Hub::Publish(Signals::UserOpenTaskBook{}); }

void TaskPopup::Follow() {
  task->updateUIPosition();
  price->text = std::to_string(task->pagesRequired);
}

std::optional<Rect> TaskPopup::BubbleRect() const {
  if (!bubble) return std::nullopt;
  // Measured the same whether it shows or hides, so that a hidden one knows when there is room again.
  auto area = ScreenRectOf(bubble);
  for (const auto& image : bubble->GetAllInChildren<Image>(Inactive::Include)) {
    if (!area || !image->IsEnabled() || !image->sprite || image->sprite.name.starts_with("shape_")) continue;
    if (const auto part = ScreenRectOf(image->Object()))
      area = Rect{glm::min(area->min, part->min), glm::max(area->max, part->max)};
  }
  return area;
}

void TaskPopup::Move(Vec2 pixels) {
  const auto own = ScreenRectOf(bubble);
  if (!own || own->Width() <= 0) return;
  // Screen pixels to canvas units: a bubble 200 units wide that covers 100 pixels gives 2, so a
  // shift of 10 pixels becomes 20 units. The check above keeps the divisor above zero.
  const float unitsPerPixel = bubble->Size().x / own->Width();
  const Node popup = Object();
  popup->SetAnchoredPosition3D(popup->AnchoredPosition3D() + Vec3(pixels * unitsPerPixel, 0));
}

void TaskPopup::Show(bool shown) {
  if (bubble && bubble->IsActive() != shown) bubble->SetActive(shown);
}

}  // namespace Vantu
