// A view of the scene, looking along its object's forward direction.
//
// Viewport points run from (0, 0) at the bottom left of the camera's picture to (1, 1); screen
// points are pixels from the bottom left of the screen. The z of either is the distance in front
// of the camera, in world units.
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

// What a camera does to its part of the picture before it draws.
enum class CameraClear { Sky, SolidColor, Nothing };

class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  // The first enabled camera whose object is tagged kMainTag, or none.
  static Ref<Camera> Main();
  // The enabled cameras in drawing order.
  static std::vector<Ref<Camera>> AllEnabled();
  // An orthographic camera that outlives scenes and draws after all others, one unit to a pixel,
  // with the screen's bottom left at the world's origin. It sees no layer, only the canvases given to it.
  static Ref<Camera> Overlay();

  bool Sees(int layer) const { return Layers::Includes(cullingMask, layer); }
  // Where on the screen, or on its target, it draws.
  Rect PixelRect() const;
  float Aspect() const;
  // The height in world units of what it sees at a distance.
  float ViewHeightAt(float distance) const;
  Mat4 WorldToClip() const;

  Vec3 WorldToViewport(const Vec3& point) const;
  Vec3 ViewportToWorld(const Vec3& point) const;
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec3& point) const;
  Vec3 ScreenToViewport(const Vec3& point) const;
  Vec3 ViewportToScreen(const Vec3& point) const;
  // Rays start on the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const;

  // Takes the other's placement, lens, mask and clearing; not its target, backdrop or listeners.
  void CopyFrom(const Camera& other);
  // Draws now, enabled or not. Meant for a camera with a target.
  void Render();

  bool orthographic = false;
  float fieldOfView = 60;      // Vertical, in degrees.
  float orthographicSize = 5;  // Half the height of the view, in world units.
  float nearPlane = 0.3f;
  float farPlane = 1000;

  LayerMask cullingMask = Layers::kAll;
  int order = 0;                  // Cameras draw from the lowest order up.
  Rect viewport{{0, 0}, {1, 1}};  // Its share of the screen.
  CameraClear clear = CameraClear::SolidColor;
  Color background{0, 0, 0, 1};

  // A Texture::RenderTarget to draw into in place of the screen.
  TexturePtr target;
  // A render target that another camera filled from this same point of view. It replaces clearing,
  // and whatever stood in it (DrawOrder::kStanding) still hides what this camera draws behind it.
  TexturePtr backdrop;
  // When set, it draws everything with this shader.
  std::string replacementShader;

  // Raised after each time it draws, and just the same when drawing is off.
  Event<> rendered;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
