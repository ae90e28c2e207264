// A blob on the ground under a figure: as wide as its bones reach, and fading with distance.
// Its object carries the picture, in any kind of Surface.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/skeleton/skeleton.h"

class Camera;
class Surface;

class Shadow final : public Component {
 public:
  Vec3 offset;
  Vec3 scaleFactor{1};
  bool fadeShadowOverDistance = true;

  Ref<::Skeleton> Skeleton() const { return skel; }
  void SetSkeleton(Ref<::Skeleton> skeleton);
  // At first its parent. The skeleton is taken from it whenever the shadow is enabled.
  Node TrackedObject() const { return trackObject; }
  void SetTrackedObject(Node object) { trackObject = object; }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnLateUpdate() override;

  // Returns where it should lie.
  Vec3 FitToBones();
  void Shade(float opacity) const;

  Ref<Camera> _camera;
  Ref<::Skeleton> skel;
  float previousShadowAlpha = -1;
  Ref<Surface> _surface;
  Node trackObject;
  std::vector<Bone> shadowBones;
};
