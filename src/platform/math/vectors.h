// Vectors and rotations. The world is left-handed: +x right, +y up, +z forward. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

namespace Math {

// The zero vector stays zero.
Vec2 Normalised(Vec2 v);
Vec3 Normalised(Vec3 v);

// From 0 to 180; 0 when either is the zero vector.
float Angle(Vec3 a, Vec3 b);

// Steps by at most maxDistance and never past the target.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

// Rolls about z, then pitches about x (positive looks down), then turns about y (positive turns right).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z towards forward; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

// Both go the shorter way round, with t clamped to [0, 1].
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);

}  // namespace Math
