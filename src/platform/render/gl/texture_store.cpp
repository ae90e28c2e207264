#include "platform/render/gl/texture_store.h"

#include <array>
#include <chrono>
#include <future>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "platform/baked/pixels.h"
#include "platform/base/log.h"
#include "platform/device/files.h"
#include "platform/render/gl/smaller_levels.h"
#include "platform/render/texture.h"

// The smaller levels of a page made on the processor, from level 1 down; none leaves them to the driver.
struct MadeLevels {
  std::vector<std::vector<std::uint8_t>> pixels;
  bool asTheDriverMakesThem = true;
};

// A page unpacked on a thread of its own: its rows in the texture's order, and its smaller levels where
// they can be made here.
struct UnpackedPage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rows;
  MadeLevels levels;
  std::string error;  // Why it could not be read; then it has no rows.
};

namespace {

// Smaller levels than this would mix an atlas's pictures across their padding.
constexpr int kLastAtlasMipLevel = 3;

std::vector<const Texture*> resident;
TextureStore::Tally totals;

// The first frame's pages have their smaller levels made here, for the driver's own level-making first
// compiles a shader. Where every level halves evenly they are the driver's to the byte; the others are made
// again by the driver as a frame begins, once it has made levels of its own and so has its shader, so that
// from then on every page is as the driver would make it.
int paintingsBegun = 0;
bool IsFirstFrame() { return paintingsBegun < 2; }
bool driverHasMadeLevels = false;
std::vector<const Texture*> leveledHere;

// Pages being unpacked on threads of their own, by texture. Letting one go waits for its thread, and the
// renderer's end lets them all go.
std::unordered_map<const Texture*, std::future<UnpackedPage>> readingAhead;

void Premultiply(std::span<std::uint8_t> pixels) {
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const unsigned alpha = pixels[i + 3];
    for (std::size_t channel = i; channel < i + 3; ++channel) {
      pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
    }
  }
}

// Turns rows given top first into the order of a texture, whose own rows count from the bottom.
void FlipRows(std::span<std::uint8_t> pixels, std::size_t rowBytes) {
  const std::size_t count = pixels.size() / rowBytes;
  for (std::size_t top = 0; top < count / 2; ++top) {
    const auto row = pixels.subspan(top * rowBytes, rowBytes);
    std::ranges::swap_ranges(row, pixels.subspan((count - 1 - top) * rowBytes, rowBytes));
  }
}

constexpr int kBytesPerPixel = 4;

// Unpacks a page a band of rows at a time, from the top, and hands each band to `take` in the texture's
// order, premultiplied, with the row (from the bottom) where it begins.
void EachBand(Baked::PixelBands& bands, const TextureOptions& options, auto take) {
  constexpr int kRowsABand = 64;
  while (bands.RowsLeft() > 0) {
    const int bottom = bands.RowsLeft() - std::min(bands.RowsLeft(), kRowsABand);
    const std::span band = bands.Next(kRowsABand);
    const std::span bytes(reinterpret_cast<std::uint8_t*>(band.data()), band.size_bytes());
    FlipRows(bytes, static_cast<std::size_t>(bands.Width()) * kBytesPerPixel);
    if (!options.premultiplied) Premultiply(bytes);
    take(bytes, bottom);
  }
}

// Sends rows, in the texture's order, to the bound texture; the smaller levels follow with MakeMipmaps.
void UploadRows(std::span<const std::uint8_t> rows, int bottom, int width, int bytesPerPixel) {
  const std::size_t count = rows.size() / (static_cast<std::size_t>(width) * bytesPerPixel);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, width, static_cast<GLsizei>(count),
                  bytesPerPixel == 4 ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, rows.data());
}

void MakeMipmaps(const TextureOptions& options) {
  if (!options.mipmaps) return;
  glGenerateMipmap(GL_TEXTURE_2D);
  driverHasMadeLevels = true;
}

int LastLevel(int width, int height, const TextureOptions& options) {
  if (!options.mipmaps) return 0;
  const int last = std::bit_width(static_cast<unsigned>(std::max(width, height))) - 1;
  return options.repeat ? last : std::min(last, kLastAtlasMipLevel);
}

