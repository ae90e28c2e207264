// Shaders that content adds to the default one, and the values that all shaders share.
#pragma once

#include <string>

#include "platform/render/material.h"

// Pieces of GLSL ES 3.00 that the renderer builds into a program. Colours from textures, and the
// result, are premultiplied by alpha. Tint, group opacity, light, fog and additive blending are
// applied afterwards by the renderer.
struct ShaderSource {
  // Uniforms (float, vec2, vec3, vec4, sampler2D) and helper functions, seen by both stages. A uniform
  // takes the material's value of that name, else the global one, else zero.
  std::string declarations;
  // Statements that may change `vec3 position` (world), `vec4 color`, `vec2 uv` and `vec2 uv2`.
  // They can read `cameraPosition`, `cameraRight`, `cameraUp` and `cameraForward`.
  std::string vertex;
  // The body of a function that returns the pixel. It can read `color` (the vertex colour as
  // given), `uv`, `uv2`, `position`, `screenUv` and `vec4 Texel(vec2 uv)`, the picture being drawn.
  std::string fragment = "return Texel(uv) * vec4(color.rgb * color.a, color.a);";
};

namespace Shaders {

// A shader that is unknown or does not compile is logged once, and the default one stands in.
void Register(std::string name, ShaderSource source);
const ShaderSource* Find(const std::string& name);
// Whether the named shader's vertex statements may put a vertex somewhere else than it was given, so that
// where its triangles fall is known only once it has run. Reading `position` is not moving it.
bool MovesVertices(const std::string& name);

ShaderValues& Globals();

}  // namespace Shaders

// Registers at start-up: `const ShaderRegistration kSheen("Sheen", {.fragment = "..."});`
struct ShaderRegistration {
  ShaderRegistration(std::string name, ShaderSource source) {
    Shaders::Register(std::move(name), std::move(source));
  }
};
