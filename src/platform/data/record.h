// Maps plain records to and from JSON by the names of their fields.
//
//   struct Timer { std::string id; std::int64_t endTime = 0; };
//   BOOST_DESCRIBE_STRUCT(Timer, (), (id, endTime))
//
// Reading is forgiving, so that old and new files both load: unknown members are ignored, and a field
// whose member is absent or of the wrong kind keeps the value it had.
//
// A field may be a truth value, a number, a string, an enumeration (written as its number, read from
// its number or, when described, its name), a vector or quaternion ({"x", "y", ...} or an array), a
// Json, another record, or an optional, shared pointer, array, list, set or string-keyed map of these.
// Any other type joins in by having `Json ToJson() const` and `bool ReadJson(const Json&)`.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/data/json.h"

template <class T>
Json ToJson(const T& value);

// Copies what the JSON has onto the value. False when the JSON as a whole is of the wrong kind.
template <class T>
bool ReadJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

// Nothing when the text is not JSON, or is JSON of the wrong kind.
template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string* error = nullptr) {
  const std::optional<Json> json = Json::Parse(text, error);
  T value{};
  if (json && ReadJson(*json, value)) return value;
  if (json && error) *error = "the value is of the wrong kind";
  return std::nullopt;
}

namespace RecordDetail {

template <class T>
concept SelfMapped = requires(T value, const Json& json) { value.ReadJson(json); };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Collection = requires(T value) { value.begin(); };
template <class T>
concept Vector = requires(T value) { value[T::length() - 1] = value.x; };

inline constexpr const char* kAxes[] = {"x", "y", "z", "w"};

template <class T>
void ForEachField(T& record, auto visit) {
  using namespace boost::describe;
  using Fields = describe_members<std::remove_const_t<T>, mod_any_access | mod_inherited>;
  boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

template <class T>
bool ReadEnumerator(const Json& json, T& value) {
  if (json.IsNumber()) {
    value = static_cast<T>(json.AsInt());
    return true;
  }
  if constexpr (boost::describe::has_describe_enumerators<T>::value) {
    return boost::describe::enum_from_string(json.AsString().c_str(), value);
  }
  return false;
}

template <class T>
bool ReadNumber(const Json& json, T& value) {
  if (!json.IsNumber()) return false;
  if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::floating_point<T>) {
    value = json.AsDouble();
  } else {
    value = static_cast<T>(std::same_as<T, int> ? json.AsInt() : json.AsInt64());
  }
  return true;
}

template <class T>
bool ReadNullable(const Json& json, T& value) {
  if (json.IsNull()) {
    value.reset();
    return true;
  }
  if (value) return ReadJson(json, *value);

  std::remove_cvref_t<decltype(*value)> fresh{};
  if (!ReadJson(json, fresh)) return false;
  if constexpr (Shared<T>) {
    value = std::make_shared<decltype(fresh)>(std::move(fresh));
  } else {
    value = std::move(fresh);
  }
  return true;
}

template <class T>
bool ReadCollection(const Json& json, T& values) {
  if (!json.IsArray()) return false;
  if constexpr (requires { values.clear(); }) {
    values.clear();
    for (const Json& item : json.Items()) {
      values.insert(values.end(), FromJson<typename T::value_type>(item));
    }
  } else {
    for (std::size_t i = 0; i < values.size(); ++i) ReadJson(json[i], values[i]);
  }
  return true;
}

template <class T>
bool ReadMap(const Json& json, T& values) {
  if (!json.IsObject()) return false;
  values.clear();
  for (const auto& [name, member] : json.Members()) ReadJson(member, values[name]);
  return true;
}

template <class T>
bool ReadVector(const Json& json, T& vector) {
  for (int axis = 0; axis < T::length(); ++axis) {
    ReadJson(json.IsArray() ? json[axis] : json[kAxes[axis]], vector[axis]);
  }
  return json.IsArray() || json.IsObject();
}

template <class T>
bool ReadFields(const Json& json, T& record) {
  ForEachField(record, [&](const char* name, auto& field) {
    if (const Json* member = json.Find(name)) ReadJson(*member, field);
  });
  return json.IsObject();
}

}  // namespace RecordDetail

template <class T>
Json ToJson(const T& value) {
  using namespace RecordDetail;
  if constexpr (requires { value.ToJson(); }) {
    return value.ToJson();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::convertible_to<T, Json>) {
    return value;
  } else if constexpr (Optional<T> || Shared<T>) {
    return value ? ToJson(*value) : Json();
  } else {
    Json json = Json::Object{};
    if constexpr (Map<T>) {
      for (const auto& [name, member] : value) json.Set(name, ToJson(member));
    } else if constexpr (Collection<T>) {
      json = Json::Array{};
      for (const auto& item : value) json.Add(ToJson(item));
    } else if constexpr (Vector<T>) {
      for (int axis = 0; axis < T::length(); ++axis) json.Set(kAxes[axis], value[axis]);
    } else {
      ForEachField(value, [&](const char* name, const auto& field) { json.Set(name, ToJson(field)); });
    }
    return json;
  }
}

template <class T>
bool ReadJson(const Json& json, T& value) {
  using namespace RecordDetail;
  if constexpr (SelfMapped<T>) {
    return value.ReadJson(json);
  } else if constexpr (std::same_as<T, Json>) {
    value = json;
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool(value);
    return json.IsBool();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString(value);
    return json.IsString();
  } else if constexpr (std::is_enum_v<T>) {
    return ReadEnumerator(json, value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return ReadNumber(json, value);
  } else if constexpr (Optional<T> || Shared<T>) {
    return ReadNullable(json, value);
  } else if constexpr (Map<T>) {
    return ReadMap(json, value);
  } else if constexpr (Collection<T>) {
    return ReadCollection(json, value);
  } else if constexpr (Vector<T>) {
    return ReadVector(json, value);
  } else {
    return ReadFields(json, value);
  }
}