void UploadLevels(const MadeLevels& levels, int width, int height) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 1; const std::vector<std::uint8_t>& pixels : levels.pixels) {
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

std::optional<SmallerLevels> LevelsToMake(int width, int height, const TextureOptions& options) {
  const int lastLevel = LastLevel(width, height, options);
  if (lastLevel == 0 || !SmallerLevels::Fit(width, height)) return std::nullopt;
  return SmallerLevels(width, height, lastLevel);
}

MadeLevels Finished(const std::optional<SmallerLevels>& levels) {
  if (!levels) return {};
  return {.pixels = levels->Levels(), .asTheDriverMakesThem = levels->AsTheDriverMakesThem()};
}

// Runs on a thread of its own, and so touches nothing that the main thread changes.
UnpackedPage Unpack(const std::filesystem::path& file, const TextureOptions& options) {
  UnpackedPage page;
  try {
    const std::string packed = Files::Read(file).value_or("");
    Baked::PixelBands bands(packed);
    page.width = bands.Width();
    page.height = bands.Height();
    const std::size_t rowBytes = static_cast<std::size_t>(page.width) * kBytesPerPixel;
    page.rows.resize(rowBytes * page.height);
    std::optional<SmallerLevels> levels = LevelsToMake(page.width, page.height, options);
    EachBand(bands, options, [&](std::span<const std::uint8_t> bytes, int bottom) {
      std::ranges::copy(bytes, page.rows.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
      if (levels) levels->Add(bytes, bottom);
    });
    page.levels = Finished(levels);
  } catch (const std::runtime_error& error) {
    page = {.error = error.what()};
  }
  return page;
}

// Returns the bytes that all its levels take.
std::size_t Allocate(GLenum format, int width, int height, const TextureOptions& options) {
  const int lastLevel = LastLevel(width, height, options);
  glTexStorage2D(GL_TEXTURE_2D, lastLevel + 1, format, width, height);
  const std::size_t bytesPerPixel = format == GL_R8 ? 1 : 4;
  std::size_t bytes = 0;
  for (int level = 0; level <= lastLevel; ++level) {
    bytes +=
        static_cast<std::size_t>(std::max(width >> level, 1)) * std::max(height >> level, 1) * bytesPerPixel;
  }

  // Blending two mip levels would double the cost of every pixel on a software driver.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (format == GL_R8) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  return bytes;
}

}  // namespace

void TextureStore::Bind(const Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (texture._name == 0) Load(texture);
  glBindTexture(GL_TEXTURE_2D, texture._name);
  if (texture._staleBegin < texture._staleEnd) UploadStaleRows(texture);
  texture._drawnLately = true;
  texture._drawnThisSecond = true;
}

unsigned TextureStore::FramebufferOf(const Texture& target) {
  if (target._kind != Texture::Kind::RenderTarget)
    throw std::logic_error("This texture is not a render target");
  if (target._name == 0) Load(target);
  return target._framebuffer;
}

void TextureStore::WillDrawInto(const Texture& target) { target._version = NewVersion(); }

std::uint64_t TextureStore::NewVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

void TextureStore::Load(const Texture& texture) {
  Generate(texture);
  if (texture._kind == Texture::Kind::File) {
    const auto began = std::chrono::steady_clock::now();
    LoadFile(texture);
    ++totals.pagesLoaded;
    totals.loadingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return;
  }
  texture._residentBytes = Allocate(texture.BytesPerPixel() == 1 ? GL_R8 : GL_RGBA8, texture._width,
                                    texture._height, texture._options);
  if (texture._kind == Texture::Kind::RenderTarget) {
    ++totals.targetsMade;
    WillDrawInto(texture);
    return AttachFramebuffer(texture);
  }
  texture._staleBegin = 0;
  texture._staleEnd = texture._height;
}

void TextureStore::Generate(const Texture& texture) {
  glGenTextures(1, &texture._name);
  glBindTexture(GL_TEXTURE_2D, texture._name);
  resident.push_back(&texture);
}

void TextureStore::ReadAhead(const Texture& texture) {
  if (texture._kind != Texture::Kind::File || texture._name != 0 || readingAhead.contains(&texture)) return;
  readingAhead.emplace(&texture, std::async(std::launch::async, Unpack, texture._file, texture._options));
}

void TextureStore::LoadFile(const Texture& texture) {
  try {
    if (auto ahead = readingAhead.extract(&texture)) {
      LoadUnpacked(texture, ahead.mapped().get());
    } else {
      LoadBands(texture);
    }
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot read the picture {}: {}", texture._file.string(), error.what());
    // Whatever arrived is dropped for one clear pixel, as if the page had never been read.
    Release(texture);
    Generate(texture);
    texture._residentBytes = Allocate(GL_RGBA8, 1, 1, texture._options);
    constexpr std::array<std::uint8_t, 4> kClear{};
    UploadRows(kClear, 0, 1, 4);
    MakeMipmaps(texture._options);
  }
}

// A page can take 16 MiB: unpacked a band at a time, it is never in memory twice, even for a moment.
void TextureStore::LoadBands(const Texture& texture) {
  const std::string packed = Files::Read(texture._file).value_or("");
  Baked::PixelBands bands(packed);
  const int width = bands.Width();
  const int height = bands.Height();
  texture._residentBytes = Allocate(GL_RGBA8, width, height, texture._options);
  std::optional<SmallerLevels> levels;
  if (IsFirstFrame()) levels = LevelsToMake(width, height, texture._options);
  EachBand(bands, texture._options, [&](std::span<const std::uint8_t> bytes, int bottom) {
    UploadRows(bytes, bottom, width, kBytesPerPixel);
    if (levels) levels->Add(bytes, bottom);
  });
  FinishLevels(texture, Finished(levels), width, height);
}

// Whole beside its texture for a moment, which the few pages of a first screen can afford.
void TextureStore::LoadUnpacked(const Texture& texture, UnpackedPage page) {
  if (!page.error.empty()) throw std::runtime_error(page.error);
  texture._residentBytes = Allocate(GL_RGBA8, page.width, page.height, texture._options);
  UploadRows(page.rows, 0, page.width, kBytesPerPixel);
  FinishLevels(texture, page.levels, page.width, page.height);
}

void TextureStore::FinishLevels(const Texture& texture, const MadeLevels& levels, int width, int height) {
  if (levels.pixels.empty()) return MakeMipmaps(texture._options);
  UploadLevels(levels, width, height);
  if (!levels.asTheDriverMakesThem) leveledHere.push_back(&texture);
}

void TextureStore::BeginPainting() {
  if (IsFirstFrame()) ++paintingsBegun;
  if (!driverHasMadeLevels || leveledHere.empty()) return;
  GLint active = 0;
  GLint bound = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  for (const Texture* texture : std::exchange(leveledHere, {})) {
    glBindTexture(GL_TEXTURE_2D, texture->_name);
    MakeMipmaps(texture->_options);
    // What was kept from the frame before was painted from the levels made here.
    texture->_version = NewVersion();
  }
  glActiveTexture(static_cast<GLenum>(active));
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

void TextureStore::UploadStaleRows(const Texture& texture) {
  const int begin = std::exchange(texture._staleBegin, 0);
  const int end = std::exchange(texture._staleEnd, 0);
  const std::size_t rowBytes = static_cast<std::size_t>(texture._width) * texture.BytesPerPixel();
  const auto stale = std::span(texture._pixels).subspan(begin * rowBytes, (end - begin) * rowBytes);
  std::vector<std::uint8_t> rows(stale.begin(), stale.end());
  FlipRows(rows, rowBytes);
  if (texture.BytesPerPixel() == 4 && !texture._options.premultiplied) Premultiply(rows);
  UploadRows(rows, texture._height - end, texture._width, texture.BytesPerPixel());
  MakeMipmaps(texture._options);
}

void TextureStore::AttachFramebuffer(const Texture& target) {
  glGenRenderbuffers(1, &target._depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, target._depthBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target._width, target._height);
  target._residentBytes += static_cast<std::size_t>(target._width) * target._height * 4;

  // A target may first be needed as a picture, in the middle of drawing into another.
  GLint drawing = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  const bool clipping = glIsEnabled(GL_SCISSOR_TEST);

  glGenFramebuffers(1, &target._framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target._framebuffer);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target._name, 0);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            target._depthBuffer);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  if (clipping) glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
}

