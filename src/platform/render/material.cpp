/*
 * Keeps named values in one list, searched from the front: setters go through Set and getters
 * through Find, with colours stored as four-part vectors.
 */
#include "platform/render/material.h"

namespace {

// A name that was never set (null from Find) and one that holds another type both give the
// fallback.
template <typename T>
T ValueOr(const ShaderValues::Value* value, T fallback) {
  const T* held = std::get_if<T>(value);
  return held ? *held : fallback;
}

}  // namespace

void ShaderValues::SetFloat(std::string_view name, float value) { Set(name, value); }
void ShaderValues::SetVector(std::string_view name, const Vec4& value) { Set(name, value); }
void ShaderValues::SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }

void ShaderValues::SetColor(std::string_view name, const Color& value) {
  Set(name, Vec4(value.r, value.g, value.b, value.a));
}

float ShaderValues::GetFloat(std::string_view name) const { return ValueOr(Find(name), 0.0f); }
Vec4 ShaderValues::GetVector(std::string_view name) const { return ValueOr(Find(name), Vec4(0)); }
TexturePtr ShaderValues::GetTexture(std::string_view name) const { return ValueOr(Find(name), TexturePtr()); }

Color ShaderValues::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

// The pointer leads into the list, so setting a new name may leave it dangling.
const ShaderValues::Value* ShaderValues::Find(std::string_view name) const {
  for (const auto& [key, value] : _values) {
    if (key == name) return &value;
  }
  return nullptr;
}

// Overwrites in place, even with another type, so a name keeps its first position. Equality
// compares in that order.
void ShaderValues::Set(std::string_view name, Value value) {
  for (auto& [key, held] : _values) {
    if (key == name) {
      held = std::move(value);
      return;
    }
  }
  _values.emplace_back(name, std::move(value));
}
