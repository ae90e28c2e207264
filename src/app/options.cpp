/*
 * Turns the command line into Options with CLI11. ReadSize and CheckLink run during parse and
 * refuse bad values there, so their complaints leave by the same route as CLI11's own. The caller
 * gets the options, nothing if help or the version was printed, or a runtime_error with a message
 * for the user.
 */
#include "app/options.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "platform/device/data_folder.h"
#include "platform/device/device_info.h"

namespace {

constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;

std::optional<int> ReadSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // The number must fill the whole text: "640" passes, while "640px" stops at the p and is
  // refused. A number too large for int sets the error.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

glm::ivec2 ReadSize(std::string_view text) {
  // Splits at the first x, so "640x1136x2" leaves "1136x2" as the height, which ReadSide refuses.
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = ReadSide(text.substr(0, cross));
    const auto height = ReadSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw CLI::ValidationError(fmt::format("--size takes a width and a height from {} to {}, such as 640x1136",
                                         kShortestSide, kLongestSide));
}

// CLI11 takes an empty result as valid and any other text as the error to show.
std::string CheckLink(const std::string& text) {
  return text.find("://") == std::string::npos ? fmt::format("\"{}\" is not a link", text) : "";
}

}  // namespace

std::optional<Options> ReadOptions(int argc, const char* const* argv) {
  // The default is filled in first, so it stands when --data-dir is not given and can be shown in
  // the help.
  Options options{.dataFolder = DataFolder::Default()};

  CLI::App command("Orvia Sorvane: meld cards, rally your creatures and mend a village.", "orvia");
  command.set_version_flag("--version", "Orvia Sorvane " + DeviceInfo::AppVersion());
  command.add_option("--data-dir", options.dataFolder, "Where saves and settings are kept")
      ->type_name("DIR")
      ->default_str(options.dataFolder.string());
  command
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ReadSize(text); },
          "The size of the window (9:16 and fitted to the display, unless given)")
      ->type_name("WxH");
  command.add_flag("--offline", options.launch.offline, "Play as if there were no network");
  command.add_flag("--developer", options.launch.developer,
                   "Turn on the developer tools and the debug console");
  command.add_option("link", options.launch.deepLink, "A link to open in the game (orviasorvane://...)")
      ->type_name("URL")
      ->check(CheckLink);

  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    command.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{}. See orvia --help.", error.what()));
  }
  return options;
}
