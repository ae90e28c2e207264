/*
 * Checks rotations, curves, ray hits and random draws against values that can be worked out by
 * hand.
 */
#include "platform/math/curve.h"
#include "platform/math/geometry.h"
#include "platform/random/random_source.h"
#include "support/near.h"

namespace {

TEST(Rotations, AreLeftHandedAndRoundTripThroughEulerAngles) {
  EXPECT_THAT(Math::Euler(0, 90, 0) * Axis::Forward, Near(Axis::Right));
  EXPECT_THAT(Math::Euler(90, 0, 0) * Axis::Forward, Near(Axis::Down));
  EXPECT_THAT(Math::Euler(0, 0, 90) * Axis::Right, Near(Axis::Up));
  for (const Vec3 angles : {Vec3{20, 200, 310}, Vec3{300, 10, 0}, Vec3{0, 0, 180}}) {
    EXPECT_THAT(Math::EulerAngles(Math::Euler(angles)), Near(angles));
  }
  for (const Vec3 direction : {Vec3{0.6f, 0, -0.8f}, Axis::Up, Axis::Down}) {
    EXPECT_THAT(Math::LookRotation(direction) * Axis::Forward, Near(direction));
  }
}

TEST(Curve, PassesThroughItsKeysAndIsFlatOutsideThem) {
  const auto line = Curve::Linear({{1, 10}, {3, 20}, {4, 0}});
  EXPECT_FLOAT_EQ(line.Evaluate(0), 10);
  // A quarter of the way from 1 to 3, so a quarter of the way from 10 to 20.
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(9), 0);
  // 3t² - 2t³ at t = 0.25 is 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(Curve::Eased({{0, 0}, {1, 1}}).Evaluate(0.25f), 0.15625f);
}

TEST(Ray, MeetsOnlyWhatIsAhead) {
  const Ray down{{0, 5, 0}, Axis::Down};
  EXPECT_EQ(down.Hit(Plane{}), 5);
  // The box is 2 across, so its top is at y = 1, 4 below the ray's start.
  EXPECT_EQ(down.Hit(Bounds::Around({}, Vec3{2})), 4);
  EXPECT_EQ(down.HitSphere({}, 2), 3);
  EXPECT_EQ(down.HitTriangle({-1, 0, -1}, {1, 0, -1}, {0, 0, 1}), 5);
  EXPECT_EQ(down.Hit(Bounds::Around({0, 9, 0}, Vec3{2})), std::nullopt);
  EXPECT_EQ(down.HitTriangle({1, 0, 1}, {2, 0, 1}, {1, 0, 2}), std::nullopt);
}

TEST(RandomSource, GivesTheSameDrawsEverywhereAndNeverAWeightOfZero) {
  MersenneTwister source(5489);
  // The word is scaled, not reduced to a remainder: 3499211612 / 2^32 is about 0.8147, and that
  // share of 100 is 81.
  EXPECT_EQ(source.Range(0, 100), 81);  // The twister's first word is 3499211612.
  EXPECT_EQ(source.Range(3, 3), 3);

  const std::array weights{0.f, 1.f, 0.f, 3.f, 0.f};
  std::array<int, 5> counts{};
  for (int i = 0; i < 4000; ++i) ++counts.at(source.WeightedIndex(weights).value());
  EXPECT_EQ(counts[1] + counts[3], 4000);
  // The weights add up to 4, so index 1 should get a quarter of the 4000 draws.
  EXPECT_NEAR(counts[1], 1000, 100);
}

}  // namespace