void TextureStore::Release(const Texture& texture) {
  readingAhead.erase(&texture);
  if (texture._name == 0) return;
  glDeleteTextures(1, &texture._name);
  glDeleteFramebuffers(1, &texture._framebuffer);
  glDeleteRenderbuffers(1, &texture._depthBuffer);
  texture._name = texture._framebuffer = texture._depthBuffer = 0;
  texture._residentBytes = 0;
  std::erase(resident, &texture);
  std::erase(leveledHere, &texture);
}

void TextureStore::ReleaseUnused() {
  // A page read ahead for a screen that has gone without drawing it is not wanted after all.
  readingAhead.clear();
  for (const Texture* texture : std::vector(resident)) {
    // What a render target holds cannot be loaded again.
    const bool reloadable = texture->_kind != Texture::Kind::RenderTarget;
    if (!std::exchange(texture->_drawnLately, false) && reloadable) Release(*texture);
  }
}

// Nothing alive can draw it: whoever made it keeps one reference to it for good.
bool TextureStore::IsUnheldPage(const Texture& texture) {
  return texture._kind == Texture::Kind::File && texture.weak_from_this().use_count() <= 1;
}

void TextureStore::ReleaseUnheld() {
  for (const Texture* texture : std::vector(resident)) {
    if (IsUnheldPage(*texture)) Release(*texture);
  }
}

void TextureStore::ReleaseUnheldUnseen() {
  for (const Texture* texture : std::vector(resident)) {
    const bool seen = std::exchange(texture->_drawnThisSecond, false);
    if (!seen && IsUnheldPage(*texture)) Release(*texture);
  }
}

void TextureStore::ReleaseAll() {
  readingAhead.clear();
  while (!resident.empty()) Release(*resident.back());
}

const TextureStore::Tally& TextureStore::Totals() { return totals; }

std::size_t TextureStore::ResidentBytes() {
  std::size_t total = 0;
  for (const Texture* texture : resident) total += texture->_residentBytes;
  return total;
}

std::vector<std::filesystem::path> TextureStore::ResidentPages() {
  std::vector<std::filesystem::path> pages;
  for (const Texture* texture : resident) {
    if (texture->_kind == Texture::Kind::File) pages.push_back(texture->_file);
  }
  return pages;
}
