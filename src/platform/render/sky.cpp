/*
 * Paints the sky as a coloured dome centred on the camera. The mesh is built once, on the first
 * Draw, and carries only gradient heights and cloud cover; the shader uses these to look up and
 * blend the material's two gradients, then lays the cloud over the clear colour. A change of time
 * of day therefore needs new material values or textures, but no new mesh.
 */
#include "platform/render/sky.h"

#include "platform/math/scalars.h"
#include "platform/render/bitmap.h"
#include "platform/render/painter.h"
#include "platform/render/shaders.h"

namespace Sky {
namespace {

constexpr int kGradientWidth = 16;
constexpr int kGradientHeight = 8;
using Math::kPi;

// All the work is done at the dome's vertices; uv is (height in the sky, cloud cover).
const ShaderRegistration kShader("Sky", {.declarations = R"(
  uniform sampler2D _SkySource, _SkyDest;
  uniform float _SkyBlendFactor, _SkyNightFactor;
  vec4 Blended(vec2 at) { return mix(texture(_SkySource, at), texture(_SkyDest, at), _SkyBlendFactor); })",
                                         .vertex = R"(
  vec4 cloud = Blended(vec2(uv.x, 0.25)) * uv.y * (1.0 - 0.7 * _SkyNightFactor);
  vec3 clear = Blended(vec2(uv.x, 0.75)).rgb * (1.0 - 0.35 * _SkyNightFactor * uv.x);
  color = vec4(cloud.rgb + clear * (1.0 - cloud.a), 1.0);)",
                                         .fragment = "return color;"});

// Long, level streaks. Whole numbers of waves go round the sky, so there is no seam.
float CloudCover(float bearing, float height) {
  // The bearing is multiplied by 5, 7 and 13 only; a fraction there would leave a visible seam
  // where the circle closes.
  const float streaks = std::sin(height * 23 + 1.3f * std::sin(bearing * 5)) +
                        std::sin(bearing * 7 + height * 9) + 0.5f * std::sin(bearing * 13 - height * 31);
  // The second factor clears the clouds at the horizon and lets them reach full strength at height
  // 0.15, about 7 degrees up.
  return glm::smoothstep(0.3f, 1.6f, streaks) * glm::smoothstep(0.0f, 0.15f, height);
}

Mesh BuildDome() {
  constexpr int kBearings = 144;
  constexpr int kRings = 32;
  // The gradient is spent well below the zenith, where a portrait screen can see it.
  constexpr float kTopOfGradient = kPi / 4;

  Mesh dome;
  const auto addRing = [&dome](float elevation) {
    const float height = std::clamp(elevation / kTopOfGradient, 0.0f, 1.0f);
    // Step 144 repeats the place of step 0, so a ring has 145 vertices for 144 cells.
    for (int step = 0; step <= kBearings; ++step) {
      const float bearing = 2 * kPi * step / kBearings;
      const Vec3 level(std::sin(bearing), 0, std::cos(bearing));
      dome.AddVertex({.position = level * std::cos(elevation) + Vec3(0, std::sin(elevation), 0),
                      .uv = {height, elevation < kTopOfGradient ? CloudCover(bearing, height) : 0}});
    }
  };
  // The rings must be added from bottom to top, as JoinGrid links neighbours in the order added.
  // Nadir, 33 gradient rings and zenith make 35 rings, hence 34 bands. Below the horizon the
  // height is clamped to 0, and from 45 degrees up to 1, both without cloud.
  addRing(-kPi / 2);
  for (int ring = 0; ring <= kRings; ++ring) addRing(kTopOfGradient * ring / kRings);
  addRing(kPi / 2);
  dome.JoinGrid(kBearings, kRings + 2);
  return dome;
}

}  // namespace

TexturePtr GradientTexture(const Gradient& sky, const Gradient& clouds) {
  Bitmap bitmap(kGradientWidth, kGradientHeight);
  for (int y = 0; y < kGradientHeight; ++y) {
    // Rows 0 to 3 form the upper half, which the shader reads at v 0.75; the clouds below are read
    // at 0.25. Both lie mid-half, away from the border between the two.
    const Gradient& gradient = y < kGradientHeight / 2 ? sky : clouds;
    for (int x = 0; x < kGradientWidth; ++x) {
      bitmap.Set(x, y, gradient.Evaluate(static_cast<float>(x) / kGradientWidth));
    }
  }
  return Texture::FromBitmap(bitmap);
}

Material MakeMaterial(const TexturePtr& gradient) {
  Material material("Sky");
  material.SetTexture("_SkySource", gradient);
  // With the same gradient in both slots, the blend factor has no effect until one of them is
  // replaced.
  material.SetTexture("_SkyDest", gradient);
  return material;
}

void Draw(Painter& painter, const Material& material, float radius) {
  static const Mesh dome = BuildDome();
  Mat4 toWorld(radius);
  // Replacing the whole last column also sets w back to 1, which Mat4(radius) had scaled along
  // with the axes.
  toWorld[3] = Vec4(painter.View().position, 1);
  painter.Draw(dome, toWorld, {.material = &material});
}

}  // namespace Sky
