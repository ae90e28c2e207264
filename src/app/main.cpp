// The program: reads its options, claims the data folder, opens the window and starts the game.

#include <cstdio>

#include "app/options.h"
#include "content/launch/theatre.h"
#include "platform/device/capped_log.h"
#include "platform/device/content_folder.h"
#include "platform/device/data_folder.h"
#include "platform/random/random.h"
#include "platform/scene/scenes.h"
#include "platform/window/engine.h"

namespace {

constexpr std::string_view kFirstScene = "AppLaunch";

// Reports both failures as exceptions, which main prints before it exits. The content is checked
// first, so a missing bake shows up before the data folder is touched.
void OpenFolders(const std::filesystem::path& dataFolder) {
  if (!ContentFolder::Exists()) {
    throw std::runtime_error(fmt::format("The game's content is missing from {}. Run ./play to bake it.",
                                         ContentFolder::Path().string()));
  }
  if (const FileResult opened = DataFolder::Open(dataFolder); !opened) throw std::runtime_error(opened.error);
  StartLogFile();
}

int Play(const Options& options) {
  // Set before the engine and the first scene exist, so that whatever they start can already read
  // the launch options.
  LaunchOptions::Current() = options.launch;
  OpenFolders(options.dataFolder);
  Random::SeedFromEntropy();

  Engine engine({.output = Output::Window,
                 .size = options.size,
                 .title = "Orvia Sorvane",
                 .icon = "app_icon",
                 .firstPages = TheatrePages()});
  // Requested before Run, whose result becomes the program's exit code.
  Scenes::Load(kFirstScene);
  return engine.Run();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::optional<Options> options = ReadOptions(argc, argv);
    // Absent options mean that --help or --version has been answered, which is a success without a
    // window.
    return options ? Play(*options) : EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvia: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
