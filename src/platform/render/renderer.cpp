/*
 * Runs a frame: DrawFrame tells listening drawables that they are about to be drawn, sorts what
 * each camera sees, hands the lists to the compositor and then raises the cameras' rendered
 * events. The events are raised even when nothing is painted. Start creates the one compositor
 * that all painting shares, and its existence is what IsOn reports. Draw counts and loading costs
 * are kept for later queries.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/gl/compositor.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/screen.h"
#include "platform/render/shaders.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace Renderer {
namespace {

std::unique_ptr<Compositor> compositor;
std::optional<glm::ivec2> resolution;
int drawCalls = 0;
FrameWork lastWork;

bool Shows(const Camera& camera, const Drawable& drawable) {
  return drawable.IsLive() && drawable.IsSeenBy(camera);
}

// By order, then from far to near, then as they were made.
std::vector<Drawable*> InPaintingOrder(const Camera& camera) {
  struct Entry {
    std::pair<int, float> key;
    Drawable* drawable;
  };

  // Depth is measured along the view direction from the world origin, not from the camera. That
  // shifts all depths equally and leaves their order alone.
  const Vec3 forward = camera.Object()->Forward();
  std::vector<Entry> entries;
  for (const Ref<Drawable>& drawable : Roster<Drawable>::Members()) {
    if (!Shows(camera, *drawable)) continue;
    const float depth = glm::dot(drawable->SortPoint(), forward);
    // A NaN has no place in an ordering and would break the sort. Depth is negated to put far
    // things first: at order 0, depths 10 and 3 give keys (0, -10) and (0, -3).
    if (!std::isnan(depth)) entries.push_back({{drawable->Order(), -depth}, drawable.Get()});
  }
  // Must be stable, so that drawables with equal keys keep their roster order from frame to frame.
  std::ranges::stable_sort(entries, {}, &Entry::key);

  std::vector<Drawable*> sorted(entries.size());
  std::ranges::transform(entries, sorted.begin(), &Entry::drawable);
  return sorted;
}

void Paint(const Camera& camera) { compositor->Paint(camera, InPaintingOrder(camera)); }

void BeginPainting() {
  TextureStore::BeginPainting();
  Shaders::Globals().SetFloat("_Time", Time::Now());
  compositor->SetResolution(resolution.value_or(glm::ivec2(Screen::Size())));
}

// Listeners are gathered before any is called, because a handler may enable or disable drawables
// and so change the roster.
void Announce(const Camera& camera) {
  std::vector<Ref<Drawable>> listening;
  for (const Ref<Drawable>& drawable : Roster<Drawable>::Members()) {
    if (!drawable->aboutToDraw.IsEmpty() && Shows(camera, *drawable)) listening.push_back(drawable);
  }
  for (const Ref<Drawable>& drawable : listening) drawable->aboutToDraw.RaiseGuarded();
}

void Draw(Camera& camera, bool paint) {
  Announce(camera);
  if (paint) Paint(camera);
  camera.rendered.RaiseGuarded();
}

std::vector<Ref<Camera>> LiveCameras() {
  std::vector<Ref<Camera>> cameras = Camera::AllEnabled();
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsLive(); });
  return cameras;
}

}  // namespace

void Start() {
#if defined(__GLIBC__)
  // A software driver keeps textures in the process's own heap. Blocks this large get mappings of their
  // own, which go back to the system when freed; by default the threshold rises with each one freed,
  // until a page that leaves with its scene stays in the heap for good.
  constexpr int kOwnMappingBytes = 256 << 10;
  // Setting the threshold at all also stops glibc from adjusting it by itself.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
  compositor = std::make_unique<Compositor>();
}

// Needs the GL context to be current still, since ReleaseAll does. Afterwards IsOn is false and
// the chosen resolution is forgotten.
void Stop() {
  compositor.reset();
  TextureStore::ReleaseAll();
  resolution.reset();
}

bool IsOn() { return compositor != nullptr; }

// Takes effect when the next painting begins. Each side is at least 1, so 0 x 720 becomes 1 x 720.
void SetResolution(int width, int height) { resolution = glm::max(glm::ivec2(width, height), 1); }

void DrawFrame(bool paint) {
  paint = paint && IsOn();
  const std::vector<Ref<Camera>> cameras = LiveCameras();
  // Every camera is announced before any list is built, so what the handlers change still shows in
  // this frame.
  for (const Ref<Camera>& camera : cameras) Announce(*camera);

  if (IsOn()) {
    // A copy, because Totals returns a reference to the running counts; the difference afterwards
    // is this frame's share.
    const TextureStore::Tally before = TextureStore::Totals();
    if (paint) BeginPainting();
    // What is drawn into a target may be shown on a later frame, so it is never skipped.
    std::vector<CameraView> views;
    for (const Ref<Camera>& camera : cameras) {
      if (paint || camera->target) views.push_back({camera.Get(), InPaintingOrder(*camera)});
    }
    compositor->PaintFrame(views, paint);
    // An unpainted frame leaves the last painted frame's figures in place, even if targets were
    // drawn.
    if (paint) {
      drawCalls = compositor->TakeDrawCalls();
      const TextureStore::Tally& after = TextureStore::Totals();
      lastWork = {.pagesLoaded = after.pagesLoaded - before.pagesLoaded,
                  .loadingMs = static_cast<float>((after.loadingSeconds - before.loadingSeconds) * 1000),
                  .targetsMade = after.targetsMade - before.targetsMade};
    }
  }
  for (const Ref<Camera>& camera : cameras) {
    // An earlier handler may have destroyed this camera, so the reference is tested first.
    if (camera) camera->rendered.RaiseGuarded();
  }
}

// Paints one camera outside the frame, without BeginPainting, so the shader time and resolution
// set last still hold.
void DrawCamera(Camera& camera) { Draw(camera, IsOn()); }

// Fractions of the area's corner and size are cut off, each on its own.
void Present(const Rect& area) {
  if (!IsOn()) return;
  const glm::ivec2 corner(area.min);
  const glm::ivec2 size(area.Size());
  compositor->Present({corner.x, corner.y, size.x, size.y});
}

Bitmap Screenshot() {
  if (!IsOn()) return Bitmap(Screen::Width(), Screen::Height(), Color::Black());
  BeginPainting();
  compositor->TakeDrawCalls();
  std::vector<CameraView> views;
  for (const Ref<Camera>& camera : Camera::AllEnabled())
    views.push_back({camera.Get(), InPaintingOrder(*camera)});
  compositor->PaintWhole(views);
  drawCalls = compositor->TakeDrawCalls();
  return compositor->ReadFrame();
}

Bitmap LastFrame() {
  if (!IsOn()) return Bitmap(Screen::Width(), Screen::Height(), Color::Black());
  return compositor->ReadFrame();
}

// From 0 for nothing upwards: 960 x 540 repainted of 1920 x 1080 gives 0.25. The sides are
// multiplied as doubles, which avoids integer overflow.
double RepaintedShare() {
  if (!IsOn()) return 0;
  const glm::ivec2 size = resolution.value_or(glm::ivec2(Screen::Size()));
  return static_cast<double>(compositor->Repainted().Area()) / (static_cast<double>(size.x) * size.y);
}

int DrawCalls() { return drawCalls; }

FrameWork LastFrameWork() { return lastWork; }

// Blocks until the driver has completed all GL commands given so far.
void Finish() {
  if (IsOn()) glFinish();
}

}  // namespace Renderer
