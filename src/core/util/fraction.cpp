/*
 * Does the arithmetic of Fraction: sums go over a common denominator and products multiply term by
 * term, with integer results passing through the three helpers below. A zero denominator never
 * traps, since Over and AsPercentage both answer 0 for it.
 */
#include "core/util/fraction.h"

#include <cstdint>
#include <utility>

#include <fmt/format.h>

namespace DataStructures {
namespace {

// Working in 64 bits and narrowing wraps where plain int arithmetic would be undefined.
int Times(int64_t a, int64_t b) { return static_cast<int>(a * b); }
int Plus(int64_t a, int64_t b) { return static_cast<int>(a + b); }
int Over(int64_t a, int64_t b) { return b == 0 ? 0 : static_cast<int>(a / b); }

}  // namespace

Fraction Fraction::Reciprocal() const { return {Plus(_denominator, -int64_t{_numerator}), _denominator}; }

float Fraction::AsPercentage() const {
  return _denominator == 0 ? 0 : static_cast<float>(_numerator) / static_cast<float>(_denominator);
}

std::string Fraction::ToString() const {
  return fmt::format("{}/{}({:.2f}%)", _numerator, _denominator, AsPercentage() * 100);
}

Fraction Fraction::operator+(Fraction other) const {
  // 1/4 + 1/6 has the common denominator 12 and becomes 3/12 + 2/12 = 5/12. If either denominator
  // is 0, so is the common one, and the sum is 0/0.
  const int common = LowestCommonMultiple(_denominator, other._denominator);
  const auto scaled = [common](Fraction term) {
    return Times(term._numerator, Over(common, term._denominator));
  };
  return {Plus(scaled(*this), scaled(other)), common};
}

Fraction Fraction::operator*(Fraction other) const {
  return {Times(_numerator, other._numerator), Times(_denominator, other._denominator)};
}

Fraction Fraction::operator/(Fraction other) const {
  // Dividing by a fraction whose numerator is 0 gives a denominator of 0, which AsPercentage reads
  // as 0.
  return *this * Fraction(other._denominator, other._numerator);
}

int Fraction::LowestCommonMultiple(int a, int b) {
  // Dividing before multiplying keeps the intermediate value small.
  return Times(b, Over(a, GreatestCommonDenominator(a, b)));
}

int Fraction::GreatestCommonDenominator(int a, int b) {
  int64_t first = a;
  int64_t second = b;
  while (second != 0) first = std::exchange(second, first % second);
  return static_cast<int>(first);
}

}  // namespace DataStructures
