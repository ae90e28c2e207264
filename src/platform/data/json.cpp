/*
 * Implements the conversions, look-ups and edits of a JSON value kept in one variant. Reads check
 * the kind held and give a fallback, a shared empty container or a shared null instead of failing,
 * so look-ups can be chained without checks. Edits first replace a value of the wrong kind, then
 * change the container in place. A number is held as a 64-bit integer or a double, and the
 * conversions and the comparison bridge the two.
 */
#include "platform/data/json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Returned by reference for absent members and items, so it must outlive the call; a look-up in it
// yields this same null again.
const Json kNull;

template <class Integer>
Integer Truncate(double value) {
  constexpr Integer kLowest = std::numeric_limits<Integer>::min();
  constexpr Integer kHighest = std::numeric_limits<Integer>::max();
  if (std::isnan(value)) return 0;
  // Casting an out-of-range double to an integer is undefined, so the limits come first. The
  // 64-bit maximum becomes 2^63 as a double, which >= must catch. For int, 3e9 gives 2147483647
  // and -2.7 gives -2.
  if (value <= static_cast<double>(kLowest)) return kLowest;
  if (value >= static_cast<double>(kHighest)) return kHighest;
  return static_cast<Integer>(value);
}

// The double that is written with the same digits as the float.
double WithSameDigits(float value) {
  char digits[32];
  // Plain widening turns 0.1f into 0.10000000149; its shortest text is "0.1", which reads back as
  // the double 0.1.
  const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  double widened = value;
  std::from_chars(digits, end, widened);
  // NaN equals nothing, so it takes the second branch and is returned as it came.
  return static_cast<float>(widened) == value ? widened : value;
}

}  // namespace

Json::Json() = default;
Json::Json(float value) : _value(WithSameDigits(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value may be replaced by one of its own members.
Json& Json::operator=(Json other) noexcept {
  _value = std::move(other._value);
  return *this;
}

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(_value) : fallback; }

int Json::AsInt(int fallback) const { return IsNumber() ? Truncate<int>(AsDouble()) : fallback; }

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  // Not read through a double, which would round integers beyond 2^53: 9007199254740993 would
  // become 9007199254740992.
  if (IsInteger()) return std::get<std::int64_t>(_value);
  return IsNumber() ? Truncate<std::int64_t>(AsDouble()) : fallback;
}

float Json::AsFloat(float fallback) const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return IsNumber() ? static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest)) : fallback;
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(_value));
  return IsNumber() ? std::get<double>(_value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
  return IsString() ? std::get<std::string>(_value) : std::string(fallback);
}

const Json::Array& Json::Items() const {
  static const Array kNoItems;
  return IsArray() ? std::get<Array>(_value) : kNoItems;
}

const Json::Object& Json::Members() const {
  static const Object kNoMembers;
  return IsObject() ? std::get<Object>(_value) : kNoMembers;
}

std::size_t Json::Size() const { return IsArray() ? Items().size() : Members().size(); }

const Json* Json::Find(std::string_view name) const { return Members().Find(name); }

// The shared empty object is const, so a value of another kind has to be answered here.
Json* Json::Find(std::string_view name) { return IsObject() ? std::get<Object>(_value).Find(name) : nullptr; }

const Json& Json::operator[](std::string_view name) const {
  const Json* member = Find(name);
  return member ? *member : kNull;
}

const Json& Json::operator[](std::size_t index) const {
  return index < Items().size() ? Items()[index] : kNull;
}

Json& Json::Set(std::string name, Json value) {
  if (!IsObject()) _value = Object{};
  return std::get<Object>(_value).Set(std::move(name), std::move(value));
}

Json& Json::Member(const std::string& name) {
  Json* member = Find(name);
  return member ? *member : Set(name, nullptr);
}

Json& Json::Add(Json item) {
  if (!IsArray()) _value = Array{};
  return std::get<Array>(_value).emplace_back(std::move(item));
}

bool Json::Remove(std::string_view name) { return IsObject() && std::get<Object>(_value).Remove(name); }

bool Json::operator==(const Json& other) const {
  // The variant holds different alternatives to be unequal, so 1 and 1.0 are compared as doubles.
  // Two integers skip this and compare exactly.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
    return AsDouble() == other.AsDouble();
  }
  return _value == other._value;
}
