#include "playtest/run.h"

#include <algorithm>
#include <fstream>

#include <sys/resource.h>

#include "game/game.h"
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

float Percentile99(std::vector<float> samples) {
  if (samples.empty()) return 0;
  const auto place = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() * 99 / 100);
  std::ranges::nth_element(samples, place);
  return std::round(*place * 1000) / 1000;
}

long PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// What the process holds now, rather than the most it ever held; 0 where the system does not say.
long ResidentMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(line.find_first_of("0123456789"))) / 1024;
  }
  return 0;
}

}  // namespace

Run::Run(RunOptions options) : _options(std::move(options)) {
  if (!ContentFolder::Exists())
    throw std::runtime_error("The game's content is missing. Build the target assets.");
  if (!_options.dataFolder.empty()) {
    if (const auto opened = DataFolder::Open(_options.dataFolder); !opened)
      throw std::runtime_error(opened.error);
  }
  StartClock();
  Random::Seed(_options.seed);

  const bool needsGraphics = _options.drawEveryFrame || _options.mayTakePictures;
  _engine.emplace(
      EngineOptions{.output = needsGraphics ? Output::Offscreen : Output::None, .size = _options.size});
  Scenes::Load("AppLaunch");
}

Run::~Run() {
  _engine.reset();
  KeepClock();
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
    if (Frame::IsPaused()) {
      Time::PassRealTime(Frame::kSeconds);
      continue;
    }

    const auto start = steady_clock::now();
    _engine->Step(_options.drawEveryFrame);
    if (_options.drawEveryFrame) {
      Renderer::Finish();
      const float milliseconds = MillisecondsSince(start);
      _frameMilliseconds.push_back(milliseconds);
      if (Vantu::Game::IsInitialised() && Vantu::Game::Board()) {
        _battleFrameMilliseconds.push_back(milliseconds);
      } else if (Scenes::ActiveName() == SceneNames::kMap) {
        _mapFrameMilliseconds.push_back(milliseconds);
      }
      _mostDrawCalls = std::max(_mostDrawCalls, Renderer::DrawCalls());
    } else {
      _updateMilliseconds.push_back(MillisecondsSince(start));
    }
    if (Time::FrameCount() % kFramesBetweenClockSaves == 0) KeepClock();
  }
}

void Run::Wait(float seconds) {
  Step(Math::CeilToInt(seconds / (Frame::kSeconds * std::max(Time::Scale(), 1.f))));
}

void Run::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
  const double deadline = Time::Real() + kStallSeconds / std::max(Time::Scale(), 1.f);
  while (!condition()) {
    if (Time::Real() > deadline) throw Stall(fmt::format("waited in vain for {}", what));
    Step();
  }
}

void Run::MoveClock(seconds by) {
  WallClock::Simulate(WallClock::Utc() + by);
  KeepClock();
}

void Run::SavePicture(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!Renderer::Screenshot().SavePng(file)) throw std::runtime_error("Cannot write " + file.string());
}

void Run::Photograph(const std::string& name) {
  if (_options.shotsFolder.empty() || std::ranges::count(_photographed, name)) return;
  _photographed.push_back(name);
  SavePicture(_options.shotsFolder / fmt::format("{:03}_{}.png", _photographed.size(), name));
}

void Run::Report(Json& report) const {
  report.Set("frames", Time::FrameCount());
  report.Set("gameSeconds", std::round(Time::Now()));
  report.Set("wallSeconds", std::round(MillisecondsSince(_began)) / 1000);
  report.Set("updateMsP99", Percentile99(_updateMilliseconds));
  report.Set("frameMsP99", Percentile99(_frameMilliseconds));
  report.Set("battleFrameMsP99", Percentile99(_battleFrameMilliseconds));
  report.Set("mapFrameMsP99", Percentile99(_mapFrameMilliseconds));
  report.Set("drawCallsMax", _mostDrawCalls);
  report.Set("peakMiB", PeakMebibytes());
  report.Set("residentMiB", ResidentMebibytes());
}
