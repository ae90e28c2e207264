/*
 * Turns fingers on the map into tasks tapped or held. Each frame it drops the fingers that are on
 * the interface, answers taps at once, and lets a hold select an object and then report its task
 * when it has lasted long enough. Select sets the object and its task together, and the hold time
 * and progress follow from that selection.
 */
#include "map/village/map_picker.h"

#include <algorithm>
#include <iterator>

#include "map/village/map_object.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "tasks/village/task_object.h"
#include "tasks/village/task_object_visuals.h"
#include "ui/dialogs/modal_dialog.h"

using Vantu::MapObject;

Ref<MapObject> MapPicker::FindClosestMapObject(Vec2 positionScreenSpace) const {
  const Ray ray = _camera->ScreenRay(positionScreenSpace);
  Ref<MapObject> closest;
  for (const Ref<MapObject>& object : MapObject::all) {
    const auto task = object->ParentTask();
    if (!task || !task->Visuals->Contains(object->Object())) continue;
    if (!ray.Hit(object->CalculateCollisionBounds(*_camera->Object()))) continue;
    // Of overlapping pictures the one with the smaller z wins, so 2 beats 5; on a tie the one
    // enabled earlier stays.
    if (!closest || object->AABB().Centre().z < closest->AABB().Centre().z) closest = object;
  }
  return closest;
}

Vec2 MapPicker::FindScreenPositionOf(const MapObject& mapObject) const {
  return Vec2(_camera->WorldToScreen(mapObject.Object()->Position()));
}

void MapPicker::OnUpdate() {
  constexpr float kShortestHold = 0.001f;
  // A finger on a button, a bubble or a window is the interface's, even where a building lies behind it.
  std::vector<Finger> fingers;
  std::ranges::copy_if(Input::Fingers(), std::back_inserter(fingers),
                       [](const Finger& finger) { return !finger.onInterface; });
  if (ModalDialog::VisibleCount() > 0 || fingers.empty()) {
    // Clearing the selection also makes the block below reset the finger and the timer.
    Select(nullptr);
  } else {
    for (const Finger& finger : fingers) finger.tap ? Tap(finger) : Hold(finger);
  }

  if (selectingMapObject.Value()) {
    _heldDurationSec += Time::Delta();
  } else {
    _fingerId.reset();
    _heldDurationSec = 0;
  }
  // A hold time near zero would make the division blow up, so progress is then 0. Held for 0.2 of
  // 0.5 seconds, it is 0.4.
  selectingProgressPct =
      _holdDurationSec < kShortestHold ? 0 : Math::Clamp01(_heldDurationSec / _holdDurationSec);
}

void MapPicker::Tap(const Finger& finger) {
  if (const auto object = FindClosestMapObject(finger.position)) TaskTapped(finger, object->ParentTask());
}

void MapPicker::Hold(const Finger& finger) {
  // Once something is selected, sliding the finger does not change it. If nothing was found, the
  // same starting point is tried again next frame.
  if (!selectingMapObject.Value()) {
    Select(FindClosestMapObject(finger.startPosition));
    _fingerId = finger.id;
  }
  if (selectingTask.Value() && finger.age >= _holdDurationSec) TaskSelected(finger, selectingTask.Value());
}

void MapPicker::Select(Ref<MapObject> object) {
  selectingMapObject = object;
  selectingTask = object ? object->ParentTask() : nullptr;
}
