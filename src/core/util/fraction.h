// An exact chance, as the prize wheel reckons them. Fractions are never reduced and wrap at 32 bits,
// so keep their terms small.
#pragma once

#include <string>

namespace DataStructures {

class Fraction {
 public:
  static const Fraction Zero;  // 0/0
  static const Fraction Full;
  static const Fraction Empty;  // 0/1, where a sum starts
  static const Fraction Half;
  static const Fraction Tenth;
  static const Fraction Hundredth;

  constexpr Fraction() = default;
  constexpr Fraction(int numerator, int denominator) : _numerator(numerator), _denominator(denominator) {}

  int Numerator() const { return _numerator; }
  int Denominator() const { return _denominator; }
  bool IsWhole() const { return _numerator == _denominator; }

  // The chance of the opposite, 1 - p.
  Fraction Reciprocal() const;
  // From 0 to 1, and 0 when the denominator is.
  float AsPercentage() const;
  std::string ToString() const;

  Fraction operator+(Fraction other) const;
  Fraction operator*(Fraction other) const;
  Fraction operator/(Fraction other) const;
  Fraction operator*(int factor) const { return *this * Fraction(factor, 1); }
  Fraction operator/(int divisor) const { return *this * Fraction(1, divisor); }
  // Term by term: 1/2 is not 2/4.
  bool operator==(const Fraction&) const = default;

  static int LowestCommonMultiple(int a, int b);
  static int GreatestCommonDenominator(int a, int b);

 private:
  int _numerator = 0;
  int _denominator = 0;
};

inline constexpr Fraction Fraction::Zero{0, 0};
inline constexpr Fraction Fraction::Full{1, 1};
inline constexpr Fraction Fraction::Empty{0, 1};
inline constexpr Fraction Fraction::Half{1, 2};
inline constexpr Fraction Fraction::Tenth{1, 10};
inline constexpr Fraction Fraction::Hundredth{1, 100};

}  // namespace DataStructures
