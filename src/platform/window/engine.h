// The engine, running: the game in its window, a tool that plays it unseen, or a test.
// There is one at a time. Open the data folder and fill in the launch options before making it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/tracked.h"
#include "platform/math/vectors.h"

class Texture;
class Window;

enum class Output {
  Window,
  Offscreen,  // Silent. Paints only when asked (Renderer::Screenshot, or a step told to); needs no display.
  None,       // No graphics device at all. The game behaves just the same.
};

struct EngineOptions {
  Output output = Output::Window;
  std::optional<glm::ivec2> size;  // None: 640 x 1136, or less where the display is smaller.
  std::string title;
  std::string icon;  // A sprite with a texture of its own.
  // Pages that the first screen draws: they are unpacked on other threads while the window opens.
  std::vector<std::shared_ptr<Texture>> firstPages;
};

class Engine : public Tracked {
 public:
  // Throws std::runtime_error, with a line that tells the player what to do.
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Tells the game that it is quitting, and destroys every scene.
  ~Engine();

  // One sixtieth of a second of the game, at once. Frame::Step does the same, and never paints.
  void Step(bool paint = false);

  // Plays in the window, in real time, until a quit is asked for. Returns the exit code.
  int Run();

 private:
  void Open(const EngineOptions& options);
  void Draw();
  void NoteSceneChange();
  void ReleaseOldTextures();
  void SleepWhilePaused();

  std::unique_ptr<Window> _window;
  bool _painting = false;
  int _framesUntilRelease = 0;
  int _framesSinceUnheldRelease = 0;
  bool _sceneJustChanged = false;  // And the pictures that it shares with the old one are still counted.
  bool _sceneWasUnloaded = false;
};
