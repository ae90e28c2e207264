// The command line.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/device/launch_options.h"
#include "platform/math/vectors.h"

struct Options {
  std::filesystem::path dataFolder;
  std::optional<glm::ivec2> size;
  LaunchOptions launch;
};

// None when all that was asked for (help, the version) has been printed. Throws std::runtime_error,
// with one line for the player, when the command line is wrong.
std::optional<Options> ReadOptions(int argc, const char* const* argv);
