// Paints the cameras: each its background, what it sees, then its effects.
//
// Most of a frame is the picture of the frame before, so a frame first works out, without drawing, what
// each camera on the screen would paint, and then paints again only the box round whatever differs. A
// camera whose picture is all blurred keeps its blurred picture while nothing in it changes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/gl/batcher.h"

class BloomEffect;
class Camera;
class Drawable;

// A camera, and what it sees in painting order.
struct CameraView {
  const Camera* camera = nullptr;
  std::vector<Drawable*> drawables;
};

class Compositor {
 public:
  void SetResolution(glm::ivec2 size);

  void ClearFrame();
  // The cameras of a frame, in order. With `screen` false, only those that draw into a target of their own.
  void PaintFrame(std::span<const CameraView> views, bool screen);
  // The next frame is painted whole.
  void Forget() { _layers.reset(); }
  // Paints the frame whole, as it would be painted in play with nothing kept from the frame before.
  void PaintWhole(std::span<const CameraView> views);
  // Paints one camera whole, outside a frame.
  void Paint(const Camera& camera, std::span<Drawable* const> drawables);
  // The part of the screen that the last frame painted.
  const PixelBox& Repainted() const { return _repainted; }
  void Present(const PixelBox& box);
  Bitmap ReadFrame();

  int TakeDrawCalls() { return _batcher.TakeDrawCalls(); }

 private:
  // What one camera left on the screen in the last frame painted.
  struct Layer {
    std::uint64_t look = 0;  // Its settings, point of view and effects.
    PixelBox box;
    std::vector<Mark> marks;
    bool spreads = false;      // Its effects move pixels about, so any change is a change to all of it.
    bool filtered = false;     // A filter may read any pixel below it.
    bool wholeBlur = false;    // Nothing of it is seen but its blurred picture.
    bool drawnAtHalf = false;  // And that is made from a picture drawn at half size.
    TexturePtr blurred;        // That picture, kept for as long as it is seen,
    TexturePtr half;           // and the one at half size that it was made from.
    // Where its picture at half size must be drawn again, in pixels of that picture.
    std::optional<PixelBox> halfChanged;
  };

  Layer Survey(const Camera& camera, std::span<Drawable* const> drawables);
  // Which part of the screen must be painted again, and which layers may show their kept blur.
  std::optional<PixelBox> Compare(std::span<const Camera* const> cameras, std::vector<Layer>& layers,
                                  std::vector<bool>& keepsBlur);
  // With `sharedHalf`, draws into that picture at half size, under the blur of a camera drawn later.
  void PaintCamera(const Camera& camera, std::span<Drawable* const> drawables, Layer* layer,
                   const Texture* sharedHalf = nullptr);
  Pass PassFor(const Camera& camera) const;
  void PaintBackground(const Camera& camera, const Pass& pass);
  void PaintDrawable(Drawable& drawable, PaintMode mode);

  void Bloom(const Pass& pass, const BloomEffect& bloom, std::span<Drawable* const> drawables);
  void Filter(const Pass& pass, const Material& material);
  // Reduces the pass's picture, or the half-size one that was drawn in its place, and lays it back blurred.
  void Blur(const Pass& pass, float factor, const Texture* drawnAtHalf, Layer* layer);

  // A picture of this size for a layer to keep: one that the frame before kept and no layer has taken since,
  // if there is one.
  TexturePtr KeptPicture(Vec2 size);
  // One of two spare targets at a fraction of the box's size.
  const Texture& Spare(const PixelBox& box, int divider, int which = 0);
  void Soften(const Texture& picture, const Texture& spare, float radius, float threshold = 0);
  void Stretch(const Texture& picture, const Texture& target, const PixelBox& box);
  void Cover(const Texture& target, const PixelBox& box, const Brush& brush, PaintMode mode);

  struct SparePicture {
    TexturePtr texture;
    int lastUsed = 0;  // A count of frames.
  };

  Batcher _batcher;
  TexturePtr _frame = Texture::RenderTarget(1, 1);
  // Those of effects that have gone, such as a closed dialog's blur, are let go after a while.
  std::map<std::pair<int, int>, SparePicture> _spares;
  int _frames = 0;

  // Of the frame last painted, one for each camera that drew on the screen; none when it is not known.
  std::optional<std::vector<Layer>> _layers;
  PixelBox _repainted;
};
