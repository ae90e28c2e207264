/*
 * Draws without a display and reads the result back. Capture steps a frame and keeps the
 * screenshot, At reads only that kept picture, and Save captures anew before it writes.
 */
#include "support/offscreen.h"

#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

Offscreen::Offscreen(int width, int height)
    : engine({.output = Output::Offscreen, .size = glm::ivec2(width, height)}) {}

Ref<Camera> Offscreen::AddPixelCamera() {
  const Ref<Camera> camera = SceneObject::Create("PixelCamera")->Add<Camera>();
  camera->orthographic = true;
  // Half the view's height in world units: a screen 1136 pixels high gives 568, so one unit covers
  // one pixel.
  camera->orthographicSize = Screen::Size().y / 2;
  camera->Object()->SetPosition({Screen::Size() / 2.0f, -100});
  return camera;
}

const Bitmap& Offscreen::Capture() {
  engine.Step();
  return _picture = Renderer::Screenshot();
}

// Rows of the bitmap count from the top, so y is turned over: in a picture 1136 high, y 0 reads
// row 1135.
Color Offscreen::At(int x, int y) const { return _picture.At(x, _picture.height - 1 - y); }

std::filesystem::path Offscreen::Save(std::string_view name) {
  const char* chosen = std::getenv("ORVIA_SCREENSHOTS");
  const std::filesystem::path folder = std::filesystem::absolute(chosen ? chosen : "screenshots");
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / fmt::format("{}.png", name);
  EXPECT_TRUE(Capture().SavePng(file)) << file;
  return file;
}

testing::Matcher<Color> Shows(Color expected, float tolerance) {
  const auto channel = [&](const char* name, float Color::* member) {
    return testing::Field(name, member, testing::FloatNear(expected.*member, tolerance));
  };
  return testing::AllOf(channel("r", &Color::r), channel("g", &Color::g), channel("b", &Color::b));
}

void PrintTo(const Color& color, std::ostream* stream) {
  *stream << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}
