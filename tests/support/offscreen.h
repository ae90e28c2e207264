// Real drawing for tests, with no display. Make one first, build a scene, step frames, then look.
#pragma once

#include <filesystem>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/window/engine.h"

class Offscreen {
 public:
  explicit Offscreen(int width = 640, int height = 1136);

  // An orthographic camera that shows one world unit as one pixel, the origin at the bottom left.
  Ref<Camera> AddPixelCamera();

  // Steps one frame, so that layout settles, and keeps a picture of it.
  const Bitmap& Capture();
  // A pixel of that picture, from the bottom left like every screen position.
  Color At(int x, int y) const;
  // Captures and writes NAME.png, in $ORVIA_SCREENSHOTS or else in screenshots/ below the working folder.
  std::filesystem::path Save(std::string_view name);

  Engine engine;

 private:
  Bitmap _picture;
};

// EXPECT_THAT(screen.At(10, 10), Shows(Color::Hex(0xE8B23A))). Alpha is not compared.
testing::Matcher<Color> Shows(Color expected, float tolerance = 0.02f);
void PrintTo(const Color& color, std::ostream* stream);
