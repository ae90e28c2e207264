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

float BlurFactor(const BlurEffect* blur) { return blur ? std::min(blur->blurFactor, 1.0f) : 0; }

// Under a full blur only a quarter-size picture is seen, so there is no need to draw more than half. Such a
// camera keeps its picture at half size, to draw again only what changes; one that draws over others shares
// a picture with them instead (SharedHalves).
bool DrawsAtHalf(const Camera& camera, std::span<Drawable* const> drawables) {
  return BlurFactor(EnabledEffect<BlurEffect>(camera)) >= kFullyFadedIn &&
         camera.clear != CameraClear::Nothing && !camera.target && !camera.backdrop &&
         !Glows(EnabledEffect<BloomEffect>(camera), drawables) && !EnabledEffect<FilterEffect>(camera);
}

// A camera that draws over others and ends under a full blur shows their pictures only through its blur,
// so, like a camera that clears (DrawsAtHalf), they are all drawn at half size into one picture. Returns,
// for each camera of the screen, the one under whose blur it is drawn so, if any.
std::vector<std::optional<std::size_t>> SharedHalves(std::span<const CameraView> views) {
  const auto plain = [](const Camera& camera) {
    return !camera.backdrop && !EnabledEffect<BlurEffect>(camera) && !EnabledEffect<FilterEffect>(camera);
  };
  std::vector<std::optional<std::size_t>> halfOf(views.size());
  for (std::size_t last = 0; last < views.size(); ++last) {
    const Camera& blurred = *views[last].camera;
    if (blurred.clear != CameraClear::Nothing || blurred.backdrop || EnabledEffect<FilterEffect>(blurred) ||
        BlurFactor(EnabledEffect<BlurEffect>(blurred)) < kFullyFadedIn ||
        Glows(EnabledEffect<BloomEffect>(blurred), views[last].drawables))
      continue;
    for (std::size_t first = last; first-- > 0;) {
      const CameraView& below = views[first];
      if (!plain(*below.camera) || below.camera->viewport != blurred.viewport ||
          Glows(EnabledEffect<BloomEffect>(*below.camera), below.drawables))
        break;
      if (below.camera->clear == CameraClear::Nothing) continue;
      for (std::size_t i = first; i <= last; ++i) halfOf[i] = last;
      break;
    }
  }
  return halfOf;
}

// How far the blur carries a change, in pixels of the screen: the quarter-size picture is softened
// twice, each time by up to 3.2 of its pixels at each step of 1 and 1.5, and read between pixels.
constexpr int kBlurReach = 64;

PixelBox Grown(const PixelBox& box, int by) {
  if (box.IsEmpty()) return box;
  return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

// A box of the screen in the pixels of a picture of the camera's box at a smaller size.
PixelBox Scaled(const PixelBox& box, const PixelBox& from, const Texture& to) {
  const Vec2 scale = to.Size() / Vec2(from.width, from.height);
  const glm::ivec2 low(glm::floor(Vec2(box.x - from.x, box.y - from.y) * scale) - 2.0f);
  const glm::ivec2 high(glm::ceil(Vec2(box.x + box.width - from.x, box.y + box.height - from.y) * scale) +
                        2.0f);
  return WholeOf(to).Overlap({low.x, low.y, high.x - low.x, high.y - low.y});
}

// The box round every mark of either list that the other lacks, or that has moved in the order.
PixelBox Differences(const std::vector<Mark>& before, const std::vector<Mark>& now) {
  std::vector<std::pair<std::uint64_t, std::uint32_t>> sorted(before.size());
  for (std::uint32_t i = 0; i < before.size(); ++i) sorted[i] = {before[i].look, i};
  std::ranges::sort(sorted);

  std::vector<bool> matched(before.size());
  PixelBox changed;
  std::uint32_t next = 0;  // Marks keep their order, so a match must come after the last one.
  for (const Mark& mark : now) {
    const auto found = std::ranges::lower_bound(sorted, std::pair(mark.look, next));
    if (found != sorted.end() && found->first == mark.look) {
      matched[found->second] = true;
      next = found->second + 1;
    } else {
      changed = changed.Around(mark.box);
    }
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!matched[i]) changed = changed.Around(before[i].box);
  }
  return changed;
}

