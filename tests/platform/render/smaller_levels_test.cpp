// The smaller levels that pages get as they unpack must be the driver's own, to the byte: a page drawn
// small looks the same whichever made them, and the kept parts of the screen stay true.

#include "platform/render/gl/smaller_levels.h"

#include <GLES3/gl3.h>

#include "support/offscreen.h"

namespace {

using Level = std::vector<std::uint8_t>;

std::vector<std::uint8_t> Noise(int width, int height, std::uint32_t seed) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
  for (std::uint8_t& byte : bytes) {
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(seed >> 24);
  }
  return bytes;
}

// What the driver makes of the same picture, level by level, read back through a framebuffer.
std::vector<Level> DriversLevels(const std::vector<std::uint8_t>& rows, int width, int height,
                                 int lastLevel) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, lastLevel + 1, GL_RGBA8, width, height);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glGenerateMipmap(GL_TEXTURE_2D);

  GLint drawing = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<Level> levels;
  for (int level = 1; level <= lastLevel; ++level) {
    const int levelWidth = std::max(width >> level, 1);
    const int levelHeight = std::max(height >> level, 1);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    Level& pixels = levels.emplace_back(static_cast<std::size_t>(levelWidth) * levelHeight * 4);
    glReadPixels(0, 0, levelWidth, levelHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
  return levels;
}

// Ours, from the rows in the texture's order, in bands of the given height as a page arrives.
std::vector<Level> OurLevels(const std::vector<std::uint8_t>& rows, int width, int height, int lastLevel,
                             int rowsABand) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  SmallerLevels levels(width, height, lastLevel);
  for (int bottom = 0; bottom < height; bottom += rowsABand) {
    const int count = std::min(rowsABand, height - bottom);
    levels.Add(std::span(rows).subspan(bottom * rowBytes, count * rowBytes), bottom);
  }
  return levels.Levels();
}

// How many bytes of a level differ, and by how much at most.
struct Difference {
  std::size_t bytes = 0;
  int most = 0;
};

Difference Compare(const Level& ours, const Level& drivers) {
  Difference difference;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    const int apart = std::abs(ours[i] - drivers[i]);
    difference.bytes += apart != 0;
    difference.most = std::max(difference.most, apart);
  }
  return difference;
}

}  // namespace

TEST(SmallerLevels, AreTheDriversOwnWhereverASideHalvesEvenly) {
  Offscreen screen(64, 64);
  struct Case {
    int width, height, lastLevel, rowsABand;
    bool claimed;  // Whether they say so themselves: the last level of the first is made from a 2 x 1.
  };
  // Down to 1 x 1; bands of a page's height; and the sides of pages that the start screen draws.
  for (const auto& [width, height, lastLevel, rowsABand, claimed] :
       {Case{64, 32, 6, 64, false}, Case{96, 64, 3, 64, true}, Case{1080, 1440, 3, 64, true},
        Case{1152, 400, 3, 64, true}, Case{128, 128, 7, 6, true}}) {
    EXPECT_EQ(SmallerLevels(width, height, lastLevel).AsTheDriverMakesThem(), claimed)
        << width << " x " << height;
    const std::vector<std::uint8_t> rows = Noise(width, height, static_cast<std::uint32_t>(width * height));
    const std::vector<Level> drivers = DriversLevels(rows, width, height, lastLevel);
    const std::vector<Level> ours = OurLevels(rows, width, height, lastLevel, rowsABand);
    ASSERT_EQ(ours.size(), drivers.size());
    for (std::size_t level = 0; level < ours.size(); ++level) {
      EXPECT_EQ(Compare(ours[level], drivers[level]).bytes, 0u)
          << width << " x " << height << ", level " << level + 1;
    }
  }
}

// Where a level's side is odd, they do not claim to be the driver's: it blends two texels where it works out
// that each falls, and now and then rounds that a 256th of a texel apart from us.
TEST(SmallerLevels, AreWithinOneOfTheDriversWhereASideIsOdd) {
  Offscreen screen(64, 64);
  for (const auto& [width, height] : {std::pair{100, 72}, std::pair{1260, 1224}, std::pair{1148, 460}}) {
    EXPECT_FALSE(SmallerLevels(width, height, 3).AsTheDriverMakesThem()) << width << " x " << height;
    const std::vector<std::uint8_t> rows = Noise(width, height, 7);
    const std::vector<Level> drivers = DriversLevels(rows, width, height, 3);
    const std::vector<Level> ours = OurLevels(rows, width, height, 3, 64);
    for (std::size_t level = 0; level < ours.size(); ++level) {
      const Difference difference = Compare(ours[level], drivers[level]);
      EXPECT_LE(difference.most, 1) << width << " x " << height << ", level " << level + 1;
      EXPECT_LE(difference.bytes * 1000, ours[level].size())
          << width << " x " << height << ", level " << level + 1;
    }
  }
}
