// Keeps the textures' copies in video memory. Everything but ReadAhead and Release needs a current GL
// context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

class Texture;
struct MadeLevels;
struct UnpackedPage;

class TextureStore {
 public:
  // What loading has cost since the renderer started, for telling why a frame was slow.
  struct Tally {
    int pagesLoaded = 0;
    double loadingSeconds = 0;  // On the thread that drew them, the upload included.
    int targetsMade = 0;
  };
  static const Tally& Totals();

  // Binds to a texture unit, loading or refreshing the pixels first if need be.
  static void Bind(const Texture& texture, int unit);
  // The framebuffer of a render target. Throws for any other texture.
  static unsigned FramebufferOf(const Texture& target);

  // Says that a render target's pixels are about to change (Texture::Version).
  static void WillDrawInto(const Texture& target);
  static std::uint64_t NewVersion();
  // Called as each painted frame begins.
  static void BeginPainting();

  // Starts unpacking a baked page on a thread of its own, so that loading it needs only the upload.
  static void ReadAhead(const Texture& texture);

  static void Release(const Texture& texture);
  static void ReleaseUnused();
  static void ReleaseUnheld();
  static void ReleaseUnheldUnseen();
  static void ReleaseAll();
  static std::size_t ResidentBytes();
  static std::vector<std::filesystem::path> ResidentPages();

 private:
  static bool IsUnheldPage(const Texture& texture);
  static void Load(const Texture& texture);
  static void Generate(const Texture& texture);
  static void LoadFile(const Texture& texture);
  static void LoadBands(const Texture& texture);
  static void LoadUnpacked(const Texture& texture, UnpackedPage page);
  static void FinishLevels(const Texture& texture, const MadeLevels& levels, int width, int height);
  static void UploadStaleRows(const Texture& texture);
  static void AttachFramebuffer(const Texture& target);
};
