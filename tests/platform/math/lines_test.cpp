/*
 * Checks closest points, crossings and triangle tests on shapes whose answers can be read off the
 * coordinates.
 */
#include "platform/math/lines.h"

#include <gtest/gtest.h>

namespace Math {
namespace {

TEST(Geometry, SegmentsEndWhereTheyEnd) {
  EXPECT_EQ(ClosestPointOnLine({}, {10, 0, 0}, {-3, 4, 0}), Vec3(0));
  EXPECT_EQ(ClosestPointOnLine({}, {10, 0, 0}, {12, 1, 0}), Vec3(10, 0, 0));
  EXPECT_EQ(ClosestPointOnLine({}, {10, 0, 0}, {4, 5, 0}), Vec3(4, 0, 0));
  EXPECT_EQ(ClosestPointOnLineToLine({0, 5, 1}, {2, 5, 1}, {}, {2, 0, 0}), Vec3(2, 0, 1));
  // The second pair spans y from 4 to 5 and still meets the first at y = 1: these are endless
  // lines, unlike the segments of line_intersect_2d.
  EXPECT_EQ(lineIntersection({0, 1}, {4, 1}, {3, 5}, {3, 4}), Vec2(3, 1));
  EXPECT_TRUE(line_intersect_2d({0, 0}, {2, 0}, {2, 0}, {2, 3}));
  EXPECT_TRUE(line_intersect_2d({0, 0}, {4, 0}, {1, 1}, {1, -3}));
  EXPECT_FALSE(line_intersect_2d({0, 0}, {2, 0}, {3, -1}, {3, 1}));
  // Overlapping along the same line does not count as crossing, while touching at an end, as
  // above, does.
  EXPECT_FALSE(line_intersect_2d({0, 0}, {2, 0}, {1, 0}, {3, 0}));
  EXPECT_TRUE(PointInTriangle({1, 1}, {0, 0}, {0, 4}, {4, 0}));
  EXPECT_FALSE(PointInTriangle({3, 3}, {0, 0}, {4, 0}, {0, 4}));
}

}  // namespace
}  // namespace Math
