/*
 * Drives the engine frame by frame, times each step and keeps a clock that carries on from one run
 * to the next. The constructor sets up the data folder, clock, random seed and recording before
 * the engine exists, and the destructor winds them up in turn. Waiting of either kind comes down
 * to Step, which files the timings that Report later sums up. Steps are also counted against the
 * last recorded deed, so that a recording can say how many frames passed between two commands.
 */
#include "playtest/run.h"

#include <algorithm>
#include <fstream>
#include <ranges>

#include <sys/resource.h>

#include "game/run.h"
#include "game/scene.h"
#include "game/scenes/scene_names.h"
#include "platform/device/content_folder.h"
#include "platform/device/data_folder.h"
#include "platform/device/stored_json.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "platform/time/wall_clock.h"

namespace {

using namespace std::chrono;

constexpr UtcTime kFirstMorning = sys_days(2027y / March / 1) + 10h;
constexpr std::string_view kClockFile = "playtest_clock.json";
constexpr int kFramesBetweenClockSaves = 3600;

float MillisecondsSince(steady_clock::time_point start) {
  return duration<float, std::milli>(steady_clock::now() - start).count();
}

// Longer frames count as this long.
constexpr int kLongestMicroseconds = 10'000'000;

long PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kibibytes, so 204800 becomes 200.
  return usage.ru_maxrss / 1024;
}

// What the process holds now, rather than the most it ever held; 0 where the system does not say.
long ResidentMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The line pads its number and ends in a unit: the search skips to the first digit, and stol
    // stops after the last.
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_of("0123456789"))) / 1024;
  }
  return 0;
}

}  // namespace

void FrameTimes::Add(float milliseconds) {
  // A frame of 16.667 ms goes into bin 16667. The upper clamp bounds the table at 10,000,001
  // counters, about 40 MB, however long a frame hangs.
  const auto bin =
      static_cast<std::size_t>(std::clamp(std::lround(milliseconds * 1000), 0L, long{kLongestMicroseconds}));
  if (bin >= _counts.size()) _counts.resize(bin + 1);
  ++_counts[bin];
  ++_total;
}

float FrameTimes::Percentile99() const {
  if (_total == 0) return 0;
  // The same frame as the one at index total * 99 / 100 of the sorted times.
  const std::uint64_t place = _total * 99 / 100;
  // Walks up the bins until more frames are behind it than the zero-based place. Of 200 frames the
  // place is 198, so the bin that holds the 199th quickest is the answer; stopping at seen ==
  // place would give one frame too early.
  std::uint64_t seen = 0;
  for (std::size_t bin = 0; bin < _counts.size(); ++bin) {
    seen += _counts[bin];
    if (seen > place) return static_cast<float>(bin) / 1000;
  }
  return static_cast<float>(_counts.size() - 1) / 1000;
}

namespace {

// The standard heap puts on top what its comparison orders last, so this reversed one brings the
// quickest frame to the front. The same comparison makes a plain sort run from slowest to
// quickest.
bool Quicker(const SlowestFrames::Frame& a, const SlowestFrames::Frame& b) {
  return a.milliseconds > b.milliseconds;
}

}  // namespace

void SlowestFrames::Add(Frame frame) {
  ++_total;
  // Once full, a frame must beat the quickest one kept to get in, and a tie keeps the older.
  // pop_heap only moves that quickest frame to the back, so pop_back has to follow before the new
  // one is pushed.
  if (_frames.size() == kKept) {
    if (frame.milliseconds <= _frames.front().milliseconds) return;
    std::ranges::pop_heap(_frames, Quicker);
    _frames.pop_back();
  }
  _frames.push_back(std::move(frame));
  std::ranges::push_heap(_frames, Quicker);
}

