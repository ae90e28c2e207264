// Starts the game as the program does, on a fresh data folder, and stops at the first painted frame of the
// start screen. Prints, as JSON, the monotonic clock when the window was ready and when that frame was done,
// so that whoever launched it can tell how long the start took.

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <unistd.h>

#include "content/launch/theatre.h"
#include "platform/device/capped_log.h"
#include "platform/device/content_folder.h"
#include "platform/device/data_folder.h"
#include "platform/random/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/window/engine.h"

namespace {

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// A real window where there is a display, as the game opens; otherwise the offscreen one the playtest draws
// in.
Output ChosenOutput() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ? Output::Window : Output::Offscreen;
}

}  // namespace

int main() {
  const std::filesystem::path dataFolder =
      std::filesystem::temp_directory_path() / fmt::format("orvia-first-frame-{}", getpid());
  int status = EXIT_SUCCESS;
  try {
    if (!ContentFolder::Exists())
      throw std::runtime_error("The game's content is missing. Build the target assets.");
    if (const FileResult opened = DataFolder::Open(dataFolder); !opened)
      throw std::runtime_error(opened.error);
    StartLogFile();
    Random::SeedFromEntropy();

    const Output output = ChosenOutput();
    Engine engine({.output = output,
                   .size = glm::ivec2(640, 1136),
                   .title = "Orvia Sorvane",
                   .icon = "app_icon",
                   .firstPages = TheatrePages()});
    const long long windowReady = MonotonicNanoseconds();
    Scenes::Load("AppLaunch");
    engine.Step(true);
    Renderer::Finish();
    const long long firstFrame = MonotonicNanoseconds();
    fmt::print("{{\"windowReadyNs\": {}, \"firstFrameNs\": {}, \"drawCalls\": {}, \"output\": \"{}\"}}\n",
               windowReady, firstFrame, Renderer::DrawCalls(),
               output == Output::Window ? "window" : "offscreen");
  } catch (const std::exception& error) {
    fmt::print(stderr, "first_frame: {}\n", error.what());
    status = EXIT_FAILURE;
  }
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder, ignored);
  return status;
}
