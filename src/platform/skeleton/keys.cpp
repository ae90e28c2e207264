/*
 * Finds the two keys around a time and blends their values by the later key's easing.
 */
#include "platform/skeleton/keys.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

namespace {

float Eased(KeyEase ease, float t) {
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float kOvershoot = 1.7f;
  constexpr float kBounces = 2.5f;
  constexpr float kSwings = 5.5f;
  const float left = 1 - t;
  switch (ease) {
    case KeyEase::Smooth: return t * t * (3 - 2 * t);
    case KeyEase::Linear: return t;
    case KeyEase::In: return t * t;
    case KeyEase::Out: return 1 - left * left;
    // Runs past the target and returns: at t = 0.5 it gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
    case KeyEase::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case KeyEase::Bounce: return 1 - left * left * std::abs(std::cos(kBounces * kPi * t));
    case KeyEase::Elastic: return 1 - left * left * left * std::cos(kSwings * kPi * t);
    // Holds the earlier key's value until the time of the next key.
    case KeyEase::Step: return 0;
  }
  return t;
}

}  // namespace

glm::vec2 SampleKeys(std::span<const ClipKey> keys, float time) {
  if (keys.empty()) return {0, 0};
  // Picks the first key strictly later than the time, so the divisor below is above zero, and
  // among keys of equal time the last one counts.
  const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const ClipKey& last = *std::prev(next);
  return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}
