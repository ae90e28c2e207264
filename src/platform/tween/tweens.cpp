/*
 * Moves, scales, turns, jumps, punches and shakes scene objects over time. Each public call picks
 * a getter and setter and hands them to Tween::Start, which reads the starting value when the
 * tween first moves. Straight changes go through Property, the rest through Follow and a path.
 * Values are worked out from the start, not from the last frame, so two tweens on one aspect
 * overwrite each other.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <vector>

#include "platform/random/random.h"
#include "platform/scene/scene_object.h"

namespace Tweens {
namespace {

// One of the three-number aspects of an object's placement.
struct Aspect {
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};

constexpr Aspect kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Aspect kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Aspect kAnchoredPosition{&SceneObject::AnchoredPosition3D, &SceneObject::SetAnchoredPosition3D};
constexpr Aspect kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Aspect kEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};

// The path gives the value from the starting value and the progress.
template <class Path>
Tween Follow(Node object, Aspect aspect, float seconds, Path path) {
  // The outer function runs when the tween first moves and fixes `from`; the inner one runs at
  // each step. Reading it sooner would make the object jump back if it had moved during a delay.
  return Tween::Start(object.Life(), seconds, [=]() -> Tween::Apply {
    return [=, from = std::invoke(aspect.get, *object)](float t) {
      std::invoke(aspect.set, *object, path(from, t));
    };
  });
}

Tween Straight(Node object, Aspect aspect, Vec3 to, float seconds) {
  return Property(object, aspect.get, aspect.set, to, seconds);
}

Tween Jump(Node object, Aspect aspect, Vec3 to, float height, int hops, float seconds) {
  return Follow(object, aspect, seconds,
                [=](Vec3 from, float t) {
                  // Each hop is a parabola, 0 at both ends. With 2 hops and t at 0.25, inHop is
                  // 0.5, and 4 * 0.5 * 0.5 gives the full height a quarter of the way along. Fewer
                  // than 1 hop counts as 1.
                  const float inHop = Math::Repeat(t * static_cast<float>(std::max(hops, 1)), 1);
                  return Math::LerpUnclamped(from, to, t) + Axis::Up * (height * 4 * inHop * (1 - inHop));
                })
      .With(Ease::Linear);
}

// Leaves its start, turns at each of the offsets, and comes back.
Tween Wobble(Node object, Aspect aspect, std::vector<Vec3> turns, float seconds) {
  turns.insert(turns.begin(), Vec3{});
  turns.emplace_back();
  return Follow(object, aspect, seconds,
                [turns](Vec3 from, float t) {
                  const float along = Math::Clamp01(t) * static_cast<float>(turns.size() - 1);
                  // Two turns and the zero offsets at both ends make 4 points and 3 legs: t at 0.5
                  // gives 1.5, halfway through leg 1. At t of 1 it gives 3, and the limit keeps it
                  // at the end of leg 2, so that turns[leg + 1] exists.
                  const auto leg = std::min(static_cast<std::size_t>(along), turns.size() - 2);
                  const float inLeg = Eased(Ease::InOutSine, along - static_cast<float>(leg));
                  return from + Math::Lerp(turns[leg], turns[leg + 1], inLeg);
                })
      .With(Ease::Linear);
}

// The size of each turn as a share of the first: positive and negative by turns.
std::vector<float> Swings(int vibrato, float seconds, bool dieAway) {
  // Vibrato 10 over 0.5 seconds gives 5 swings: 1, -0.8, 0.6, -0.4 and 0.2 when dying away. Very
  // short tweens still get 2, one each way.
  const int count = std::max(Math::FloorToInt(static_cast<float>(vibrato) * seconds), 2);
  std::vector<float> swings;
  for (int i = 0; i < count; ++i) {
    const float size = dieAway ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
    swings.push_back(i % 2 == 0 ? size : -size);
  }
  return swings;
}

Tween Punch(Node object, Aspect aspect, Vec3 punch, float seconds, Swing swing) {
  std::vector<Vec3> turns;
  for (const float size : Swings(swing.vibrato, seconds, true)) {
    // Elasticity shortens the swings back alone; at 0 they reach the start without passing it.
    turns.push_back(punch * (size > 0 ? size : size * Math::Clamp01(swing.elasticity)));
  }
  return Wobble(object, aspect, std::move(turns), seconds);
}

Tween Shake(Node object, Aspect aspect, Vec3 strength, float seconds, Tremble tremble) {
  const auto uneven = [&] {
    // A randomness of 0 gives a factor of 1 throughout, 90 gives from 0 to 1, and 180 can turn the
    // sign as well. The draws are made on the call, so a looping shake repeats its pattern.
    return std::cos(glm::radians(Random::Cosmetic().Range(0.f, tremble.randomness)));
  };
  std::vector<Vec3> turns;
  for (const float size : Swings(tremble.vibrato, seconds, tremble.fadeOut)) {
    turns.push_back(strength * size * Vec3{uneven(), uneven(), uneven()});
  }
  return Wobble(object, aspect, std::move(turns), seconds);
}

}  // namespace

Tween Move(Node object, Vec3 position, float seconds) {
  return Straight(object, kPosition, position, seconds);
}

Tween MoveLocal(Node object, Vec3 position, float seconds) {
  return Straight(object, kLocalPosition, position, seconds);
}

Tween MoveAnchored(Node object, Vec2 position, float seconds) {
  return Property(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, position,
                  seconds);
}

Tween MoveAnchored3D(Node object, Vec3 position, float seconds) {
  return Straight(object, kAnchoredPosition, position, seconds);
}

Tween Scale(Node object, Vec3 scale, float seconds) { return Straight(object, kScale, scale, seconds); }
Tween Scale(Node object, float scale, float seconds) { return Scale(object, Vec3(scale), seconds); }

Tween RotateLocal(Node object, Vec3 degrees, float seconds) {
  return Follow(object, kEuler, seconds, [degrees](Vec3 angles, float t) {
    // DeltaAngle is signed and short: from 350 to 10 it is 20, so the angle climbs to 370 instead
    // of falling by 340.
    for (int axis = 0; axis < 3; ++axis) angles[axis] += Math::DeltaAngle(angles[axis], degrees[axis]) * t;
    return angles;
  });
}

Tween JumpLocal(Node object, Vec3 position, float height, int hops, float seconds) {
  return Jump(object, kLocalPosition, position, height, hops, seconds);
}

Tween JumpAnchored(Node object, Vec2 position, float height, int hops, float seconds) {
  // The depth is read on the call, unlike the start, and is the z that the jump ends at, even if z
  // changes before it first moves.
  const float depth = object ? object->AnchoredPosition3D().z : 0;
  return Jump(object, kAnchoredPosition, {position, depth}, height, hops, seconds);
}

Tween PunchPosition(Node object, Vec3 punch, float seconds, Swing swing) {
  // Killing a punch or shake midway leaves its offset on the object, and the next one takes that
  // as its home. Complete brings it back first.
  return Punch(object, kAnchoredPosition, punch, seconds, swing);
}

Tween PunchScale(Node object, Vec3 punch, float seconds, Swing swing) {
  return Punch(object, kScale, punch, seconds, swing);
}

Tween PunchRotation(Node object, Vec3 degrees, float seconds, Swing swing) {
  return Punch(object, kEuler, degrees, seconds, swing);
}

Tween ShakePosition(Node object, Vec3 strength, float seconds, Tremble tremble) {
  return Shake(object, kAnchoredPosition, strength, seconds, tremble);
}

Tween ShakeRotation(Node object, Vec3 degrees, float seconds, Tremble tremble) {
  return Shake(object, kEuler, degrees, seconds, tremble);
}

}  // namespace Tweens
