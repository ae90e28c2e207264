/*
 * Checks that packed pixels come back the same whether unpacked whole or a few rows at a time, and
 * that damaged data makes both ways throw. Both tests pack the same small striped image.
 */
#include <gtest/gtest.h>

#include "platform/baked/pixels.h"

namespace {

// Seven rows, each of its own colour, so that a row out of place shows.
Baked::Pixels Stripes() {
  Baked::Pixels stripes(5, 7);
  for (int y = 0; y < stripes.height; ++y) {
    // The colour holds the row and the column: x = 2, y = 3 gives 0xFF000302.
    for (int x = 0; x < stripes.width; ++x)
      stripes.At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(y << 8 | x);
  }
  return stripes;
}

TEST(BakedPixels, UnpackInBandsFromTheTopAsTheyDoWhole) {
  const Baked::Pixels stripes = Stripes();
  const std::string packed = Baked::EncodePixels(stripes);
  EXPECT_EQ(Baked::DecodePixels(packed).values, stripes.values);

  Baked::PixelBands bands(packed);
  EXPECT_EQ(bands.Width(), 5);
  EXPECT_EQ(bands.Height(), 7);
  std::vector<std::uint32_t> joined;
  // Asking for three rows each time gives 3, 3 and then the 1 that is left, or 15, 15 and 5
  // values.
  for (const std::size_t rows : {3, 3, 1}) {
    const std::span band = bands.Next(3);
    EXPECT_EQ(band.size(), rows * 5);
    joined.insert(joined.end(), band.begin(), band.end());
  }
  EXPECT_EQ(joined, stripes.values);
  EXPECT_TRUE(bands.Next(3).empty());
}

TEST(BakedPixels, DamageIsFoundByTheLastBandAtLatest) {
  const std::string packed = Baked::EncodePixels(Stripes());
  const std::string header = packed.substr(0, 8);
  for (const std::string& damaged : {packed.substr(0, packed.size() - 3), packed + "more", header,
                                     std::string(header.size(), '\xFF') + packed.substr(header.size())}) {
    EXPECT_THROW(Baked::DecodePixels(damaged), std::runtime_error);
    // The bands are read to the end because damage near the tail may not show in the earlier ones.
    EXPECT_THROW(
        {
          Baked::PixelBands bands(damaged);
          while (bands.RowsLeft() > 0) bands.Next(2);
        },
        std::runtime_error);
  }
}

}  // namespace
