// Finds the building under a finger, and tells a tap from a hold.
#pragma once

#include <optional>

#include "core/observables/properties.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"

class Camera;
namespace Vantu {
class MapObject;
class TaskObject;
}  // namespace Vantu

class MapPicker : public Component {
 public:
  // Of those under that point that belong to a building, the one in front.
  Ref<Vantu::MapObject> FindClosestMapObject(Vec2 positionScreenSpace) const;
  Vec2 FindScreenPositionOf(const Vantu::MapObject& mapObject) const;
  // The finger that is holding a building, for this frame only; null when there is none.
  const Finger* selectingFinger() const { return _fingerId ? Input::FindFinger(*_fingerId) : nullptr; }

  Event<const Finger&, Ref<Vantu::TaskObject>> TaskTapped;
  // On every frame once the hold is long enough, until somebody ends the finger.
  Event<const Finger&, Ref<Vantu::TaskObject>> TaskSelected;

  Framework::Observable<Ref<Vantu::MapObject>> selectingMapObject;
  Framework::Observable<Ref<Vantu::TaskObject>> selectingTask;
  Framework::FloatProperty selectingProgressPct;

  float _holdDurationSec = 1;
  Ref<Camera> _camera;

 private:
  void OnUpdate() override;
  void Tap(const Finger& finger);
  void Hold(const Finger& finger);
  void Select(Ref<Vantu::MapObject> object);

  std::optional<int> _fingerId;
  float _heldDurationSec = 0;
};
