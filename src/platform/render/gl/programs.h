// Builds GL programs on demand. The default shader comes in variants, so that a batch pays only for
// what it uses: on a software driver every instruction is run for every pixel.
#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "platform/math/vectors.h"

class Material;
struct Viewpoint;

// A vertex as the programs read it. Tint, light, fog, flash and additive blending all come down to
// `pixel = texel * multiply + add * texel.alpha`, so none of them breaks a batch.
struct BatchVertex {
  Vec3 position;
  Vec2 uv;
  Vec4 multiply;
  Vec3 add;
  // The texel is first remapped to clamp(texel * gain + bias): (1, 0) for a picture, (0, 1) for a
  // solid fill, and a steep ramp for a distance field.
  float gain = 1;
  float bias = 0;
  float textureSlot = 0;
  Vec4 color;  // This and uv2 are for named shaders only.
  Vec2 uv2;
};

struct ProgramFeatures {
  static constexpr int kMaxTextures = 4;

  auto operator<=>(const ProgramFeatures&) const = default;

  int textures = 0;
  bool remap = false;
  bool add = false;
  bool cutOut = false;  // Drops pixels that are less than half opaque, for masks and depth.
};

class Program {
 public:
  // Logs the compiler's complaint and is not IsValid() when the source is wrong.
  Program(const std::string& shaderName, const ProgramFeatures& features);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  bool IsValid() const { return _name != 0; }
  void Use(const Viewpoint& view, const Material& material) const;

 private:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };

  void ListUniforms();

  unsigned _name = 0;
  int _worldToClip = -1;
  std::vector<Uniform> _uniforms;
};

class Programs {
 public:
  // An empty name is the default shader.
  const Program& Get(const std::string& shaderName, const ProgramFeatures& features);
  bool IsUsable(const std::string& shaderName) { return Get(shaderName, {.textures = 1}).IsValid(); }

 private:
  std::map<std::string, std::map<ProgramFeatures, Program>> _programs;
};