Json SlowestFrames::Report() const {
  constexpr std::size_t kListed = 5;
  std::vector<Frame> slowest = _frames;
  // The slowest must come first, because the resize below cuts from the end. Of 250 frames, 250 *
  // 99 / 100 is 247, which leaves 3; beyond 10,000 frames the 100 that were kept set the limit.
  std::ranges::sort(slowest, Quicker);
  // Those beyond the 99th percentile, as far as they were kept.
  slowest.resize(std::min(slowest.size(), static_cast<std::size_t>(_total - _total * 99 / 100)));

  const auto count = [&](auto did) { return std::ranges::count_if(slowest, did); };
  float loadingMs = 0;
  for (const Frame& frame : slowest) loadingMs += frame.work.loadingMs;
  Json listed = Json::Array{};
  for (const Frame& frame : slowest | std::views::take(kListed)) {
    listed.Add(Json::Object{{"frame", frame.number},
                            {"ms", std::round(frame.milliseconds * 10) / 10},
                            {"scene", frame.scene},
                            {"drawCalls", frame.drawCalls},
                            {"repainted", std::round(frame.repainted * 100) / 100},
                            {"pagesLoaded", frame.work.pagesLoaded},
                            {"loadingMs", std::round(frame.work.loadingMs * 10) / 10},
                            {"targetsMade", frame.work.targetsMade}});
  }
  return Json::Object{{"frames", slowest.size()},
                      {"fromMs", slowest.empty() ? 0.f : std::round(slowest.back().milliseconds * 10) / 10},
                      {"paintedWhole", count([](const Frame& frame) { return frame.repainted >= 1; })},
                      {"loadingPages", count([](const Frame& frame) { return frame.work.pagesLoaded > 0; })},
                      {"loadingMs", std::round(loadingMs)},
                      {"makingTargets", count([](const Frame& frame) { return frame.work.targetsMade > 0; })},
                      {"slowest", std::move(listed)}};
}

Run::Run(RunOptions options) : _options(std::move(options)) {
  if (!ContentFolder::Exists())
    throw std::runtime_error("The game's content is missing. Build the target assets.");
  if (!_options.dataFolder.empty()) {
    if (const auto opened = DataFolder::Open(_options.dataFolder); !opened)
      throw std::runtime_error(opened.error);
  }
  StartClock();
  // Seeded before the engine is made and the first scene loaded, so that random draws during the
  // launch follow from the seed too.
  Random::Seed(_options.seed);
  if (!_options.recordFile.empty()) {
    _record.open(_options.recordFile);
    if (!_record) throw std::runtime_error("Cannot write " + _options.recordFile.string());
    _record << fmt::format("# playtest --seed {} --size {}x{} script FILE, from a new data folder\n",
                           _options.seed, _options.size.x, _options.size.y);
  }

  // Pictures need an offscreen target even when the frames are not all drawn; with neither wanted,
  // the engine runs with no output.
  const bool needsGraphics = _options.drawEveryFrame || _options.mayTakePictures;
  _engine.emplace(
      EngineOptions{.output = needsGraphics ? Output::Offscreen : Output::None, .size = _options.size});
  Scenes::Load("AppLaunch");
}

// The last idle frames are written out first, so that a replay lasts as long as the run did. The
// engine is reset by hand because as a member it would otherwise outlive this body, and the clock
// is to be saved after it has gone.
Run::~Run() {
  RecordFramesSinceLastDeed();
  _engine.reset();
  KeepClock();
}

void Run::RecordFramesSinceLastDeed() {
  // With 120 steps made and the last deed at 80, this writes "frames 40". The mark moves on
  // afterwards, so no frame is written twice.
  if (IsRecording() && _steps > _lastDeed) _record << fmt::format("frames {}\n", _steps - _lastDeed);
  _lastDeed = _steps;
}

Run::Deed Run::Record(std::string_view command) {
  if (IsRecording()) {
    RecordFramesSinceLastDeed();
    _record << command << '\n';
  }
  // The caller must hold this until the deed is done: its destructor marks the steps made by then
  // as accounted for. Dropped at once, it would let the deed's own frames be recorded again as
  // waiting.
  return Deed(*this);
}

void Run::StartClock() {
  StoredJson kept(kClockFile);
  const auto last = (*kept)["utcMilliseconds"].AsInt64(kFirstMorning.time_since_epoch().count());
  WallClock::Simulate(UtcTime(milliseconds(last)));
}

void Run::KeepClock() const {
  StoredJson kept(kClockFile);
  kept->Set("utcMilliseconds", WallClock::Utc().time_since_epoch().count());
  kept.Save();
}

