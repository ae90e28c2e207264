// EXPECT_THAT(position, Near(Vec3{1, 2, 3})), for vectors of any size.
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/math/vectors.h"

namespace glm {
template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i ? ", " : "(") << v[i];
  *out << ')';
}
}  // namespace glm

MATCHER_P(Near, expected, "") { return glm::distance(arg, expected) < 1e-3f; }
