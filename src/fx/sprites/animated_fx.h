// Plays a sheet of frames, numbered row by row from the top left, on its object's image or mesh.
// Content makes one from a baked flipbook with Effects::Flip (content/effects/flipbooks.h).
#pragma once

#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

class Image;
class MeshRenderer;

namespace Vantu {

class AnimatedFX final : public Component {
 public:
  // What it does after its last frame. Only one on an image can fade out.
  enum class CompleteStatus { Nothing, Loop, Delete, Hide, FadeOut };

  // Off, it hides when it starts.
  bool autoPlay = true;
  int frames = 1;
  float currentFrame = 0;
  int horizontalFrames = 1;
  int verticalFrames = 1;
  int startFrame = 0;
  // Of one pass over all the frames.
  float seconds = 1;
  CompleteStatus onComplete = CompleteStatus::Delete;
  bool fadingOut = false;
  bool paused = false;
  // For an object whose mesh somebody else draws, from `uvs`.
  bool leavesMeshAlone = false;
  std::vector<Vec2> uvs;

  // Shows it, from the start.
  void replayAnimation();
  void Hide();
  int getCurrentFrame() const { return static_cast<int>(currentFrame); }
  Ref<Image> getImage() const { return TheRawImage; }
  // The mesh's own texture coordinates.
  const std::vector<Vec2>& getUVs() const { return originalUV; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  Rect FrameArea() const;
  void ShowFrame();
  void Complete();
  Routine FadeAway();

  std::vector<Vec2> originalUV;
  Ref<MeshRenderer> TheMeshFilter;
  Ref<Image> TheRawImage;
  bool _replayed = false;
};

}  // namespace Vantu
