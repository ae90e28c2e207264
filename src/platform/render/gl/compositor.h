// Paints one camera: its background, what it sees, then its effects.
#pragma once

#include <span>

#include "platform/render/bitmap.h"
#include "platform/render/gl/batcher.h"

class BloomEffect;
class Camera;
class Drawable;

class Compositor {
 public:
  void SetResolution(glm::ivec2 size);

  void ClearFrame();
  // The drawables are in painting order.
  void Paint(const Camera& camera, std::span<Drawable* const> drawables);
  void Present(const PixelBox& box);
  Bitmap ReadFrame();

  int TakeDrawCalls() { return _batcher.TakeDrawCalls(); }

 private:
  Pass PassFor(const Camera& camera) const;
  void PaintBackground(const Camera& camera, const Pass& pass);
  void PaintDrawable(Drawable& drawable, PaintMode mode);

  void Bloom(const Pass& pass, const BloomEffect& bloom, std::span<Drawable* const> drawables);
  void Filter(const Pass& pass, const Material& material);
  // Reduces the pass's picture, or the half-size one that was drawn in its place, and lays it back blurred.
  void Blur(const Pass& pass, float factor, bool drawnAtHalf);

  // One of two spare targets at a fraction of the box's size.
  const Texture& Spare(const PixelBox& box, int divider, int which = 0);
  void Soften(const Texture& picture, const Texture& spare, float radius, float threshold = 0);
  void Cover(const Texture& target, const PixelBox& box, const Brush& brush, PaintMode mode);

  Batcher _batcher;
  TexturePtr _frame = Texture::RenderTarget(1, 1);
  std::map<std::pair<int, int>, TexturePtr> _spares;
};