void Run::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Paused steps count as well, since a replay's "frames" command comes back through this loop
    // and has to meet the same pauses.
    ++_steps;
    // The engine stands still during a pause, but real time must go on, or the deadline in
    // WaitUntil would never arrive. Such steps are left out of the timings.
    if (Frame::IsPaused()) {
      Time::PassRealTime(Frame::kSeconds);
      continue;
    }

    const auto start = steady_clock::now();
    _engine->Step(_options.drawEveryFrame);
    if (_options.drawEveryFrame) {
      // Finishing comes before the clock is read, so that the time takes in the rendering and not
      // just the handing over of it.
      Renderer::Finish();
      const float milliseconds = MillisecondsSince(start);
      _frameTimes.Add(milliseconds);
      const SlowestFrames::Frame frame{.number = static_cast<long>(Time::FrameCount()),
                                       .milliseconds = milliseconds,
                                       .scene = Scenes::ActiveName(),
                                       .drawCalls = Renderer::DrawCalls(),
                                       .repainted = static_cast<float>(Renderer::RepaintedShare()),
                                       .work = Renderer::LastFrameWork()};
      // The game must be initialised before its board is asked for. A board decides for battle
      // whatever the scene is called, and a frame that is neither battle nor map counts only in
      // the overall times.
      if (Vantu::Game::IsInitialised() && Vantu::Game::Board()) {
        _battleFrameTimes.Add(milliseconds);
        _slowestInBattle.Add(frame);
      } else if (Scenes::ActiveName() == SceneNames::kMap) {
        _mapFrameTimes.Add(milliseconds);
        _slowestOnMap.Add(frame);
      }
      _mostDrawCalls = std::max(_mostDrawCalls, Renderer::DrawCalls());
    } else {
      _updateTimes.Add(MillisecondsSince(start));
    }
    if (Time::FrameCount() % kFramesBetweenClockSaves == 0) KeepClock();
  }
}

void Run::Wait(float seconds) {
  // At a time scale of 2, half as many frames cover the same game seconds. A scale below 1 counts
  // as 1, which also keeps a scale of 0 from dividing by zero.
  Step(Math::CeilToInt(seconds / (Frame::kSeconds * std::max(Time::Scale(), 1.f))));
}

void Run::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
  // Fixed once, from the scale at the start: at a scale of 4 the wait may last 60 / 4 = 15 real
  // seconds. The condition is tested before the deadline and before any step, so one that already
  // holds costs no frame.
  const double deadline = Time::Real() + kStallSeconds / std::max(Time::Scale(), 1.f);
  while (!condition()) {
    if (Time::Real() > deadline) throw Stall(fmt::format("waited in vain for {}", what));
    Step();
  }
}

void Run::MoveClock(seconds by) {
  // A move of two hours is recorded as "clock 7200".
  const Deed deed = Record(fmt::format("clock {}", by.count()));
  WallClock::Simulate(WallClock::Utc() + by);
  KeepClock();
}

void Run::SavePicture(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!Renderer::Screenshot().SavePng(file)) throw std::runtime_error("Cannot write " + file.string());
}

void Run::Photograph(const std::string& name) {
  if (_options.shotsFolder.empty() || std::ranges::count(_photographed, name)) return;
  // Added before the file is named, so that the size gives numbers from 001 up in the order of
  // taking.
  _photographed.push_back(name);
  SavePicture(_options.shotsFolder / fmt::format("{:03}_{}.png", _photographed.size(), name));
}

void Run::Report(Json& report) const {
  report.Set("frames", Time::FrameCount());
  report.Set("gameSeconds", std::round(Time::Now()));
  // Rounding the milliseconds first leaves seconds to three places: 12345.6 becomes 12.346.
  report.Set("wallSeconds", std::round(MillisecondsSince(_began)) / 1000);
  report.Set("updateMsP99", _updateTimes.Percentile99());
  report.Set("frameMsP99", _frameTimes.Percentile99());
  report.Set("battleFrameMsP99", _battleFrameTimes.Percentile99());
  report.Set("mapFrameMsP99", _mapFrameTimes.Percentile99());
  if (_options.drawEveryFrame) {
    report.Set("slowestInBattle", _slowestInBattle.Report());
    report.Set("slowestOnMap", _slowestOnMap.Report());
  }
  report.Set("drawCallsMax", _mostDrawCalls);
  report.Set("peakMiB", PeakMebibytes());
  report.Set("residentMiB", ResidentMebibytes());
}
