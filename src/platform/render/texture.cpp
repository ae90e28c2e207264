/*
 * Makes texture handles and keeps the pixels of those built at run time in ordinary memory, while
 * TextureStore looks after the video memory. Update changes only the copy held here; it then
 * records which rows are stale and takes a new version, by which others can tell that the picture
 * has changed.
 */
#include "platform/render/texture.h"

#include "platform/render/bitmap.h"
#include "platform/render/gl/texture_store.h"

// Sizes below 1 become 1, so Size can be divided by.
Texture::Texture(Kind kind, int width, int height, TextureOptions options)
    : _kind(kind),
      _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _options(options),
      _version(TextureStore::NewVersion()) {}

Texture::~Texture() { TextureStore::Release(*this); }

TexturePtr Texture::FromFile(std::filesystem::path file, int width, int height, TextureOptions options) {
  auto texture = std::make_shared<Texture>(Kind::File, width, height, options);
  texture->_file = std::move(file);
  return texture;
}

TexturePtr Texture::FromBitmap(const Bitmap& bitmap, TextureOptions options) {
  auto texture = std::make_shared<Texture>(Kind::Colour, bitmap.width, bitmap.height, options);
  // An empty bitmap becomes one pixel, matching the 1 x 1 size that the constructor gives it.
  texture->_pixels = bitmap.bytes.empty() ? Bitmap(1, 1).bytes : bitmap.bytes;
  return texture;
}

TexturePtr Texture::SingleChannel(int width, int height) {
  auto texture = std::make_shared<Texture>(Kind::SingleChannel, width, height, TextureOptions{});
  // Uses the clamped size, not the arguments, so that the buffer agrees with Width and Height.
  texture->_pixels.resize(static_cast<std::size_t>(texture->_width) * texture->_height);
  return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
  return std::make_shared<Texture>(Kind::RenderTarget, width, height, TextureOptions{});
}

void Texture::ReleaseUnused() { TextureStore::ReleaseUnused(); }

void Texture::ReleaseUnheld() { TextureStore::ReleaseUnheld(); }

void Texture::ReleaseUnheldUnseen() { TextureStore::ReleaseUnheldUnseen(); }

std::size_t Texture::ResidentBytes() { return TextureStore::ResidentBytes(); }

std::vector<std::filesystem::path> Texture::ResidentPages() { return TextureStore::ResidentPages(); }

void Texture::ReadAhead() const { TextureStore::ReadAhead(*this); }

Rect Texture::UvOf(int x, int y, int width, int height) const {
  // Turns rows counted from the top into v counted from the bottom. In a 100 x 100 texture, the
  // block at (10, 20) of 30 x 40 starts at v (100 - 20 - 40) / 100 = 0.4 and ends at 0.8.
  return Rect::FromSize(Vec2(x, _height - y - height) / Size(), Vec2(width, height) / Size());
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
  const bool inside =
      x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= _width && y + height <= _height;
  // Pages and render targets are made without pixels here, so they throw as well. The check comes
  // before any copying, so a refused block changes nothing.
  if (_pixels.empty() || !inside || pixels.size() < rowBytes * height) {
    throw std::out_of_range("The block of pixels does not fit the texture");
  }

  for (int row = 0; row < height; ++row) {
    const std::size_t start = (static_cast<std::size_t>(y + row) * _width + x) * BytesPerPixel();
    std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes), _pixels.data() + start);
  }
  // One range covers all the changes: rows 2 to 5 and then 8 to 10 give [2, 10), with the
  // untouched rows between included. When nothing is stale, the old begin means nothing and is
  // replaced.
  _staleBegin = _staleBegin < _staleEnd ? std::min(_staleBegin, y) : y;
  _staleEnd = std::max(_staleEnd, y + height);
  _version = TextureStore::NewVersion();
}
