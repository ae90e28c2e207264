#include "platform/window/engine.h"

#include <thread>

#include "platform/audio/audio_output.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window.h"

namespace {

// How long a new scene has to show the pictures that it shares with the old one.
constexpr int kFramesBeforeRelease = 120;
// Within a scene, a picture not drawn over one such stretch goes: one shown only on arrival, or by a window
// that has closed, is freed 8 to 16 seconds after it was last seen, and reloads if it is drawn again.
constexpr int kFramesBetweenReleases = 480;
// A page that nothing holds any longer, such as a closed window's, goes once it has not been drawn for one
// such stretch, or two.
constexpr int kFramesBetweenUnheldReleases = 60;

class Stopwatch {
 public:
  // Seconds since the previous lap.
  double Lap() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(now - std::exchange(_last, now)).count();
  }

 private:
  std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace

Engine::Engine(const EngineOptions& options) {
  try {
    if (options.output != Output::None) {
      for (const std::shared_ptr<Texture>& page : options.firstPages) page->ReadAhead();
    }
    Open(options);
  } catch (...) {
    // Waits for the pages being read ahead, which nothing will draw now.
    Renderer::Stop();
    throw;
  }
  Frame::On(Frame::Phase::Draw) += {this, &Engine::Draw};
  Scenes::Unloaded() += {this, &Engine::NoteSceneChange};
}

void Engine::Open(const EngineOptions& options) {
  std::optional<glm::ivec2> size = options.size;
  if (options.output != Output::None) {
    _window = std::make_unique<Window>(Window::Options{
        .title = options.title, .size = size, .offscreen = options.output == Output::Offscreen});
    size = _window->PixelSize();
    Renderer::Start();
  }
  if (size) Screen::SetSize(size->x, size->y);
  if (options.output == Output::Window) {
    _window->SetIcon(options.icon);
    AudioOutput::Open();
  }
}

Engine::~Engine() {
  Frame::ShutDown();
  AudioOutput::Close();
  Renderer::Stop();
}

void Engine::Step(bool paint) {
  _painting = paint;
  Frame::Step();
  _painting = false;
}

int Engine::Run() {
  if (!_window) throw std::logic_error("Only an engine with a window runs by itself");
  FramePacer pacer;
  Stopwatch stopwatch;
  while (!Frame::RequestedExitCode()) {
    _window->PumpEvents();
    if (Frame::IsPaused()) {
      SleepWhilePaused();
      Time::PassRealTime(stopwatch.Lap());
      continue;
    }

    const auto [steps, droppedSeconds] = pacer.Advance(stopwatch.Lap());
    Time::PassRealTime(droppedSeconds);
    // Steps that only catch up are not painted.
    for (int step = 1; step <= steps && !Frame::RequestedExitCode(); ++step) Step(step == steps);
    if (steps > 0) {
      _window->Present();
    } else {
      std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToNextStep()));
    }
  }
  return *Frame::RequestedExitCode();
}

void Engine::SleepWhilePaused() {
  AudioOutput::SetSuspended(true);
  while (Frame::IsPaused() && !Frame::RequestedExitCode()) _window->WaitForEvents();
  AudioOutput::SetSuspended(false);
}

void Engine::Draw() {
  // The old scene is gone and the new one built: what neither the new one nor anything kept can draw
  // goes before the new one's pictures arrive, so that the two sets are never in memory together.
  if (std::exchange(_sceneWasUnloaded, false)) Texture::ReleaseUnheld();
  Renderer::DrawFrame(_painting);
  ReleaseOldTextures();
}

// The first release only starts the count afresh; the second frees what the new scene has not drawn.
void Engine::NoteSceneChange() {
  _sceneWasUnloaded = true;
  if (!_sceneJustChanged) Texture::ReleaseUnused();
  _sceneJustChanged = true;
  _framesUntilRelease = kFramesBeforeRelease;
}

void Engine::ReleaseOldTextures() {
  if (++_framesSinceUnheldRelease >= kFramesBetweenUnheldReleases) {
    Texture::ReleaseUnheldUnseen();
    _framesSinceUnheldRelease = 0;
  }
  if (--_framesUntilRelease > 0) return;
  Texture::ReleaseUnused();
  _sceneJustChanged = false;
  _framesUntilRelease = kFramesBetweenReleases;
}
