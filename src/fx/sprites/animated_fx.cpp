/*
 * Plays a sheet of pictures by moving a window over it, cell by cell, on a mesh if there is one
 * and otherwise on an image. Each update shows the current frame and then advances it by the time
 * passed. At the end a loop goes back to startFrame, while the other modes hold the last frame and
 * go to Complete.
 */
#include "fx/sprites/animated_fx.h"

#include "platform/render/mesh_renderer.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphics/image.h"
#include "team/specials/ui_power_selection_screen.h"

namespace Vantu {

void AnimatedFX::OnWake() {
  TheMeshFilter = Object()->Get<MeshRenderer>();
  TheRawImage = Object()->Get<Image>();
}

void AnimatedFX::OnStart() {
  currentFrame = static_cast<float>(startFrame);
  ShowFrame();
  // One that was built hidden only starts when it is first replayed.
  if (!autoPlay && !_replayed) Hide();
}

void AnimatedFX::replayAnimation() {
  // Set before SetActive, so that a first OnStart that follows from it does not hide the object
  // again.
  _replayed = true;
  currentFrame = static_cast<float>(startFrame);
  Object()->SetActive(true);
  ShowFrame();
}

void AnimatedFX::Hide() { Object()->SetActive(false); }

void AnimatedFX::OnUpdate() {
  ShowFrame();
  const auto count = static_cast<float>(frames);
  // With 8 frames in 2 seconds, 0.25 seconds adds one frame.
  if (!paused) currentFrame += Time::Delta() / seconds * count;

  if (onComplete == CompleteStatus::Loop) {
    if (currentFrame >= count) currentFrame = static_cast<float>(startFrame);
  } else if (currentFrame > count - 1) {
    // While the object lives, the next unpaused update passes the end and calls Complete again, so
    // the fade has to guard against a second start.
    currentFrame = count - 1;
    Complete();
  }
}

void AnimatedFX::Complete() {
  if (onComplete == CompleteStatus::Delete) Destroy(Object());
  if (onComplete == CompleteStatus::Hide) Hide();
  if (onComplete == CompleteStatus::FadeOut && !std::exchange(fadingOut, true)) StartRoutine(FadeAway());
}

Routine AnimatedFX::FadeAway() {
  constexpr float kSeconds = 0.3f;
  // What fades has covered the stage, so a special's creature need not be seen leaving.
  if (UIPowerSelectionScreen::instance) UIPowerSelectionScreen::instance->skipped = true;
  co_await NextFrame();
  co_await Over(kSeconds, [this](float t) {
    if (TheRawImage) TheRawImage->color = Color::White().WithAlpha(1 - t);
  });
  Destroy(Object());
}

Rect AnimatedFX::FrameArea() const {
  const Vec2 cell = 1.f / Vec2(horizontalFrames, verticalFrames);
  const int row = getCurrentFrame() / std::max(horizontalFrames, 1);
  const int column = getCurrentFrame() - row * horizontalFrames;
  // Rows count from the top, but the texture from the bottom: in a sheet of 4 by 2, frame 5 is row
  // 1, column 1, with its corner at (0.25, 0).
  return Rect::FromSize(Vec2(column, verticalFrames - 1 - row) * cell, cell);
}

void AnimatedFX::ShowFrame() {
  const Rect area = FrameArea();
  if (!TheMeshFilter) {
    if (TheRawImage) TheRawImage->uvRect = area;
    return;
  }

  std::vector<Vertex>& vertices = TheMeshFilter->mesh.vertices;
  // The mesh's own coordinates are kept because the loop below overwrites them. Worked out from
  // its last results, the window would shrink with every frame.
  for (std::size_t i = originalUV.size(); i < vertices.size(); ++i) originalUV.push_back(vertices[i].uv);
  uvs.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    uvs[i] = area.At(originalUV[i]);
    if (!leavesMeshAlone) vertices[i].uv = uvs[i];
  }
}

}  // namespace Vantu
