// A picture to draw with. A texture is only a handle with a size until it is first drawn, so
// making one is cheap and needs no graphics device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/vectors.h"

struct Bitmap;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
  bool repeat = false;         // Tiles outside 0..1, where it would otherwise stretch its edge.
  bool mipmaps = false;        // For pictures that are also seen at less than half their size.
  bool premultiplied = false;  // The source's colours are already multiplied by its alpha.
};

// Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right. Pixel
// positions count from the top left, as in the image file.
class Texture : public std::enable_shared_from_this<Texture> {
  enum class Kind { File, Colour, SingleChannel, RenderTarget };

 public:
  // A baked page of the given size. A file that cannot be read is logged and draws nothing. Whoever
  // makes a page keeps one reference to it for good; the others belong to what may draw it.
  static TexturePtr FromFile(std::filesystem::path file, int width, int height, TextureOptions options = {});
  static TexturePtr FromBitmap(const Bitmap& bitmap, TextureOptions options = {});
  // One byte a pixel, all zero at first, drawn as white of that opacity: a glyph atlas.
  static TexturePtr SingleChannel(int width, int height);
  // Something for a camera to draw into (Camera::target). It remembers depth as well as colour.
  static TexturePtr RenderTarget(int width, int height);

  // Frees the video memory of every picture not drawn since the previous call; one that is drawn
  // again simply reloads. The engine calls this after each change of scene, and every eight seconds.
  static void ReleaseUnused();
  // Frees the video memory of every baked page that nothing but its maker holds any longer, so
  // that nothing alive can draw it. The engine calls this once a scene is gone and the next built.
  static void ReleaseUnheld();
  // Frees the video memory of every baked page that nothing but its maker holds and that has not been
  // drawn since the previous call, such as the pages of a window that has closed. The engine calls this
  // every second.
  static void ReleaseUnheldUnseen();
  // Bytes of video memory that textures hold now, smaller levels included.
  static std::size_t ResidentBytes();
  // The files of the baked pages in video memory now.
  static std::vector<std::filesystem::path> ResidentPages();

  // Starts reading and unpacking a baked page on a thread of its own, so that its first draw needs only the
  // upload: for the pages of the first screen, while the window opens. Does nothing for any other texture.
  // A page read ahead and not drawn by the next ReleaseUnused is dropped. Main thread only; needs no
  // graphics device.
  void ReadAhead() const;

  // Only the functions above can name a Kind.
  Texture(Kind kind, int width, int height, TextureOptions options);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return Vec2(_width, _height); }
  // Empty unless it is a baked page.
  const std::filesystem::path& File() const { return _file; }
  // The texture coordinates of a block of pixels.
  Rect UvOf(int x, int y, int width, int height) const;

  // Replaces a block of a FromBitmap or SingleChannel texture: tightly packed rows, top row first,
  // in the texture's own bytes a pixel. Throws when the block does not fit.
  void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

  // Tells what its pixels are: it changes whenever they may have, and no two textures ever share one.
  std::uint64_t Version() const { return _version; }

 private:
  friend class TextureStore;

  int BytesPerPixel() const { return _kind == Kind::SingleChannel ? 1 : 4; }

  Kind _kind;
  int _width;
  int _height;
  TextureOptions _options;
  std::filesystem::path _file;
  std::vector<std::uint8_t> _pixels;

  // Its copy in video memory, which TextureStore keeps.
  mutable unsigned _name = 0;
  mutable unsigned _framebuffer = 0;
  mutable unsigned _depthBuffer = 0;
  mutable std::size_t _residentBytes = 0;
  mutable bool _drawnLately = false;
  mutable bool _drawnThisSecond = false;
  // Rows changed since the last upload: [begin, end).
  mutable int _staleBegin = 0;
  mutable int _staleEnd = 0;
  mutable std::uint64_t _version;
};
