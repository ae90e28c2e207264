// A JSON value whose objects keep their members in order. Reading never throws: a value of another
// kind than the one asked for reads as the fallback, and an absent member reads as null.
//
//   const int gold = save["player"]["gold"].AsInt();
//   Json entry = Json::Object{{"id", id}, {"tags", Json::Array{"a", "b"}}};
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/data/ordered_map.h"

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = OrderedMap<std::string, Json>;

  // Deeper documents are refused, so that no text can overflow the stack.
  static constexpr std::size_t kMaxDepth = 64;

  Json();
  Json(std::nullptr_t) : Json() {}
  template <std::same_as<bool> Bool>
  Json(Bool value) : _value(value) {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  Json(Integer value) : _value(static_cast<std::int64_t>(value)) {}
  Json(float value);  // Written in the float's own shortest form: 0.1f gives 0.1.
  Json(double value);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(Array items);
  Json(Object members);

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  // Nothing when the text is not one JSON value; `error` then says where and why. Of two members
  // with one name, the later value takes the earlier one's place.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

  // Compact, in any locale. Whole numbers have no fraction; infinities and NaN are written as null,
  // and bytes that are not UTF-8 as U+FFFD, so the text always parses again.
  std::string Text() const;
  std::string PrettyText() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  bool IsBool() const { return std::holds_alternative<bool>(_value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
  bool IsString() const { return std::holds_alternative<std::string>(_value); }
  bool IsArray() const { return std::holds_alternative<Array>(_value); }
  bool IsObject() const { return std::holds_alternative<Object>(_value); }

  bool AsBool(bool fallback = false) const;
  // Truncated toward zero, and held at the type's limits.
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;

  // Empty for a value of another kind.
  const Array& Items() const;
  const Object& Members() const;
  std::size_t Size() const;

  // Null when this is not an object, or has no such member.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

  // A null value when there is no such member or item.
  const Json& operator[](std::string_view name) const;
  const Json& operator[](std::size_t index) const;

  // These first turn a value of another kind into an empty object or array. They return the value as
  // stored, which stays valid until the next change to this one.
  Json& Set(std::string name, Json value);
  Json& Member(const std::string& name);  // Adds a null member when there is none.
  Json& Add(Json item);

  bool Remove(std::string_view name);

  // Numbers compare by value; the order of members counts.
  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};