// Below this share of the screen, painting again only what changed is worth while.
constexpr long kMostChangedPercent = 60;

}  // namespace

void Compositor::SetResolution(glm::ivec2 size) {
  if (_frame->Size() == Vec2(size)) return;
  _frame = Texture::RenderTarget(size.x, size.y);
  _layers.reset();
}

void Compositor::ClearFrame() {
  glBindFramebuffer(GL_FRAMEBUFFER, TextureStore::FramebufferOf(*_frame));
  Clear({0, 0, 0, 1});
}

void Compositor::PaintFrame(std::span<const CameraView> views, bool screen) {
  // Two seconds: an effect that comes and goes, as a dialog's blur does, need not make its pictures anew.
  constexpr int kFramesToKeepSpares = 120;
  ++_frames;
  std::erase_if(_spares,
                [this](const auto& spare) { return _frames - spare.second.lastUsed > kFramesToKeepSpares; });

  std::vector<const Camera*> cameras;
  std::vector<CameraView> onScreen;
  std::vector<Layer> layers;
  for (const CameraView& view : views) {
    if (view.camera->target) {
      // Drawn whole every time, so what shows its picture has changed too.
      TextureStore::WillDrawInto(*view.camera->target);
    } else if (screen) {
      cameras.push_back(view.camera);
      onScreen.push_back(view);
      layers.push_back(Survey(*view.camera, view.drawables));
    }
  }
  const std::vector<std::optional<std::size_t>> halfOf = SharedHalves(onScreen);
  for (std::size_t i = 0; i < layers.size(); ++i) layers[i].spreads |= halfOf[i].has_value();

  std::vector<bool> keepsBlur(layers.size());
  std::optional<PixelBox> limit;
  if (screen) {
    limit = Compare(cameras, layers, keepsBlur);
    if (!limit) ClearFrame();
    _repainted = limit.value_or(WholeOf(*_frame));
  }

  if (limit) _batcher.LimitTo(*_frame, *limit);
  for (const Layer& layer : layers) {
    if (layer.halfChanged) _batcher.LimitTo(*layer.half, *layer.halfChanged);
  }
  std::size_t i = 0;
  for (const CameraView& view : views) {
    if (view.camera->target) {
      PaintCamera(*view.camera, view.drawables, nullptr);
    } else if (screen) {
      Layer& layer = layers[i];
      const std::optional<std::size_t> under = halfOf[i++];
      if (under && keepsBlur[*under]) {
        // Only its blur is seen, and that is kept.
        if (*under == i - 1) Stretch(*layer.blurred, *_frame, layer.box);
      } else if (keepsBlur[i - 1]) {
        Stretch(*layer.blurred, *_frame, layer.box);
      } else {
        PaintCamera(*view.camera, view.drawables, &layer, under ? &Spare(layers[*under].box, 2) : nullptr);
      }
    }
  }
  _batcher.Unlimit();
  if (screen) _layers = std::move(layers);
}

