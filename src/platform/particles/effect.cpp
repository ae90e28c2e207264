/*
 * Decides whether cameras or a canvas draw an effect, passes a canvas's painting on to the live
 * effects of its object, and builds the default glow sprite once.
 */
#include "platform/particles/effect.h"

#include "platform/particles/canvas_effect.h"
#include "platform/render/bitmap.h"
#include "platform/scene/scene_object.h"

namespace {

Sprite MakeSoftGlow() {
  constexpr int kSize = 64;
  Bitmap bitmap(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Pixel 0 maps to -1 and pixel 63 to 1, so the rim lies at distance 1; the corners, at about
      // 1.41, are clamped to fully clear.
      const float outwards = glm::length(Vec2(x, y) / (kSize - 1.0f) * 2.0f - 1.0f);
      bitmap.Set(x, y, Color::Grey(1, std::pow(1 - glm::smoothstep(0.0f, 1.0f, outwards), 1.5f)));
    }
  }
  return {.texture = Texture::FromBitmap(bitmap, {.mipmaps = true}), .size = Vec2(kSize)};
}

}  // namespace

bool Effect::IsSeenBy(const Camera& camera) const {
  return Drawable::IsSeenBy(camera) && !Object()->Get<CanvasEffect>();
}

void CanvasEffect::Paint(Painter& painter, const Mat4&, Brush brush) {
  brush.tint = brush.tint * color;
  for (const Ref<Effect>& effect : Object()->GetAll<Effect>()) {
    if (effect->IsLive()) effect->Paint(painter, brush);
  }
}

const Sprite& SoftGlow() {
  static const Sprite glow = MakeSoftGlow();
  return glow;
}
