// Plays the real game, by touch, without a person. The last line of its output is a JSON report.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "platform/base/log.h"
#include "platform/device/launch_options.h"
#include "platform/routines/routine_run.h"
#include "platform/scene/resources.h"
#include "playtest/failing_disk.h"
#include "playtest/monkey.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "playtest/scorecard.h"
#include "playtest/script.h"
#include "playtest/sight.h"
#include "playtest/tour.h"

namespace {

using Mode = std::function<void(Run&)>;

// Called while the run still exists, so that what it describes is the screen on which the run
// stalled.
void ExplainStall(const Stall& stall) {
  fmt::print("Stalled: {}.\n\nVisible:\n{}\nWaiting routines:\n", stall.what(), Sight::Describe());
  for (const auto& line : RoutineRun::DescribeAll()) fmt::print("  {}\n", line);
}

// What the disk does to the run.
struct DiskPlan {
  std::optional<DiskFault> fault;
  std::optional<DiskOutage> outage;
  // Files of the data folder.
  std::vector<std::string> foldersInPlaceOf;
};

int Play(const RunOptions& options, const DiskPlan& plan, const Mode& mode) {
  // Done before the run is built, so that the run finds the folders already there.
  for (const auto& file : plan.foldersInPlaceOf) PutFolderInPlaceOf(options.dataFolder / file);
  std::optional<FailingDisk> disk;  // Outlives the run, whose end may save.
  Run run(options);
  // Filled only once the run has been built, but declared before it: locals are destroyed in
  // reverse order, so the disk goes last.
  if (plan.fault || plan.outage) disk.emplace(plan.fault, plan.outage);
  const Scorecard scorecard;
  int stalls = 0;
  try {
    // Only a Stall is caught here, and still gives a report. Any other exception passes to main,
    // which prints its message and no report.
    mode(run);
  } catch (const Stall& stall) {
    ++stalls;
    ExplainStall(stall);
    run.Photograph("stall");
  }

  const auto& missing = Resources::Missing();
  // Terms are counted apart from the other missing things: five missing, two of them terms, are
  // reported as three assets and two terms.
  const auto missingTerms =
      std::ranges::count_if(missing, [](const auto& miss) { return miss.first == "term"; });
  // Taken once, so that the report and the exit code go by the same number.
  const int exceptions = Log::Count(Log::Level::Exception);

  Json report;
  scorecard.Report(report);
  report.Set("exceptions", exceptions);
  report.Set("errorLines", Log::Count(Log::Level::Error));
  report.Set("stalls", stalls);
  report.Set("missingAssets", std::ssize(missing) - missingTerms);
  report.Set("missingTerms", missingTerms);
  run.Report(report);
  if (disk) disk->Report(report);
  fmt::print("{}\n", report.Text());
  // Error lines are reported but do not fail the run: four of them with no exception, stall or
  // missing resource still exit with success. One missing term is enough to fail it.
  return exceptions == 0 && stalls == 0 && missing.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The options write into the plan and the flag while the command line is parsed, so both must
// outlive the parsing. The flag has its own variable because the fault it belongs to may not have
// been parsed yet; main joins the two afterwards.
void AddFaultOptions(CLI::App& command, DiskPlan& plan, bool& once) {
  const auto parse = [&plan](const std::string& text) {
    try {
      plan.fault = ParseDiskFault(text);
    } catch (const std::invalid_argument& error) {
      // As a validation error it reaches main as a ParseError, and is reported like any other
      // mistake on the command line, under the option's name.
      throw CLI::ValidationError("--fail-in-saves", error.what());
    }
  };
  auto* failing = command.add_option_function<std::string>(
      "--fail-in-saves", parse,
      "Fail this file operation of each save, counted among those of its kind: Write:2 fills the disk "
      "at the second write");
  command.add_flag("--fail-once", once, "Fail it only in the first save, which is the start of the run")
      ->needs(failing);

  // Makes the parser for one cause of outage. The parser keeps the option's name as a view, so the
  // name must be a literal or something else that lives until parsing is over.
  const auto outage = [&plan](DiskOutage::Cause cause, std::string_view option) {
    return [&plan, cause, option](const std::string& text) {
      try {
        plan.outage = ParseDiskOutage(cause, text);
      } catch (const std::invalid_argument& error) {
        throw CLI::ValidationError(std::string(option), error.what());
      }
    };
  };
  auto* full = command.add_option_function<std::string>(
      "--full-in-saves", outage(DiskOutage::Cause::Full, "--full-in-saves"),
      "Fill the disk from the start of one save of the run to the end of another, as 3:6, and then make "
      "room");
  auto* locked = command.add_option_function<std::string>(
      "--locked-in-saves", outage(DiskOutage::Cause::Locked, "--locked-in-saves"),
      "Make the data folder unwritable from one save of the run to another, as 3:6, and then writable");
  // With the next line this keeps apart all three pairs, as an exclusion works both ways. The two
  // outages share one field of the plan, where the second would overwrite the first.
  failing->excludes(full)->excludes(locked);
  full->excludes(locked);
  // Looking up --data-dir throws unless it has been added already, so AddRunOptions has to come
  // before AddFaultOptions.
  command
      .add_option("--folder-at", plan.foldersInPlaceOf,
                  "Before the run, put a folder in place of this file of the data folder, as "
                  "playersave1.data")
      ->needs(command.get_option("--data-dir"))
      ->check([](const std::string& name) {
        // An empty answer accepts the name and any other text is the complaint. The name is joined
        // to the data folder's path, so a/b, . and .. are refused.
        return name.find('/') == std::string::npos && name != "." && name != ".."
                   ? ""
                   : "name a file of the data folder itself, as playersave1.data";
      });
}

void AddRunOptions(CLI::App& command, RunOptions& options) {
  command.add_option("--data-dir", options.dataFolder, "Where the save is; a temporary folder unless given");
  command.add_option("--seed", options.seed, "One seed gives one game");
  // The delimiter splits 640x1136 into 640 and 1136, and the range is checked for each number by
  // itself.
  command
      .add_option_function<std::pair<int, int>>(
          "--size", [&](const std::pair<int, int>& size) { options.size = {size.first, size.second}; },
          "The size of the screen, as 640x1136")
      ->delimiter('x')
      ->check(CLI::Range(180, 8192));
  // This flag and the next write straight into the launch options shared by the whole process, not
  // into the options of the run.
  command.add_flag("--offline", LaunchOptions::Current().offline, "Play with no network");
  command.add_flag("--developer", LaunchOptions::Current().developer, "Turn on the developer tools");
  command.add_flag("--draw", options.drawEveryFrame,
                   "Draw every frame, offscreen (slow; shots do not need it)");
  command.add_option("--shots", options.shotsFolder, "Keep a picture of each new screen in this folder");
  command.add_option(
      "--record", options.recordFile,
      "Write what the hands do to this file, as a script that plays the same game again from a new "
      "data folder with the same seed and size");
}

std::string ReadScript(const std::string& file) {
  std::ifstream opened(file);
  // A failure to open counts only for a real file name; for - the stream is left alone and
  // standard input is read.
  if (file != "-" && !opened) throw std::runtime_error("Cannot read " + file);
  // Stream buffer iterators keep spaces and line breaks, which a script needs to stay in separate
  // lines.
  return {std::istreambuf_iterator<char>(file == "-" ? std::cin : opened), {}};
}

// Each subcommand only stores what to do; Play calls it after all parsing is done and the run is
// built. The stored functions must therefore copy what belongs to the callback, such as its
// argument.
void AddModes(CLI::App& command, RunOptions& options, Mode& mode) {
  command.add_subcommand("play", "Play sensibly, on from the save in the data folder")
      ->add_option_function<int>(
          "--until-battle",
          [&](int index) { mode = [index](Run& run) { SensiblePlayer(run).PlayUntilBattle(index); }; },
          "Stop on the map, at this battle index")
      ->required();

  command.add_subcommand("monkey", "Touch, press and interrupt at random, then play a battle sensibly")
      ->add_option_function<float>(
          "--minutes",
          [&](float minutes) {
            // The options are held by reference, so the seed is read when the mode runs, wherever
            // it stood on the command line. They must outlive the mode.
            mode = [&options, minutes](Run& run) { Monkey(run, options.seed).Play(minutes); };
          },
          "For this many game minutes")
      ->required();

  command
      .add_subcommand("tour",
                      "From an empty data folder, bring up every screen and window once; with --shots, "
                      "photograph each")
      ->callback([&] {
        // Its chests, pages and lives come from the developer tools.
        LaunchOptions::Current().developer = true;
        // Crowding is printed beside the picture's name and does not stop the tour.
        mode = [](Run& run) {
          TakeTheTour(run, [](const std::string& picture) {
            for (const std::string& problem : Sight::Crowding())
              fmt::print("tour: {}: {}\n", picture, problem);
          });
        };
      });

  command.add_subcommand("script", "Follow written commands")
      ->add_option_function<std::string>(
          "FILE",
          [&](const std::string& file) {
            // Read during parsing, so that a script that cannot be read ends the program before
            // any run begins.
            const std::string text = ReadScript(file);
            // Settled from the text in advance, since the run is given its options when it is
            // built, before the first command is followed.
            options.mayTakePictures = text.find("shot ") != std::string::npos;
            mode = [text](Run& run) {
              std::istringstream script(text);
              RunScript(run, script);
            };
          },
          "The script; - for standard input")
      ->required();
}

}  // namespace

int main(int argc, char** argv) {
  RunOptions options;
  DiskPlan disk;
  bool failOnce = false;
  Mode mode;
  CLI::App command("Plays Orvia Sorvane by touch, with no display.", "playtest");
  // Exactly one subcommand is required, so a mode has been chosen by the time Play calls it.
  // Falling through lets run options follow the subcommand, as in play --until-battle 3 --seed 7.
  // Subcommands inherit that setting when they are added, so it must be set before AddModes.
  command.require_subcommand(1)->fallthrough()->footer(std::string(kScriptHelp));
  AddRunOptions(command, options);
  AddFaultOptions(command, disk, failOnce);

  AddModes(command, options, mode);

  try {
    command.parse(argc, argv);
    // Added to what the script mode may have set already; a plain assignment would lose it.
    options.mayTakePictures |= !options.shotsFolder.empty();
    if (disk.fault) disk.fault->once = failOnce;
    return Play(options, disk, mode);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives here, and exits with success. This handler has to come before
    // the next, for a ParseError is a std::exception too.
    return command.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
