/*
 * Evaluates cubic pieces between keys that the constructor has sorted by time. The factories build
 * on each other: Eased leaves the slopes at 0, Linear replaces them with those of the chords, and
 * Smooth averages the two at each inner key.
 */
#include "platform/math/curve.h"

#include <algorithm>

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // Stable, so keys that share a time keep their given order and form a step.
  std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Eased(const std::vector<Vec2>& points) {
  std::vector<Key> keys;
  for (const Vec2 point : points) keys.push_back({point.x, point.y});
  return Curve(std::move(keys));
}

Curve Curve::Linear(const std::vector<Vec2>& points) {
  Curve curve = Eased(points);
  for (std::size_t i = 1; i < curve._keys.size(); ++i) {
    Key& from = curve._keys[i - 1];
    Key& to = curve._keys[i];
    if (to.time > from.time) from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
  }
  return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
  Curve curve = Linear(points);
  for (std::size_t i = 1; i + 1 < curve._keys.size(); ++i) {
    Key& key = curve._keys[i];
    // Chords of slope 2 and -1 give 0.5. The end keys keep the slope of their single chord.
    key.inSlope = key.outSlope = (key.inSlope + key.outSlope) / 2;
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The first key later than `time`, so span is above 0 and, of keys that share a time, the last
  // one counts.
  const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (to == _keys.begin()) return to->value;
  const auto from = std::prev(to);
  if (to == _keys.end()) return from->value;

  const float span = to->time - from->time;
  const float t = (time - from->time) / span;
  const float rest = 1 - t;
  return from->value + (to->value - from->value) * t * t * (3 - 2 * t) +
         span * t * rest * (from->outSlope * rest - to->inSlope * t);
}
