// The bake: turns assets/ into what the game loads, and shows art to those who draw it (docs/assets.md).

#include <chrono>

#include <CLI/CLI.hpp>

#include "content_folder.h"
#include "preview/preview.h"
#include "support/text.h"
#include "support/work.h"

namespace {

using namespace Bake;

// When no job had to be done, it returns without sweeping the cache or printing anything.
void BakeAll(const Path& assets, const Path& content) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<Job> jobs = ListJobs(assets);
  const int done = UpdateContentFolder(content, jobs);
  if (done == 0) return;

  SweepCache();
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  fmt::print("Baked {} of {} in {:.1f} s\n", done, jobs.size(), taken.count());
}

// Adds the options that sheet and strip share. Both commands bind to the same PreviewOptions,
// which cannot clash because exactly one subcommand is accepted. An option that is not typed
// leaves its field at the default from preview.h.
CLI::App* AddPreviewCommand(CLI::App& app, const char* name, const char* description,
                            PreviewOptions& options) {
  CLI::App* command = app.add_subcommand(name, description);
  command->add_option("-o,--output", options.output, "The PNG file to write");
  command->add_option("--cell", options.cell, "The size of a cell in pixels")->check(CLI::Range(16, 2048));
  // Kept as text here; WriteGrid reads it as a number in base 16.
  command->add_option("--paper", options.paper, "The colour behind the art, as RRGGBB");
  command->add_flag("--no-labels", options.noLabels, "Leave the names out");
  return command;
}

}  // namespace

int main(int argc, char** argv) {
  Path assets = "assets";
  Path content;
  Path figure;
  std::vector<Path> sources;
  std::vector<std::string> clips;
  PreviewOptions preview;

  CLI::App app("Bakes the assets of Orvia Sorvane.");
  app.require_subcommand(1);
  // Belongs to the app and not to a subcommand, so it is typed before the subcommand's name.
  app.add_option("--assets", assets, "The folder of sources");

  CLI::App* all = app.add_subcommand("all", "Bring a content folder up to date");
  all->add_option("content", content)->required();

  CLI::App* sheet =
      AddPreviewCommand(app, "sheet", "Write a contact sheet of files or folders of art", preview);
  sheet->add_option("sources", sources)->required()->check(CLI::ExistingPath);
  sheet->add_option("--only", preview.only, "A pattern for the names to show");
  sheet->add_flag("--portraits", preview.portraits, "Show the figures' portraits too");

  CLI::App* strip = AddPreviewCommand(app, "strip", "Write a film strip of a figure's clips", preview);
  strip->add_option("figure", figure)->required()->check(CLI::ExistingFile);
  strip->add_option("clips", clips, "All of them if none is named");
  // The form counts from 1 and WriteFilmStrip subtracts 1 to get an index, so 0 must be refused
  // here. Whether the figure has a second form is only known once it is drawn.
  strip->add_option("--form", preview.form, "1 for the base form, 2 for the evolved")
      ->check(CLI::Range(1, 2));
  // At least 2, because AddClipCells divides by the number of frames less one.
  strip->add_option("--frames", preview.frames, "Pictures for each clip")->check(CLI::Range(2, 64));
  strip->add_flag("--bones", preview.bones, "Mark the pivots");
  // Returns from main with the parser's exit code on bad arguments and after printing help, so
  // nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  try {
    if (*all) BakeAll(assets, content);
    if (*sheet) WriteContactSheet(assets, sources, preview);
    if (*strip) WriteFilmStrip(assets, figure, clips, preview);
  } catch (const std::exception& error) {
    // A message can span several lines; each gets its own prefix, so that none looks like ordinary
    // output.
    for (const std::string& line : Split(error.what(), "\n")) fmt::print(stderr, "error: {}\n", line);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
