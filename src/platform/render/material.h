// How a surface is shaded: a shader by name, and values for that shader's uniforms.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vectors.h"
#include "platform/render/texture.h"

enum class Blend { Normal, Additive };

// Named values for shaders. Colours and vectors are the same thing to a shader.
class ShaderValues {
 public:
  using Value = std::variant<float, Vec4, TexturePtr>;

  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, const Vec4& value);
  void SetColor(std::string_view name, const Color& value);
  void SetTexture(std::string_view name, TexturePtr value);

  // Zero, or none, for a name that was never set.
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;
  const Value* Find(std::string_view name) const;
  // Every value, in the order in which each was first set.
  const std::vector<std::pair<std::string, Value>>& All() const { return _values; }

  bool operator==(const ShaderValues&) const = default;

 private:
  void Set(std::string_view name, Value value);

  std::vector<std::pair<std::string, Value>> _values;
};

// A plain value: whoever holds one has a copy of their own. Equal materials share a draw call.
//
// The default material has no shader name. It shows texture x vertex colour, and understands
// "_Color" and "_ColorMultiplier" (both multiply) and "_TintColor" with "_TintFactor" (a flash
// that lightens towards that colour), none of which costs a draw call.
class Material : public ShaderValues {
 public:
  Material() = default;
  explicit Material(std::string shader, Blend blend = Blend::Normal)
      : shader(std::move(shader)), blend(blend) {}
  static Material Additive() { return Material({}, Blend::Additive); }

  bool operator==(const Material&) const = default;

  std::string shader;  // See shaders.h.
  Blend blend = Blend::Normal;
};
