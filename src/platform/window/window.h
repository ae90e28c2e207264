// The window and its graphics context. It shows the screen as large as fits, with black bars where
// the shapes differ, and turns the mouse, touches and keys into input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/math/geometry.h"

struct SDL_Window;
union SDL_Event;

// The largest rectangle of the screen's shape, centred in a window, in whole pixels.
Rect Letterbox(Vec2 screenSize, Vec2 windowSize);

class Window {
 public:
  struct Options {
    std::string title;
    std::optional<glm::ivec2> size;  // None: 9:16, as tall as suits the display.
    bool offscreen = false;          // Only a graphics context; needs no display.
  };

  // Throws std::runtime_error, with a line that tells the player what to do.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // More than its size in points on a high-density display.
  glm::ivec2 PixelSize() const;

  // A sprite with a texture of its own. Without one, the desktop shows what it likes.
  void SetIcon(const std::string& spriteName);

  // Passes on all that has happened: input, pause, focus and quit.
  void PumpEvents();
  // The same, after sleeping until something happens.
  void WaitForEvents();
  // Shows the last frame painted.
  void Present();

 private:
  struct VideoSystem {
    explicit VideoSystem(bool offscreen);
    ~VideoSystem();
  };

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void HandleMouse(const SDL_Event& event);
  void HandleTouch(const SDL_Event& event);
  Rect PictureArea() const;
  Vec2 PointToScreen(int x, int y) const;
  Vec2 ShareToScreen(Vec2 fromTopLeft) const;

  VideoSystem _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  bool _mouseDown = false;
};
