/*
 * Eases an object from where it stands to a destination. A request starts a routine that waits out
 * the delay and then only records the move; the update each frame does the moving and clears the
 * flag on arrival. The moves share one set of fields, so one that begins in mid-move takes over
 * from the place reached.
 */
#include "ui/animation/transition_controller.h"

#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"

void TransitionController::startTransition(Vec3 position) {
  // Both ends are set so that a move still running holds the object here and does not pull it
  // away.
  originalPos = targetPos = position;
  PlaceAt(position);
}

void TransitionController::transitionTo(Vec3 destination, float time, float delay,
                                        std::string transition_type) {
  StartRoutine(BeginMove(destination, time, delay, std::move(transition_type)));
}

Routine TransitionController::BeginMove(Vec3 destination, float time, float delay, std::string type) {
  constexpr float kShortestMove = 0.0001f;
  if (delay > 0) co_await Seconds(delay);
  transitioning = true;
  // A time of 0 would make OnUpdate divide by zero; the minimum lets such a move end in about a
  // frame.
  transitionTime = std::max(time, kShortestMove);
  transitionFactor = 0;
  originalPos = useRectTransform ? Vec3(Object()->AnchoredPosition(), 0) : Object()->LocalPosition();
  targetPos = destination;
  _ease = Interpolate::Find(type);
}

void TransitionController::OnUpdate() {
  if (!transitioning) return;
  transitionFactor = Math::Clamp01(transitionFactor + Time::Delta() / transitionTime);
  // Unclamped, so that a curve that goes past 1 can carry the object beyond its target before it
  // settles.
  PlaceAt(
      Math::LerpUnclamped(originalPos, targetPos, _ease ? _ease(0, 1, transitionFactor) : transitionFactor));
  transitioning = transitionFactor < 1;
}

void TransitionController::PlaceAt(Vec3 position) {
  if (useRectTransform) {
    Object()->SetAnchoredPosition(Vec2(position));
  } else {
    Object()->SetLocalPosition(position);
  }
}
