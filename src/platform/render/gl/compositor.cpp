#include "platform/render/gl/compositor.h"

#include <GLES3/gl3.h>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/drawable.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/light.h"
#include "platform/render/shaders.h"
#include "platform/render/sky.h"
#include "platform/scene/scene_object.h"

namespace {

// A nine-pixel bell curve in five look-ups, each of the outer four falling between two pixels.
const ShaderRegistration kSoften("Soften", {.declarations = "uniform vec2 _Step; uniform float _Threshold;",
                                            .fragment = R"(
  vec4 sum = Texel(uv) * 0.227027 + (Texel(uv + _Step * 1.384615) + Texel(uv - _Step * 1.384615)) * 0.316216 +
             (Texel(uv + _Step * 3.230769) + Texel(uv - _Step * 3.230769)) * 0.070270;
  return vec4(max(sum.rgb - _Threshold, 0.0), 1.0);)"});

PixelBox WholeOf(const Texture& target) { return {0, 0, target.Width(), target.Height()}; }

void Copy(const Texture& from, const PixelBox& source, GLuint to, const PixelBox& box,
          GLbitfield planes = GL_COLOR_BUFFER_BIT) {
  const bool sameSize = source.width == box.width && source.height == box.height;
  const GLuint reading = TextureStore::FramebufferOf(from);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(source.x, source.y, source.x + source.width, source.y + source.height, box.x, box.y,
                    box.x + box.width, box.y + box.height, planes,
                    sameSize || planes != GL_COLOR_BUFFER_BIT ? GL_NEAREST : GL_LINEAR);
}

void Copy(const Texture& from, const PixelBox& source, const Texture& to) {
  Copy(from, source, TextureStore::FramebufferOf(to), WholeOf(to));
}

void Clear(const Color& color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

Vec3 SceneLight() {
  const auto strength = [](const Color& color, float intensity) {
    return Vec3(color.r, color.g, color.b) * intensity;
  };
  const AtmosphereSettings& air = Atmosphere::Current();
  Vec3 total = strength(air.ambientColor, air.ambientIntensity);
  for (const Ref<Light>& light : Light::AllEnabled()) {
    if (light->type == LightType::Directional) total += strength(light->color, light->intensity);
  }
  return glm::min(total, Vec3(1));
}

template <typename Effect>
const Effect* EnabledEffect(const Camera& camera) {
  const Ref<Effect> effect = camera.Object()->Get<Effect>();
  return effect && effect->IsEnabled() ? &*effect : nullptr;
}

// The reduced picture is soft even before it is blurred, so a light blur is faded in.
constexpr float kFullyFadedIn = 0.3f;

bool Glows(const BloomEffect* bloom, std::span<Drawable* const> drawables) {
  return bloom && bloom->intensity > 0 && std::ranges::any_of(drawables, [&](const Drawable* drawable) {
           return Layers::Includes(bloom->layerMask, drawable->Object()->Layer());
         });
}

bool Stands(const Drawable& drawable) {
  return drawable.Order() >= DrawOrder::kStanding && drawable.Order() < DrawOrder::kEffects;
}

}  // namespace

void Compositor::SetResolution(glm::ivec2 size) {
  if (_frame->Size() != Vec2(size)) _frame = Texture::RenderTarget(size.x, size.y);
}

void Compositor::ClearFrame() {
  glBindFramebuffer(GL_FRAMEBUFFER, TextureStore::FramebufferOf(*_frame));
  Clear({0, 0, 0, 1});
}

void Compositor::Paint(const Camera& camera, std::span<Drawable* const> drawables) {
  const Material replacement(camera.replacementShader);
  Pass pass = PassFor(camera);
  if (!replacement.shader.empty()) pass.replacement = &replacement;

  // Under a full blur only a quarter-size picture is seen, so there is no need to draw more than half. A
  // camera that draws over another is left at full size: in play that made the map's slowest frames slower.
  const BlurEffect* blur = EnabledEffect<BlurEffect>(camera);
  const float blurFactor = blur ? std::min(blur->blurFactor, 1.0f) : 0;
  const bool drawnAtHalf = blurFactor >= kFullyFadedIn && camera.clear != CameraClear::Nothing &&
                           !camera.target && !camera.backdrop &&
                           !Glows(EnabledEffect<BloomEffect>(camera), drawables) &&
                           !EnabledEffect<FilterEffect>(camera);
  Pass drawn = pass;
  if (drawnAtHalf) {
    drawn.target = &Spare(pass.box, 2);
    drawn.box = WholeOf(*drawn.target);
  }

  PaintBackground(camera, drawn);
  for (Drawable* drawable : drawables) {
    const bool canBeHidden = camera.backdrop && drawable->Order() < DrawOrder::kInterface;
    PaintDrawable(*drawable, canBeHidden ? PaintMode::ColourBehindDepth : PaintMode::Colour);
  }
  if (camera.target) {
    glClear(GL_DEPTH_BUFFER_BIT);
    for (Drawable* drawable : drawables) {
      if (Stands(*drawable)) PaintDrawable(*drawable, PaintMode::Depth);
    }
  }
  _batcher.End();

  if (const auto* bloom = EnabledEffect<BloomEffect>(camera)) Bloom(drawn, *bloom, drawables);
  if (const auto* filter = EnabledEffect<FilterEffect>(camera)) Filter(drawn, filter->material);
  if (blur) Blur(pass, blurFactor, drawnAtHalf);
}

Pass Compositor::PassFor(const Camera& camera) const {
  const Texture& target = camera.target ? *camera.target : *_frame;
  const Rect& share = camera.viewport;
  const glm::ivec2 corner(glm::round(share.min * target.Size()));
  const glm::ivec2 size(glm::round(share.Size() * target.Size()));
  const auto object = camera.Object();
  return {
      .target = &target,
      .box = {corner.x, corner.y, size.x, size.y},
      .view = {camera.WorldToClip(), object->Position(), object->Right(), object->Up(), object->Forward()},
      .fog = Atmosphere::Current().fog,
      .light = SceneLight()};
}

// Begins the pass, too.
void Compositor::PaintBackground(const Camera& camera, const Pass& pass) {
  if (camera.backdrop) {
    for (const GLbitfield plane : {GL_COLOR_BUFFER_BIT, GL_DEPTH_BUFFER_BIT}) {
      Copy(*camera.backdrop, WholeOf(*camera.backdrop), TextureStore::FramebufferOf(*pass.target), pass.box,
           plane);
    }
  }
  _batcher.Begin(pass);
  if (camera.backdrop || camera.clear == CameraClear::Nothing) return;

  Clear(camera.background);
  if (const auto& sky = Atmosphere::Current().sky; sky && camera.clear == CameraClear::Sky) {
    _batcher.SetMode(PaintMode::Replace);
    Sky::Draw(_batcher, *sky, camera.farPlane / 2);
  }
}

void Compositor::PaintDrawable(Drawable& drawable, PaintMode mode) {
  _batcher.SetMode(mode);
  Log::Guard([&] { drawable.Draw(_batcher); });
  _batcher.Unwind();
}

// Draws the glowing things again, small, with whatever stands in front of them in black.
void Compositor::Bloom(const Pass& pass, const BloomEffect& bloom, std::span<Drawable* const> drawables) {
  const auto glows = [&](const Drawable* drawable) {
    return Layers::Includes(bloom.layerMask, drawable->Object()->Layer());
  };
  if (bloom.intensity <= 0 || std::ranges::none_of(drawables, glows)) return;

  const Texture& glow = Spare(pass.box, bloom.divider);
  Pass small = pass;
  small.target = &glow;
  small.box = WholeOf(glow);
  _batcher.Begin(small);
  Clear({0, 0, 0, 1});
  const int visibleBefore = _batcher.VisibleCount();
  const auto anyGlow = [&] { return _batcher.VisibleCount() > visibleBefore; };
  for (Drawable* drawable : drawables) {
    if (glows(drawable)) {
      PaintDrawable(*drawable, PaintMode::Colour);
    } else if (anyGlow() && Stands(*drawable)) {
      PaintDrawable(*drawable, PaintMode::Silhouette);
    }
  }
  _batcher.End();
  if (!anyGlow()) return;

  for (int i = 0; i < bloom.iterations; ++i) {
    Soften(glow, Spare(pass.box, bloom.divider, 1), bloom.blurSize + i, i == 0 ? bloom.threshold : 0);
  }
  const Color tint = bloom.color * Color::Grey(bloom.intensity);
  Cover(*pass.target, pass.box, {.texture = &glow, .tint = tint, .additive = true}, PaintMode::Colour);
}

void Compositor::Filter(const Pass& pass, const Material& material) {
  const Texture& picture = Spare(pass.box, 1);
  Copy(*pass.target, pass.box, picture);
  Cover(*pass.target, pass.box, {.texture = &picture, .material = &material}, PaintMode::Replace);
}

void Compositor::Blur(const Pass& pass, float factor, bool drawnAtHalf) {
  // A step wider than one pixel skips pixels, so it must follow a narrow one.
  constexpr std::array kSteps{1.0f, 1.5f};
  if (factor <= 0) return;

  // Halved twice, so that every pixel counts and nothing sparkles as the camera moves.
  const Texture& half = Spare(pass.box, 2);
  const Texture& quarter = Spare(pass.box, 4);
  if (!drawnAtHalf) Copy(*pass.target, pass.box, half);
  Copy(half, WholeOf(half), quarter);
  for (const float step : kSteps) Soften(quarter, Spare(pass.box, 4, 1), step * factor);

  const float opacity = std::min(factor / kFullyFadedIn, 1.0f);
  Cover(*pass.target, pass.box, {.texture = &quarter, .tint = {1, 1, 1, opacity}},
        opacity < 1 ? PaintMode::Colour : PaintMode::Replace);
}

const Texture& Compositor::Spare(const PixelBox& box, int divider, int which) {
  const glm::ivec2 size = glm::max(glm::ivec2(box.width, box.height) / std::max(divider, 1), 1);
  TexturePtr& spare = _spares[{divider, which}];
  if (!spare || spare->Size() != Vec2(size)) spare = Texture::RenderTarget(size.x, size.y);
  return *spare;
}

// Blurs the picture where it lies: across into the spare, then upward and back.
void Compositor::Soften(const Texture& picture, const Texture& spare, float radius, float threshold) {
  const Vec2 step = radius / picture.Size();
  Material material("Soften");
  material.SetVector("_Step", {step.x, 0, 0, 0});
  material.SetFloat("_Threshold", threshold);
  Cover(spare, WholeOf(spare), {.texture = &picture, .material = &material}, PaintMode::Replace);

  material.SetVector("_Step", {0, step.y, 0, 0});
  material.SetFloat("_Threshold", 0);
  Cover(picture, WholeOf(picture), {.texture = &spare, .material = &material}, PaintMode::Replace);
}

void Compositor::Cover(const Texture& target, const PixelBox& box, const Brush& brush, PaintMode mode) {
  Mesh quad;
  quad.AddRect({{-1, -1}, {1, 1}}, {{0, 0}, {1, 1}});
  _batcher.Begin({.target = &target, .box = box});
  _batcher.SetMode(mode);
  _batcher.Draw(quad, Mat4(1), brush);
  _batcher.End();
}

void Compositor::Present(const PixelBox& box) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Clear({0, 0, 0, 1});
  Copy(*_frame, WholeOf(*_frame), 0, box);
}

Bitmap Compositor::ReadFrame() {
  Bitmap frame(_frame->Width(), _frame->Height());
  glBindFramebuffer(GL_FRAMEBUFFER, TextureStore::FramebufferOf(*_frame));
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.bytes.data());

  // GL gives the bottom row first, and a window shows no transparency.
  const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 4;
  const auto row = [&](int y) { return frame.bytes.data() + y * rowBytes; };
  for (int y = 0; y < frame.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(frame.height - 1 - y));
  for (std::size_t alpha = 3; alpha < frame.bytes.size(); alpha += 4) frame.bytes[alpha] = 255;
  return frame;
}