Compositor::Layer Compositor::Survey(const Camera& camera, std::span<Drawable* const> drawables) {
  const Material replacement(camera.replacementShader);
  Pass pass = PassFor(camera);
  if (!replacement.shader.empty()) pass.replacement = &replacement;

  const BlurEffect* blur = EnabledEffect<BlurEffect>(camera);
  const BloomEffect* bloom = EnabledEffect<BloomEffect>(camera);
  const bool glows = Glows(bloom, drawables);
  const bool filtered = EnabledEffect<FilterEffect>(camera) != nullptr;
  Layer layer{.box = pass.box,
              .spreads = glows || filtered || BlurFactor(blur) > 0,
              .filtered = filtered,
              .wholeBlur = BlurFactor(blur) >= kFullyFadedIn,
              .drawnAtHalf = DrawsAtHalf(camera, drawables)};

  Fingerprint print;
  print.Add(pass.box);
  print.Add(pass.view.worldToClip);
  for (const Vec3& axis : {pass.view.position, pass.view.right, pass.view.up, pass.view.forward})
    print.Add(axis);
  print.Add(pass.light);
  print.Add(camera.clear);
  print.Add(camera.background);
  print.Add(std::string_view(camera.replacementShader));
  print.Add(camera.backdrop ? camera.backdrop->Version() : 0);
  print.Add(BlurFactor(blur));
  print.Add(glows);
  print.Add(layer.drawnAtHalf);
  if (glows) {
    print.Add(bloom->layerMask);
    for (const float value : {bloom->intensity, bloom->threshold, bloom->blurSize}) print.Add(value);
    print.Add(bloom->iterations);
    print.Add(bloom->divider);
    print.Add(bloom->color);
  }
  layer.look = print.Value();

  _batcher.BeginSurvey(pass, layer.marks);
  const auto& sky = Atmosphere::Current().sky;
  if (sky && !camera.backdrop && camera.clear == CameraClear::Sky) {
    _batcher.SetMode(PaintMode::Replace);
    Sky::Draw(_batcher, *sky, camera.farPlane / 2);
  }
  for (Drawable* drawable : drawables) {
    const bool canBeHidden = camera.backdrop && drawable->Order() < DrawOrder::kInterface;
    PaintDrawable(*drawable, canBeHidden ? PaintMode::ColourBehindDepth : PaintMode::Colour);
  }
  _batcher.End();
  return layer;
}

std::optional<PixelBox> Compositor::Compare(std::span<const Camera* const> cameras,
                                            std::vector<Layer>& layers, std::vector<bool>& keepsBlur) {
  if (!_layers || _layers->size() != layers.size()) return std::nullopt;

  PixelBox changed;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    Layer& before = (*_layers)[i];
    Layer& now = layers[i];
    if (now.filtered) return std::nullopt;

    const bool same = before.look == now.look;
    PixelBox own = same ? Differences(before.marks, now.marks) : now.box;
    // A camera that does not clear works on what those before it painted.
    const bool seesBelow = cameras[i]->clear == CameraClear::Nothing && !cameras[i]->backdrop;
    const bool altered = !own.IsEmpty() || (seesBelow && changed.Meets(now.box));
    if (same && !altered && now.wholeBlur && before.blurred) {
      keepsBlur[i] = true;
      now.blurred = std::move(before.blurred);
    } else if (same && now.drawnAtHalf && before.half && before.blurred) {
      // Only what changed is drawn again at half size, and the blur spreads it so far.
      now.halfChanged = Scaled(own, now.box, *before.half);
      now.half = std::move(before.half);
      now.blurred = std::move(before.blurred);
      own = Grown(own, kBlurReach);
    } else if (now.spreads) {
      // Its effects read the pixels round any that are painted again.
      own = now.box;
    }
    changed = changed.Around(own.Overlap(now.box));
  }

  const PixelBox whole = WholeOf(*_frame);
  changed = changed.Overlap(whole);
  if (changed.Area() * 100 > whole.Area() * kMostChangedPercent) return std::nullopt;
  return changed;
}

void Compositor::PaintWhole(std::span<const CameraView> views) {
  _layers.reset();
  PaintFrame(views, true);
}

void Compositor::Paint(const Camera& camera, std::span<Drawable* const> drawables) {
  if (camera.target) {
    TextureStore::WillDrawInto(*camera.target);
  } else {
    _layers.reset();
  }
  PaintCamera(camera, drawables, nullptr);
}

