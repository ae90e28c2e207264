// One run of the real game on a simulated clock, as fast as the machine allows, and what it measured.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/json.h"
#include "platform/window/engine.h"

struct RunOptions {
  std::filesystem::path dataFolder;  // Empty: a temporary one.
  std::uint32_t seed = 1;
  glm::ivec2 size{640, 1136};
  bool drawEveryFrame = false;
  bool mayTakePictures = false;
  std::filesystem::path shotsFolder;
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

 private:
  void StartClock();
  void KeepClock() const;

  RunOptions _options;
  std::optional<Engine> _engine;
  std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
  std::vector<float> _updateMilliseconds;
  std::vector<float> _frameMilliseconds;
  // The same frames again, those in a battle and those on the map.
  std::vector<float> _battleFrameMilliseconds;
  std::vector<float> _mapFrameMilliseconds;
  int _mostDrawCalls = 0;
  std::vector<std::string> _photographed;
};
