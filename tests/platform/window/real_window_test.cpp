// The real window on a virtual display, worked by a real pointer and keyboard.

#include <thread>

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/text_entry.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/button.h"
#include "platform/window/engine.h"

// On a desktop SDL talks to the message bus, whose library loses a buffer of its own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

namespace {

constexpr const char* kOnVirtualDisplay = "ORVIA_ON_VIRTUAL_DISPLAY";
constexpr double kPatienceSeconds = 30;

int RunThisTestOnAVirtualDisplay() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string command = fmt::format(
      "{}=1 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null xvfb-run -a '{}' --gtest_filter={}.{}", kOnVirtualDisplay,
      std::filesystem::read_symlink("/proc/self/exe").string(), test.test_suite_name(), test.name());
  return std::system(command.c_str());
}

TEST(RealWindow, TakesAClickThroughItsLetterboxThenTypingAndTheBackKey) {
  if (!std::getenv(kOnVirtualDisplay)) {
    EXPECT_EQ(RunThisTestOnAVirtualDisplay(), 0);
    return;
  }

  Engine engine({.size = glm::ivec2(320, 480), .title = "Real window"});
  const Node canvas = SceneObject::Create("Canvas");
  canvas->Add<Canvas>(CanvasSpace::Overlay);
  const Node corner = canvas->AddChild("Corner");
  corner->Place(Anchor::TopLeft, {50, -50}, {100, 100});
  int clicks = 0;
  corner->Add<Button>()->clicked += [&] { ++clicks; };
  const TextEntry name;
  Frame::On(Frame::Phase::End) += [] {
    if (Input::WentDown(Key::Back)) Frame::RequestQuit(0);
    if (Time::Real() > kPatienceSeconds) Frame::RequestQuit(1);
  };

  // At 720 x 480 the picture has a bar 200 wide on each side. The first click is on the left one.
  const std::jthread player([] {
    EXPECT_EQ(
        std::system("xdotool search --sync --name 'Real window' windowfocus --sync windowsize --sync 720 480 "
                    "sleep 1 mousemove --window %1 25 25 click 1 mousemove --window %1 225 25 click 1 "
                    "&& xdotool type Orvia && xdotool key Escape"),
        0);
  });

  EXPECT_EQ(engine.Run(), 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(name.Text(), "Orvia");
}

}  // namespace