void Compositor::PaintCamera(const Camera& camera, std::span<Drawable* const> drawables, Layer* layer,
                             const Texture* sharedHalf) {
  const Material replacement(camera.replacementShader);
  Pass pass = PassFor(camera);
  if (!replacement.shader.empty()) pass.replacement = &replacement;

  const BlurEffect* blur = EnabledEffect<BlurEffect>(camera);
  const float blurFactor = BlurFactor(blur);
  const Texture* half = sharedHalf;
  if (!half && DrawsAtHalf(camera, drawables)) {
    half = &Spare(pass.box, 2);
    if (layer) {
      // Kept, so that a later frame need draw again only what changes.
      if (!layer->half || layer->half->Size() != half->Size()) layer->half = KeptPicture(half->Size());
      half = layer->half.get();
    }
  }
  Pass drawn = pass;
  if (half) {
    drawn.target = half;
    drawn.box = WholeOf(*half);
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
  if (blur) Blur(pass, blurFactor, half, layer);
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

void Compositor::Blur(const Pass& pass, float factor, const Texture* drawnAtHalf, Layer* layer) {
  // A step wider than one pixel skips pixels, so it must follow a narrow one.
  constexpr std::array kSteps{1.0f, 1.5f};
  if (factor <= 0) return;

  // Halved twice, so that every pixel counts and nothing sparkles as the camera moves.
  const Texture& half = drawnAtHalf ? *drawnAtHalf : Spare(pass.box, 2);
  const Texture* quarter = &Spare(pass.box, 4);
  if (layer && layer->wholeBlur) {
    const Vec2 size = quarter->Size();
    if (!layer->blurred || layer->blurred->Size() != size) layer->blurred = KeptPicture(size);
    quarter = layer->blurred.get();
  }
  if (!drawnAtHalf) Copy(*pass.target, pass.box, half);
  Copy(half, WholeOf(half), *quarter);
  for (const float step : kSteps) Soften(*quarter, Spare(pass.box, 4, 1), step * factor);

  const float opacity = std::min(factor / kFullyFadedIn, 1.0f);
  if (opacity < 1) {
    Cover(*pass.target, pass.box, {.texture = quarter, .tint = {1, 1, 1, opacity}}, PaintMode::Colour);
  } else {
    Stretch(*quarter, *pass.target, pass.box);
  }
}

// Every pixel of a kept picture is painted again before it is read, so one from the frame before serves as
// well as a new one, and costs the driver no allocation and clearing of fresh memory: while a camera moves
// under a blur, or the whole screen is painted again, its layer's pictures would otherwise be made anew at
// every frame.
TexturePtr Compositor::KeptPicture(Vec2 size) {
  if (_layers) {
    for (Layer& before : *_layers) {
      for (TexturePtr* kept : {&before.half, &before.blurred}) {
        if (*kept && (*kept)->Size() == size) return std::exchange(*kept, nullptr);
      }
    }
  }
  return Texture::RenderTarget(static_cast<int>(size.x), static_cast<int>(size.y));
}

const Texture& Compositor::Spare(const PixelBox& box, int divider, int which) {
  const glm::ivec2 size = glm::max(glm::ivec2(box.width, box.height) / std::max(divider, 1), 1);
  SparePicture& spare = _spares[{divider, which}];
  spare.lastUsed = _frames;
  if (!spare.texture || spare.texture->Size() != Vec2(size))
    spare.texture = Texture::RenderTarget(size.x, size.y);
  return *spare.texture;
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

// The same pixels as covering the box with the picture in PaintMode::Replace, at a fraction of the cost: a
// software driver copies pictures by a path of its own, many times quicker than it paints them.
void Compositor::Stretch(const Texture& picture, const Texture& target, const PixelBox& box) {
  const std::optional<PixelBox> limit = _batcher.LimitOf(target);
  const PixelBox kept = limit ? box.Overlap(*limit) : box;
  if (kept.IsEmpty()) return;
  glEnable(GL_SCISSOR_TEST);
  glScissor(kept.x, kept.y, kept.width, kept.height);
  Copy(picture, WholeOf(picture), TextureStore::FramebufferOf(target), box);
  glDisable(GL_SCISSOR_TEST);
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
