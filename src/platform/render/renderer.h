// Draws the cameras. While drawing is off there is no graphics device at all, yet cameras and
// drawables raise the same events, so the game cannot tell.
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/bitmap.h"

class Camera;

namespace Renderer {

// For the engine: a GL ES 3.0 context must be current from before Start until after Stop.
void Start();
void Stop();
bool IsOn();

// The size in pixels that frames are drawn at, when a window shows the screen larger or smaller.
void SetResolution(int width, int height);

// Every enabled camera, in order. With `paint` false it raises the events and draws nothing.
void DrawFrame(bool paint = true);
void DrawCamera(Camera& camera);
// Copies the frame to this part of the window, with black all round it.
void Present(const Rect& area);

// The scene as it stands now, drawn afresh without raising any event. Black while drawing is off.
Bitmap Screenshot();
// The frame as DrawFrame last left it. Black while drawing is off.
Bitmap LastFrame();
// How much of the screen the last frame painted again, from 0 to 1; the rest was as it had been.
double RepaintedShare();
// Of the last frame painted, effects included.
int DrawCalls();
// What the last frame painted spent besides its pixels, to tell why a frame was slow.
struct FrameWork {
  int pagesLoaded = 0;  // Baked pages read, unpacked and uploaded while it drew,
  float loadingMs = 0;  // and the time they took.
  int targetsMade = 0;  // Pictures made for cameras and effects to draw into.
};
FrameWork LastFrameWork();
// Waits until the device has really drawn all it was given; for timing.
void Finish();

}  // namespace Renderer
