/*
 * Fits canvases to the screen in two stages. UIScreenCanvas and CanvasModifier set the reference
 * size in OnWake, and CanvasSafeZone then reads Game::defaultCanvasHeight in OnStart to turn
 * screen pixels into canvas units.
 */
#include "ui/canvas/canvas_scaling.h"

#include <algorithm>

#include "game/layout.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"

void UIScreenCanvas::OnWake() {
  const auto canvas = Object()->GetOrAdd<Canvas>();
  canvas->space = CanvasSpace::Camera;
  canvas->scaler = {.referenceResolution = baseReferenceResolution, .matchHeight = 1};
  canvas->Fit();
}

namespace Vantu {

void CanvasModifier::OnWake() {
  constexpr float kNarrowestAspect = 0.562f;  // Just under 9:16.
  const auto canvas = Object()->Get<Canvas>();
  if (Screen::Aspect() < kNarrowestAspect) {
    // At an aspect of 0.5 this gives 960 / 0.5 * 0.562, about 1079 units, and so a width of about
    // 540.
    Game::defaultCanvasHeight = baseReferenceResolution.y / Screen::Aspect() * kNarrowestAspect;
    canvas->scaler.referenceResolution = {baseReferenceResolution.x, Game::defaultCanvasHeight};
    canvas->Fit();
  }
  referenceResolution = canvas->scaler.referenceResolution;
}

void CanvasSafeZone::OnStart() {
  const Rect safe = Screen::SafeArea();
  // With a canvas of 960 units on a screen 2400 pixels tall, a pixel is 0.4 units, so a notch of
  // 100 pixels takes 40 units.
  const float unitsPerPixel = Game::defaultCanvasHeight / Screen::Size().y;
  // The minimum and the inset are compared in pixels, before scaling.
  const float top = std::max(safeAreaTopMinimum, Screen::Size().y - safe.max.y) * unitsPerPixel;
  const float bottom = std::max(safeAreaBottomMinimum, safe.min.y) * unitsPerPixel;

  const Node rect = Object();
  if (adjustTop) rect->SetOffsets(rect->OffsetMin(), {0, -top});
  if (adjustBottom) rect->SetOffsets({0, bottom}, rect->OffsetMax());
  if (adjustYPosition) rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, bottom));
}

}  // namespace Vantu
