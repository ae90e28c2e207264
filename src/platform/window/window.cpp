/*
 * Opens an SDL window with an OpenGL ES 3.0 context, feeds its events to the game and puts the
 * painted picture on the display. PumpEvents empties SDL's queue through Handle into InputFeed and
 * Frame, then gives the renderer the size of the letterboxed picture. Present draws into that same
 * PictureArea, and ShareToScreen uses it to turn mouse and finger positions into screen units, so
 * what is touched agrees with what is seen.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include "platform/baked/pixels.h"
#include "platform/device/files.h"
#include "platform/input/input_feed.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/frame.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr glm::ivec2 kPreferredSize{640, 1136};
constexpr glm::ivec2 kSmallestSize{180, 320};
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
// Shares the number range of SDL's finger ids, so it sits at the far end to keep the mouse from
// passing for a finger.
constexpr std::int64_t kMouseContact = std::numeric_limits<std::int64_t>::min();

glm::ivec2 SizeForDisplay() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kPreferredSize;
  // With 1920 x 1040 usable, the room is 640 x 956 and the window becomes 539 x 956; a display
  // with room enough gives the full 640 x 1136.
  const Vec2 room = glm::min(Vec2(display.w, display.h) * kShareOfDisplay, Vec2(kPreferredSize));
  return glm::ivec2(Letterbox(Vec2(kPreferredSize), glm::floor(room)).Size());
}

// With no display SDL settles for a driver that shows nothing, which will do only when asked for.
bool FellBackToInvisibleDriver() {
  // Call this only once video has started: before that SDL has no driver to name and returns null.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::Menu;
    case SDLK_HOME:
    case SDLK_AC_HOME: return Key::Home;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F1:
    case SDLK_BACKQUOTE: return Key::Console;
    default: return std::nullopt;
  }
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  // A held key counts once, except Backspace, which goes on deleting.
  if (key && (!event.repeat || key == Key::Backspace)) InputFeed::PressKey(*key);
}

void FollowWishForText() {
  const bool wanted = InputFeed::WantsText();
  if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

Rect Letterbox(Vec2 screenSize, Vec2 windowSize) {
  const Vec2 scale = windowSize / screenSize;
  // A 640 x 1136 screen in a 1000 x 1000 window is scaled by 0.88 to 563 x 1000, with its left
  // edge at 218. The minimum of one pixel keeps ShareToScreen from dividing by zero in a window of
  // no size.
  const Vec2 size = glm::max(glm::round(screenSize * std::min(scale.x, scale.y)), Vec2(1));
  return Rect::FromSize(glm::floor((windowSize - size) / 2.0f), size);
}

Window::VideoSystem::VideoSystem(bool offscreen) {
  // Overrides the environment too, which would otherwise win over a hint. It has to be set before
  // SDL_InitSubSystem, which chooses the driver.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // The mouse and real fingers each count once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Nobody reads an offscreen window's events, so an interrupt must not be turned into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (!FellBackToInvisibleDriver()) return;
    // Undone by hand, because the destructor does not run for an object whose constructor throws.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  throw std::runtime_error("No display was found. Start the game from a desktop, or set DISPLAY.");
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The video system is the first member, so it starts before the window and stops after the window
// and context have gone, also when this constructor throws.
Window::Window(const Options& options)
    : _video(options.offscreen),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these when it makes the window and context, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  const glm::ivec2 size = options.size.value_or(options.offscreen ? kPreferredSize : SizeForDisplay());
  _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  // Covers both failures: without a window no context is tried.
  if (!_context) {
    throw std::runtime_error(fmt::format(
        "OpenGL ES 3.0 is not available ({}). Install a graphics driver, such as libgl1-mesa-dri.",
        SDL_GetError()));
  }

  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(_window.get(), std::min(size.x, kSmallestSize.x),
                           std::min(size.y, kSmallestSize.y));
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
#if __has_feature(address_sanitizer)
  // Now rather than at exit: once the graphics driver is unloaded, all that it kept looks lost.
  __lsan_do_leak_check();
#endif
}

void Window::SetIcon(const std::string& spriteName) {
  const Sprite sprite = Sprite::Find(spriteName);
  const std::optional<std::string> file = sprite ? Files::Read(sprite.texture->File()) : std::nullopt;
  if (!file) return;

  Baked::Pixels icon = Baked::DecodePixels(*file);
  constexpr int kBytesPerPixel = 4;
  // The surface borrows the pixels rather than copying them, so `icon` must outlive it.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon.values.data(), icon.width, icon.height, 8 * kBytesPerPixel,
                                         icon.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (surface) SDL_SetWindowIcon(_window.get(), surface.get());
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

void Window::PumpEvents() {
  FollowWishForText();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Measured after the events, so that a resize among them already counts for the next frame.
  const glm::ivec2 picture(PictureArea().Size());
  Renderer::SetResolution(picture.x, picture.y);
}

void Window::WaitForEvents() {
  // Given null, SDL_WaitEvent leaves the event in the queue for PumpEvents to handle.
  SDL_WaitEvent(nullptr);
  PumpEvents();
}

void Window::Present() {
  Renderer::Present(PictureArea());
  SDL_GL_SwapWindow(_window.get());
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Frame::RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_KEYDOWN: return HandleKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return HandleTouch(event);
    default: return;
  }
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED: return Frame::SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Frame::SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Frame::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Forgotten along with the touches, so that a later release of the button does not lift a
      // contact already cancelled.
      _mouseDown = false;
      InputFeed::CancelTouches();
      return Frame::SetFocused(false);
    default: return;
  }
}

void Window::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) {
    InputFeed::Wheel(PointToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
  } else if (event.type == SDL_MOUSEMOTION) {
    if (_mouseDown) InputFeed::Move(PointToScreen(event.motion.x, event.motion.y), kMouseContact);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 position = PointToScreen(event.button.x, event.button.y);
    const bool wasDown = _mouseDown;
    // A press on the black bars starts nothing, while a release ends the contact wherever it
    // happens.
    _mouseDown = event.type == SDL_MOUSEBUTTONDOWN && Rect{{0, 0}, Screen::Size()}.Contains(position);
    if (_mouseDown && !wasDown) InputFeed::Press(position, kMouseContact);
    if (!_mouseDown && wasDown) InputFeed::Lift(position, kMouseContact);
  }
}

void Window::HandleTouch(const SDL_Event& event) {
  // A touch pad reports fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 position = ShareToScreen({event.tfinger.x, event.tfinger.y});
  if (event.type == SDL_FINGERDOWN) InputFeed::Press(position, event.tfinger.fingerId);
  if (event.type == SDL_FINGERMOTION) InputFeed::Move(position, event.tfinger.fingerId);
  if (event.type == SDL_FINGERUP) InputFeed::Lift(position, event.tfinger.fingerId);
}

Rect Window::PictureArea() const { return Letterbox(Screen::Size(), Vec2(PixelSize())); }

Vec2 Window::PointToScreen(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  // Mouse positions are in points, not pixels, so they are divided by the window's size in points;
  // the half aims at the middle of a point.
  return ShareToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

Vec2 Window::ShareToScreen(Vec2 fromTopLeft) const {
  // SDL counts y from the top, the screen from the bottom. In a 1000 x 1000 pixel window showing a
  // 640 x 1136 screen, the share (0.5, 0) is pixel (500, 1000) and lands at about (320.6, 1136).
  // Positions on the bars fall outside the screen.
  const Vec2 pixel = Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Vec2(PixelSize());
  const Rect picture = PictureArea();
  return (pixel - picture.min) / picture.Size() * Screen::Size();
}
