// The least a program can do to show a picture: SDL, a GL ES 3.0 context at the game's size, and a cleared
// screen. What it costs to start and how much memory it holds are the floor that the game's own figures stand
// on. Prints, as JSON, the monotonic clock at its first finished frame and its peak memory after a few
// seconds' frames.

#include <cstdio>
#include <ctime>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kFramesDrawn = 180;

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

void Paint(SDL_Window* window, int frame) {
  glClearColor(0.1f, 0.1f, 0.2f + 0.5f * static_cast<float>(frame % 60) / 60, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  glFinish();
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }

  Paint(window, 0);
  const long long firstFrame = MonotonicNanoseconds();
  for (int frame = 1; frame < kFramesDrawn; ++frame) Paint(window, frame);

  std::printf("{\"firstFrameNs\": %lld, \"peakMiB\": %ld, \"driver\": \"%s\", \"renderer\": \"%s\"}\n",
              firstFrame, PeakMebibytes(), SDL_GetCurrentVideoDriver(),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
