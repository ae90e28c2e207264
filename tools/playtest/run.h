// One run of the real game on a simulated clock, as fast as the machine allows, and what it measured.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/json.h"
#include "platform/render/renderer.h"
#include "platform/window/engine.h"

// Frame times in microsecond bins, so that a long run costs no more memory than a short one.
class FrameTimes {
 public:
  void Add(float milliseconds);
  // In milliseconds; 0 with no frames.
  float Percentile99() const;

 private:
  std::vector<std::uint32_t> _counts;
  std::uint64_t _total = 0;
};

// The slowest drawn frames, each with what it did besides painting, to tell why they were slow. Keeps
// a bounded number of them, so that a long run costs no more than a short one.
class SlowestFrames {
 public:
  struct Frame {
    long number = 0;
    float milliseconds = 0;
    std::string scene;
    int drawCalls = 0;
    float repainted = 0;  // The share of the screen painted again.
    Renderer::FrameWork work;
  };

  void Add(Frame frame);
  // The slowest 1 % of the frames added, in a few counts, and the very slowest listed.
  Json Report() const;

 private:
  static constexpr std::size_t kKept = 100;
  // The slowest, as a heap with the quickest of them on top.
  std::vector<Frame> _frames;
  long _total = 0;
};

struct RunOptions {
  std::filesystem::path dataFolder;  // Empty: a temporary one.
  std::uint32_t seed = 1;
  glm::ivec2 size{640, 1136};
  bool drawEveryFrame = false;
  bool mayTakePictures = false;
  std::filesystem::path shotsFolder;
  // Where to write what the hands do, as a script that plays the same game again.
  std::filesystem::path recordFile;
};

// The player could get no further.
struct Stall : std::runtime_error {
  using runtime_error::runtime_error;
};

class Run {
 public:
  static constexpr float kStallSeconds = 60;

  explicit Run(RunOptions options);
  ~Run();

  void Step(int frames = 1);
  // In game seconds.
  void Wait(float seconds);
  // Throws a Stall when the wait is too long.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition);
  // Moves the wall clock, either way, with no frame passing.
  void MoveClock(std::chrono::seconds by);

  void SavePicture(const std::filesystem::path& file);
  // Into the folder of shots, if there is one, and only the first time for each name.
  void Photograph(const std::string& name);

  // Adds its figures to the report.
  void Report(Json& report) const;

  bool IsRecording() const { return _record.is_open(); }
  // Writes the script's command for what the hands are about to do, after the frames that passed since
  // they last did something; the frames of the deed itself are the script's to step.
  class Deed {
   public:
    explicit Deed(Run& run) : _run(run) {}
    ~Deed() { _run._lastDeed = _run._steps; }
    Deed(const Deed&) = delete;
    Deed& operator=(const Deed&) = delete;

   private:
    Run& _run;
  };
  [[nodiscard]] Deed Record(std::string_view command);

 private:
  void StartClock();
  void KeepClock() const;
  void RecordFramesSinceLastDeed();

  RunOptions _options;
  std::optional<Engine> _engine;
  std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
  FrameTimes _updateTimes;
  FrameTimes _frameTimes;
  // The same frames again, those in a battle and those on the map.
  FrameTimes _battleFrameTimes;
  FrameTimes _mapFrameTimes;
  SlowestFrames _slowestInBattle;
  SlowestFrames _slowestOnMap;
  int _mostDrawCalls = 0;
  std::vector<std::string> _photographed;
  std::ofstream _record;
  long _steps = 0;
  long _lastDeed = 0;
};
