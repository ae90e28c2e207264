// A value keyed over time: cubic between its keys, flat before the first and after the last.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/math/vectors.h"

class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    // Slopes on arriving and on leaving, in value per unit of time.
    float inSlope = 0;
    float outSlope = 0;
  };

  // With no keys a curve is 0 everywhere.
  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  // Through (time, value) points: Curve::Smooth({{0, 0}, {0.7, 1.2}, {1, 1}}).
  static Curve Linear(const std::vector<Vec2>& points);
  // The slope at each point is the mean of the two chords beside it.
  static Curve Smooth(const std::vector<Vec2>& points);
  // Level at each point, so it never overshoots.
  static Curve Eased(const std::vector<Vec2>& points);
  static Curve Constant(float value) { return Eased({{0, value}}); }

  float Evaluate(float time) const;

  std::span<const Key> Keys() const { return _keys; }
  bool IsEmpty() const { return _keys.empty(); }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  std::vector<Key> _keys;
};
