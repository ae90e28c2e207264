// Small helpers to the map's pictures and figures.
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class MeshRenderer;

namespace Vantu {

// Plays a sheet of frames, numbered row by row from the top left, on a map quad one unit square.
class MapObjectAnimatedFX : public Component {
 public:
  enum class CompleteStatus { Nothing, Loop, Delete, Hide };

  float verticalOffset = 0;  // World units.
  int frames = 1;
  int horizontalFrames = 1;
  int verticalFrames = 1;
  int startFrame = 0;
  float seconds = 1;  // Of all the frames.
  CompleteStatus onComplete = CompleteStatus::Delete;
  float currentFrame = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowFrame();

  Ref<MeshRenderer> TheMeshFilter;
};

// Keeps a picture in its place on its parent's, as that leans towards the camera.
class RPGObjectAttachment : public Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Vec3 offset;
};

// The same, turning.
class MillWheel final : public RPGObjectAttachment {
  void OnUpdate() override;

  float angle = 0;  // In turns.
};

// Tints a figure with the light of the hour.
class RPGSkeletonObject final : public Component {
  void OnLateUpdate() override;
};

// Tells shaders how far the map extends: this object's scale is its size.
class RPGMapShaderHack final : public Component {
  void OnWake() override;
};

// Keeps its camera where the main one is.
class CameraMapUnblur final : public Component {
  void OnLateUpdate() override;
};

}  // namespace Vantu

// A marker's mesh is only for whoever places it.
class MarkerBasic final : public Component {
  void OnStart() override;
};
