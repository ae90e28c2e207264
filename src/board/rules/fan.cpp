#include "board/rules/fan.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "board/rules/card_index.h"
#include "platform/math/scalars.h"

namespace Vantu::Fan {
namespace {

constexpr float kWidest = 440;
constexpr float kHandSpacing = 62;
constexpr float kShortMeldSpacing = 96;
constexpr float kDepthStep = -0.1f;
constexpr float kDegreesApart = 5;
constexpr float kLean = -2.5f;

// The leaning fan looks centred when it lies a little to the right.
constexpr Vec2 kHandOrigin{16, 62};
// Low enough to make way for the meld, high enough that their corners stay clear of the team.
constexpr Vec2 kDuckedOrigin{0, -56};
constexpr Vec2 kFormationOrigin{0, 147};

// The middle card lies highest.
float Arch(float cardsFromMiddle) {
  constexpr float kRadiansApart = 0.17453294f;
  const float sweep = std::abs(cardsFromMiddle * kRadiansApart);
  return -80 * (sweep * sweep * sweep - 0.3f * (1 - sweep));
}

Pose Spread(Vec2 origin, float widestSpacing, int place, int count) {
  const float spacing = std::min(widestSpacing, kWidest / static_cast<float>(count));
  const float fromMiddle = static_cast<float>(place) - static_cast<float>(count - 1) / 2;
  return {{origin + Vec2{fromMiddle * spacing, Arch(fromMiddle)}, kDepthStep * static_cast<float>(place)},
          kLean - kDegreesApart * fromMiddle};
}

}  // namespace

Pose InHand(int place, int count) { return Spread(kHandOrigin, kHandSpacing, place, count); }

Pose Ducked(int place, int count) { return Spread(kDuckedOrigin, kHandSpacing, place, count); }

Pose InFormation(int place, int count) {
  const float length = Math::InverseLerp(3, 8, static_cast<float>(count));
  return Spread(kFormationOrigin, Math::Lerp(kShortMeldSpacing, kHandSpacing, length), place, count);
}

bool LiesLeftOf(int card, int other) {
  const auto order = [](int index) { return std::tuple(SuitOf(index), ValueAcesHigh(index), index); };
  return order(card) < order(other);
}

}  // namespace Vantu::Fan
