/*
 * Supplies vector steps and angles, and converts rotations between Euler angles, axes and
 * quaternions. Directions go through NormalisedOrZero, so a vector too short to have a direction
 * becomes zero, which LookRotation then tests for. Euler and EulerAngles must agree on the order
 * of the turns.
 */
#include "platform/math/vectors.h"

#include "platform/math/scalars.h"

namespace Math {
namespace {

constexpr float kNoLength = 1e-5f;

template <class V>
V NormalisedOrZero(V v) {
  const float length = glm::length(v);
  return length > kNoLength ? v / length : V{};
}

}  // namespace

Vec2 Normalised(Vec2 v) { return NormalisedOrZero(v); }
Vec3 Normalised(Vec3 v) { return NormalisedOrZero(v); }

float Angle(Vec3 a, Vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths == 0) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return glm::degrees(std::acos(Clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // The test for 0 also keeps a negative maxDistance from dividing by zero.
  if (distance == 0 || distance <= maxDistance) return to;
  return from + (to - from) * (maxDistance / distance);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalised(axis)); }

Quat Euler(Vec3 degrees) {
  // The rightmost factor acts first, so the roll comes before the pitch and the pitch before the
  // turn.
  return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
         AngleAxis(degrees.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
  constexpr float kLookingStraightUpOrDown = 0.999999f;
  const glm::mat3 m = glm::mat3_cast(rotation);
  // glm indexes by column, so m[2] is where +z ends up. Its y is negated because a positive pitch
  // looks down.
  const float sinPitch = Clamp(-m[2][1], -1.f, 1.f);
  // Looking straight up or down, roll and turn share one axis and can't be told apart, so the roll
  // is taken as 0 and the turn carries both.
  const Vec3 radians =
      std::abs(sinPitch) < kLookingStraightUpOrDown
          ? Vec3{std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])}
          : Vec3{std::asin(sinPitch), std::atan2(-m[0][2], m[0][0]), 0};

  // Rounding must not turn "no angle" into 359.99999.
  const auto wrapped = [](float degrees) { return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360); };
  const Vec3 degrees = glm::degrees(radians);
  return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalised(forward);
  if (z == Vec3{}) return {};
  Vec3 x = Normalised(glm::cross(up, z));
  // `up` is zero or runs along z, so another must stand in. For a steep z it is chosen so that
  // looking straight up or down keeps x at +x.
  if (x == Vec3{}) x = Normalised(glm::cross(std::abs(z.y) > 0.5f ? Axis::Forward * -z.y : Axis::Up, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // A quaternion and its negation are the same rotation; the sign with a positive dot product
  // gives the shorter way.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// The dot product is the cosine of half the angle, hence the 2.
float Angle(Quat a, Quat b) { return glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(a, b))))); }

}  // namespace Math
