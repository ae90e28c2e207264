// Small things to put on a camera.
#pragma once

#include <string>

#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/scene/scene_object.h"

// Draws the finished picture through a material that shows its depth.
class PostProcessDepthGrayscale final : public Component {
 public:
  Material mat;

 private:
  void OnStart() override { Object()->GetOrAdd<FilterEffect>()->material = mat; }
};

// Marks the camera whose picture is smoke.
class SmokeEffect final : public FilterEffect {};

namespace Vantu {

// Has its camera draw everything with one shader.
class ReplaceShader final : public Component {
 public:
  std::string shader;

 private:
  void OnWake() override {
    if (!shader.empty()) Object()->Get<Camera>()->replacementShader = shader;
  }
};

// Draws its camera's view once, tiny and unseen, so that the pictures and shaders in it are loaded in good
// time.
class CameraRenderPreloadHack final : public Component {
  void OnStart() override {
    constexpr int kSize = 32;
    const Ref<Camera> camera = Object()->Get<Camera>();
    camera->target = Texture::RenderTarget(kSize, kSize);
    camera->Render();
    Destroy(Object());
  }
};

}  // namespace Vantu
