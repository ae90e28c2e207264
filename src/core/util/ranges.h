// Small ranges that settings and balance data are written in.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

// Both ends are included.
struct IntRange {
  int min = 0;
  int max = 0;

  int Min() const { return min; }
  int Max() const { return max; }
  // The integer nearest to `phase` (clamped to 0..1) of the way from min to max; ties go to the even one.
  int Sample(float phase) const;
  std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(IntRange, (), (min, max))

// One key of a pair of curves, through (time, min) and (time, max).
struct MinMaxKey {
  float time = 0;
  float min = 0;
  float max = 0;

  std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(MinMaxKey, (), (time, min, max))

namespace Maths {

template <class T>
struct Range {
  T start = 0;
  T length = 0;

  T end() const { return start + length; }
};

using RangeFloat = Range<float>;
using RangeInt = Range<int>;

}  // namespace Maths
