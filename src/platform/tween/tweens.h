// The usual tweens. Each runs from wherever its target is when it first moves, on the game clock, with
// the default ease unless it says otherwise.
#pragma once

#include "platform/math/color.h"
#include "platform/math/scalars.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Tweens {

// Any number, vector or colour, through a getter and a setter. The target is a pointer or a Ref.
template <class Target, class Get, class Set>
Tween Value(const Target& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to,
            float seconds) {
  return Tween::Start(Ref(target).Life(), seconds, [=]() -> Tween::Apply {
    return [=, from = get()](float t) { set(t == 1 ? to : Math::LerpUnclamped(from, to, t)); };
  });
}

// The same through a pair of member functions: Property(label, &Label::Tint, &Label::SetTint, gold, 1).
template <class T, class Get, class Set>
Tween Property(Ref<T> target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, T&>> to,
               float seconds) {
  return Value(
      target, [=] { return std::invoke(get, *target); },
      [=](auto value) { std::invoke(set, *target, value); }, to, seconds);
}

// Anything with Alpha and SetAlpha: groups, images, labels.
template <class T>
Tween Fade(Ref<T> target, float alpha, float seconds) {
  return Property(target, &T::Alpha, &T::SetAlpha, alpha, seconds);
}

Tween Move(Node object, Vec3 position, float seconds);
Tween MoveLocal(Node object, Vec3 position, float seconds);
Tween MoveAnchored(Node object, Vec2 position, float seconds);
Tween MoveAnchored3D(Node object, Vec3 position, float seconds);
Tween Scale(Node object, Vec3 scale, float seconds);
Tween Scale(Node object, float scale, float seconds);
// The shorter way round.
Tween RotateLocal(Node object, Vec3 degrees, float seconds);

// In arcs of that height, which may be negative. Linear by default.
Tween JumpLocal(Node object, Vec3 position, float height, int hops, float seconds);
Tween JumpAnchored(Node object, Vec2 position, float height, int hops, float seconds);

// A swing out by the punch that dies away to where it began.
struct Swing {
  // Changes of direction in a second.
  int vibrato = 10;
  // How far it swings the other way, as a share of the swing out.
  float elasticity = 1;
};
Tween PunchPosition(Node object, Vec3 punch, float seconds, Swing swing = {});
Tween PunchScale(Node object, Vec3 punch, float seconds, Swing swing = {});
Tween PunchRotation(Node object, Vec3 degrees, float seconds, Swing swing = {});

// An uneven tremble of up to that strength on each axis, which ends where it began.
struct Tremble {
  int vibrato = 10;
  // From 0 (even swings) to 180.
  float randomness = 90;
  bool fadeOut = true;
};
Tween ShakePosition(Node object, Vec3 strength, float seconds, Tremble tremble = {});
Tween ShakeRotation(Node object, Vec3 degrees, float seconds, Tremble tremble = {});

// Stops the target's tweens where they are. An object and each of its components are different targets.
template <class Target>
void Kill(const Target& target) {
  Tween::KillAll(Ref(target).Life());
}

template <class Target>
Tween Sequence(const Target& target) {
  return Tween::Sequence(Ref(target).Life());
}

}  // namespace Tweens
