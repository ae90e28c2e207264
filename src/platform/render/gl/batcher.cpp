/*
 * Gathers the triangles of many draws into a few batches, each sent to OpenGL ES as one draw call.
 * A draw folds brush and material into vertex values, drops what cannot show, and joins a waiting
 * batch if no later one overlaps it. Whatever changes device state for the draws that follow, such
 * as a clip or a mask, must flush the queue first. Drawing goes between Begin() and End(), with
 * clips and masks as stacks. After BeginSurvey() the same calls paint nothing: each visible draw
 * leaves a fingerprint and a pixel box in the caller's list.
 */
#include "platform/render/gl/batcher.h"

#include <array>
#include <limits>

#include <GLES3/gl3.h>

#include "platform/render/gl/texture_store.h"
#include "platform/render/shaders.h"

namespace {

// Running this many pixels through a dearer shader than they need costs about one draw call on a
// software driver. Anything larger gets a draw call of its own.
constexpr float kDrawCallInPixels = 40'000;
// Half a step of an 8-bit channel: an alpha below this rounds to zero.
constexpr float kInvisible = 0.5f / 255;
// How many batches may wait to be drawn, and so how far back triangles may look for one to join.
constexpr std::size_t kWaitingBatches = 8;

Vec4 ToVec4(const Color& color) { return {color.r, color.g, color.b, color.a}; }

// Two bits for each axis, x highest. The point (2, 0, 0, 1) is beyond the right side only, which
// sets 1 and shifts it twice to 16. Comparing with w, without dividing, also works for points
// behind the camera.
unsigned SidesBeyond(const Vec4& clip) {
  unsigned sides = 0;
  for (int axis = 0; axis < 3; ++axis) {
    sides = sides << 2 | (clip[axis] < -clip.w) << 1 | (clip[axis] > clip.w);
  }
  return sides;
}

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// The part of a triangle inside the view, as a convex polygon of clip-space points. Each of the six sides
// of the view adds at most one corner, so it never needs the heap, however many triangles a frame clips.
struct ClippedPolygon {
  std::array<Vec4, 9> corners;
  std::size_t count = 0;

  void Add(const Vec4& corner) { corners[count++] = corner; }
};

// Cuts the triangle by one side of the view after another, each cut working on what the last one
// left. It works before the division by w, so corners behind the camera need no special case.
ClippedPolygon ClipToView(const Vec4& a, const Vec4& b, const Vec4& c) {
  ClippedPolygon polygon{.corners = {a, b, c}, .count = 3};
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {1.0f, -1.0f}) {
      ClippedPolygon kept;
      for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vec4& from = polygon.corners[i];
        const Vec4& to = polygon.corners[(i + 1) % polygon.count];
        // Distance inside this side, negative when beyond it. An edge going from 3 to -1 crosses
        // at 3 / (3 + 1), three quarters of the way along.
        const float fromInside = from.w - side * from[axis];
        const float toInside = to.w - side * to[axis];
        if (fromInside >= 0) kept.Add(from);
        if ((fromInside >= 0) != (toInside >= 0))
          kept.Add(glm::mix(from, to, fromInside / (fromInside - toInside)));
      }
      if (kept.count < 3) return {};
      polygon = kept;
    }
  }
  return polygon;
}

// The brush with the default material's own values folded in.
Brush WithMaterialValues(Brush brush) {
  if (!brush.material) return brush;
  const Material& material = *brush.material;
  brush.additive |= material.blend == Blend::Additive;
  // Only the default shader's colours are folded into the brush. A named shader is given its
  // material when its batch is drawn.
  if (!material.shader.empty()) return brush;

  for (const std::string_view name : {"_Color", "_ColorMultiplier"}) {
    if (material.Find(name)) brush.tint = brush.tint * material.GetColor(name);
  }
  if (const float factor = material.GetFloat("_TintFactor"); factor > 0) {
    brush.flash = material.GetColor("_TintColor");
    // Capped, because AppendTriangles() scales colours by one minus the flash, which must not turn
    // negative.
    brush.flash.a = std::min(factor, 1.0f);
  }
  return brush;
}

void DescribeAttribute(GLuint index, int floats, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                        reinterpret_cast<void*>(offset));
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void WriteColour(bool write) { glColorMask(write, write, write, write); }

}  // namespace

Batcher::Batcher() {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  // The array and both buffers stay bound: DrawOldest() uploads and draws without binding them
  // again.
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

  DescribeAttribute(0, 3, offsetof(BatchVertex, position));
  DescribeAttribute(1, 2, offsetof(BatchVertex, uv));
  DescribeAttribute(2, 4, offsetof(BatchVertex, multiply));
  DescribeAttribute(3, 3, offsetof(BatchVertex, add));
  // These three floats are gain, bias and textureSlot, read as one attribute, so the three must
  // stay next to each other in BatchVertex.
  DescribeAttribute(4, 3, offsetof(BatchVertex, gain));
  DescribeAttribute(5, 4, offsetof(BatchVertex, color));
  DescribeAttribute(6, 2, offsetof(BatchVertex, uv2));

  // Premultiplied alpha. An additive pixel is simply one whose alpha is zero.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Batcher::~Batcher() {
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
}

void Batcher::Begin(const Pass& pass) {
  _pass = pass;
  const auto limit = std::ranges::find(_limits, pass.target, &std::pair<const Texture*, PixelBox>::first);
  _limit = limit == _limits.end() ? std::nullopt : std::optional(limit->second);
  glBindFramebuffer(GL_FRAMEBUFFER, TextureStore::FramebufferOf(*pass.target));
  glViewport(pass.box.x, pass.box.y, pass.box.width, pass.box.height);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  // The pass's own box is the bottom of the stack. PopClip() never removes it, so there is always
  // a clip to read.
  _clips = {pass.box};
  ApplyClip();
}

void Batcher::BeginSurvey(const Pass& pass, std::vector<Mark>& marks) {
  _pass = pass;
  _marks = &marks;
  _limit.reset();
  // A survey changes _mode without touching the device. Putting the old value back at the end
  // keeps _mode true to the device's state.
  _modeBeforeSurvey = _mode;
  _clips = {pass.box};
}

// Takes effect at the next Begin() for this target. If a target is given twice, the first box is
// the one found.
void Batcher::LimitTo(const Texture& target, const PixelBox& box) { _limits.emplace_back(&target, box); }

std::optional<PixelBox> Batcher::LimitOf(const Texture& target) const {
  const auto limit = std::ranges::find(_limits, &target, &std::pair<const Texture*, PixelBox>::first);
  return limit == _limits.end() ? std::nullopt : std::optional(limit->second);
}

void Batcher::SetMode(PaintMode mode) {
  if (mode == _mode) return;
  if (_marks) {
    _mode = mode;
    return;
  }
  // Silhouettes differ only in their vertices.
  const auto isPlain = [](PaintMode m) { return m == PaintMode::Colour || m == PaintMode::Silhouette; };
  // Waiting batches were meant for the old blend and depth state, so they must be drawn before it
  // changes.
  if (!isPlain(mode) || !isPlain(_mode)) Flush();

  _mode = mode;
  SetEnabled(GL_BLEND, mode != PaintMode::Replace);
  SetEnabled(GL_DEPTH_TEST, mode == PaintMode::Depth || mode == PaintMode::ColourBehindDepth);
  // With the depth test off nothing is written to depth anyway, so the mask matters only in the
  // two modes that test.
  glDepthMask(mode != PaintMode::ColourBehindDepth);
  WriteColour(mode != PaintMode::Depth);
}

// Clips go first, so that a mask stamped under a wider clip is taken back over all of it. Pixels
// that the mask never reached fail the stencil test and keep their count.
void Batcher::Unwind() {
  while (_clips.size() > 1) PopClip();
  while (!_masks.empty()) PopMask();
}

void Batcher::End() {
  // Must run while a survey is still on: popping a mask then leaves a mark and does not touch the
  // stencil.
  Unwind();
  if (_marks) {
    _marks = nullptr;
    _mode = _modeBeforeSurvey;
    return;
  }
  Flush();
  SetMode(PaintMode::Colour);
  glDisable(GL_SCISSOR_TEST);
}

void Batcher::Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Mat4& toWorld, const Brush& givenBrush) {
  const Brush brush = WithMaterialValues(givenBrush);
  // Additive light hides nothing behind it, so it leaves no depth.
  if (brush.tint.a < kInvisible || (brush.additive && _mode == PaintMode::Depth)) return;

  const Material& material = MaterialFor(brush);
  Place(vertices, toWorld);
  const float area = KeepVisibleTriangles(vertices, indices, material);
  if (_visible.empty()) return;
  ++_visibleCount;

  // The least the shader program must do for this draw. Fog only dims an additive brush, which
  // `multiply` can carry, so that case does not ask for `add`.
  const ProgramFeatures needs{
      .textures = brush.texture ? 1 : 0,
      .remap = brush.field.has_value(),
      .add = brush.flash.a > 0 || (brush.fogged && _pass.fog.enabled && !brush.additive),
      .cutOut = _stampingMask || _mode == PaintMode::Depth};
  if (_marks) return NoteMark(vertices, brush, material, needs, BoxAroundVisible(material));
  const int slot = Join(material, brush.texture, needs, area, BoxAroundVisible(material));

  AppendTriangles(vertices, brush, material, slot);
  // Has to follow AppendTriangles(), which places the vertices in the batch and gives them the
  // plain gain and bias that this replaces.
  if (brush.field && brush.texture) SharpenField(vertices, brush);
}

const Material& Batcher::MaterialFor(const Brush& brush) {
  // An unnamed material's colours are in the brush by now, so one shared default stands for all of
  // them, and draws that differ only in such colours can share a batch.
  static const Material kDefault;
  const Material* material = _pass.replacement ? _pass.replacement : brush.material;
  const bool named = material && !material->shader.empty() && _programs.IsUsable(material->shader);
  return named ? *material : kDefault;
}

void Batcher::Place(std::span<const Vertex> vertices, const Mat4& toWorld) {
  // Runs parallel to the given vertices. Each entry starts without a batchIndex, which
  // AppendTriangles() takes to mean not yet copied.
  _placed.clear();
  for (const Vertex& vertex : vertices) {
    const Vec4 world = toWorld * Vec4(vertex.position, 1);
    const Vec4 clip = _pass.view.worldToClip * world;
    _placed.push_back({Vec3(world), clip, SidesBeyond(clip)});
  }
}

// Fills _visible, and returns about how many pixels those triangles cover.
float Batcher::KeepVisibleTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                    const Material& material) {
  // A named shader may read alpha as something else, and may move vertices into view.
  const bool named = !material.shader.empty();
  const bool displaced = named && Shaders::MovesVertices(material.shader);
  const float wholeView = static_cast<float>(_pass.box.width) * _pass.box.height;

  _visible.clear();
  float area = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array corners{indices[i], indices[i + 1], indices[i + 2]};
    // Checked before _placed is read with these indices.
    if (std::ranges::max(corners) >= vertices.size())
      throw std::out_of_range("A triangle names a missing vertex");
    const Placed &a = _placed[corners[0]], &b = _placed[corners[1]], &c = _placed[corners[2]];
    const auto isClear = [&](std::uint32_t index) { return vertices[index].color.a < kInvisible; };
    // A shared bit means that all three corners are beyond the same side, so no part can show.
    // Corners beyond different sides may still span the view, so such a triangle stays.
    if (!displaced && (a.outside & b.outside & c.outside) != 0) continue;
    if (!named && std::ranges::all_of(corners, isClear)) continue;

    _visible.insert(_visible.end(), corners.begin(), corners.end());
    if (!displaced) {
      area += PixelsCovered(a, b, c);
    } else {
      const bool inFront = a.clip.w > 0 && b.clip.w > 0 && c.clip.w > 0;
      // Only an estimate, made from where the corners stand before the shader moves them. A corner
      // behind the camera cannot be projected, so the whole view is assumed.
      area += inFront ? TriangleArea(ToPixels(a.clip), ToPixels(b.clip), ToPixels(c.clip)) : wholeView;
    }
  }
  return area;
}

float Batcher::PixelsCovered(const Placed& a, const Placed& b, const Placed& c) const {
  if ((a.outside | b.outside | c.outside) == 0) {
    return TriangleArea(ToPixels(a.clip), ToPixels(b.clip), ToPixels(c.clip));
  }
  const ClippedPolygon inView = ClipToView(a.clip, b.clip, c.clip);
  const auto& corner = inView.corners;
  float area = 0;
  // Splits the polygon into a fan around its first corner: five corners make three triangles, and
  // an empty polygon adds nothing.
  for (std::size_t i = 1; i + 1 < inView.count; ++i) {
    area += TriangleArea(ToPixels(corner[0]), ToPixels(corner[i]), ToPixels(corner[i + 1]));
  }
  return area;
}

Batcher::Box Batcher::BoxAroundVisible(const Material& material) const {
  const Box wholeView{Vec2(_pass.box.x, _pass.box.y) - 1.0f,
                      Vec2(_pass.box.x + _pass.box.width, _pass.box.y + _pass.box.height) + 1.0f};
  if (!material.shader.empty() && Shaders::MovesVertices(material.shader)) return wholeView;

  Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const std::uint32_t index : _visible) {
    const Vec4& clip = _placed[index].clip;
    // Such a corner has no place on the screen, so the draw is taken to touch everything.
    if (clip.w <= 0) return wholeView;
    const Vec2 pixel = ToPixels(clip);
    box.low = glm::min(box.low, pixel);
    box.high = glm::max(box.high, pixel);
  }
  // A pixel is painted when its middle is inside, so a pixel's width of margin is enough.
  return {box.low - 1.0f, box.high + 1.0f};
}

Vec2 Batcher::ToPixels(const Vec4& clip) const {
  // Dividing by w gives -1 to 1, which becomes 0 to 1. In a box 800 wide starting at 0, a quotient
  // of 0.5 becomes 0.75 and lands on pixel 600.
  const Vec2 share = Vec2(clip) / clip.w * 0.5f + 0.5f;
  return Vec2(_pass.box.x, _pass.box.y) + share * Vec2(_pass.box.width, _pass.box.height);
}

// Finds a batch for new triangles, beginning a new one if they cannot or should not share any that
// they may join. Returns their texture's slot.
int Batcher::Join(const Material& material, const Texture* texture, ProgramFeatures needs, float area,
                  const Box& box) {
  _joined = nullptr;
  // Goes from the newest batch back. Joining an older one paints these triangles before all later
  // batches, which is right only if none of those overlaps them. Overlapping the joined batch
  // itself is fine, since they go after its triangles.
  for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
    if (TryJoin(*batch, material, texture, needs, area)) {
      _joined = &*batch;
      break;
    }
    if (std::ranges::any_of(batch->covers, [&](const Box& other) { return other.Meets(box); })) break;
  }

  if (!_joined) {
    if (_batches.size() == kWaitingBatches) DrawOldest();
    // Used batches come back through this list, so their vectors keep the memory they have grown
    // to.
    if (_spareBatches.empty()) _spareBatches.emplace_back();
    _batches.push_back(std::move(_spareBatches.back()));
    _spareBatches.pop_back();
    _joined = &_batches.back();
    _joined->material = material;
    _joined->features = needs;
    _joined->area = area;
    if (texture) _joined->textures.push_back(texture);
  }
  // One box for each draw, not one around them all, so that later triangles can still slip through
  // the gaps between them.
  _joined->covers.push_back(box);
  if (!texture) return 0;
  return static_cast<int>(std::ranges::find(_joined->textures, texture) - _joined->textures.begin());
}

bool Batcher::TryJoin(Batch& batch, const Material& material, const Texture* texture, ProgramFeatures needs,
                      float area) {
  const bool isNewTexture = texture && std::ranges::find(batch.textures, texture) == batch.textures.end();
  // A fill has no picture to sample. To share a batch with pictures it is written with gain 0 and
  // bias 1, which takes the remap feature.
  const bool mixesFillAndPicture = (needs.textures == 0) != (batch.features.textures == 0);
  const ProgramFeatures shared{.textures = batch.features.textures + isNewTexture,
                               .remap = batch.features.remap || needs.remap || mixesFillAndPicture,
                               .add = batch.features.add || needs.add,
                               .cutOut = needs.cutOut};

  // Counts the pixels on either side that would get a dearer program than they need. A second
  // texture for a batch of 30,000 pixels, with 5,000 new ones, slows 35,000 and joins; with a
  // batch of 100,000 it gets its own draw call. If neither side's features change, the size does
  // not matter.
  const float slowedPixels = (shared == batch.features ? 0 : batch.area) + (shared == needs ? 0 : area);
  const bool joins = shared.textures <= ProgramFeatures::kMaxTextures && slowedPixels < kDrawCallInPixels &&
                     material == batch.material;
  if (!joins) return false;
  batch.features = shared;
  batch.area += area;
  if (isNewTexture) batch.textures.push_back(texture);
  return true;
}

void Batcher::AppendTriangles(std::span<const Vertex> vertices, const Brush& brush, const Material& material,
                              int slot) {
  const bool named = !material.shader.empty();
  const bool fogged = brush.fogged && _pass.fog.enabled;
  const Vec4 tint = ToVec4(brush.tint) * Vec4(brush.lit ? _pass.light : Vec3(1), 1);
  const Vec3 flash = Vec3(ToVec4(brush.flash)) * brush.flash.a;
  // Fog swallows added light; it does not turn it into fog.
  const Vec3 fogColour = brush.additive ? Vec3(0) : Vec3(ToVec4(_pass.fog.color));

  for (const std::uint32_t i : _visible) {
    // A vertex used by several triangles is copied once: a quad of two triangles adds six indices
    // but only four vertices.
    const bool isNew = !_placed[i].batchIndex;
    if (isNew) _placed[i].batchIndex = static_cast<std::uint32_t>(_joined->vertices.size());
    _joined->indices.push_back(*_placed[i].batchIndex);
    if (!isNew) continue;

    const Vertex& vertex = vertices[i];
    const Vec4 colour = named ? tint : tint * ToVec4(vertex.color);
    const float opacity = std::clamp(colour.w, 0.0f, 1.0f);
    // A silhouette keeps its opacity but loses all colour, so it darkens what is behind it in its
    // own shape.
    const float strength = _mode == PaintMode::Silhouette ? 0 : opacity;
    // Worked out at the vertices and blended between them. At 0.25, a colour keeps three quarters
    // of itself and gains a quarter of the fog's.
    const float fog = fogged ? _pass.fog.AmountAt(glm::distance(_placed[i].world, _pass.view.position)) : 0;

    // Colours are already multiplied by opacity, as the blend function expects. For an opaque
    // channel of 0.4 under a white flash of 0.5, without fog, `multiply` is 0.4 * 0.5 = 0.2 and
    // `add` is 0.5.
    _joined->vertices.push_back({
        .position = _placed[i].world,
        .uv = vertex.uv,
        // A flash lightens each channel towards its own, as light on paper would, so that even a red one
        // brightens what it falls on instead of darkening its blues and greens.
        .multiply = {Vec3(colour) * (Vec3(1) - flash) * (strength * (1 - fog)), brush.additive ? 0 : opacity},
        .add = glm::mix(flash, fogColour, fog) * strength,
        .gain = brush.texture ? 1.0f : 0.0f,
        .bias = brush.texture ? 0.0f : 1.0f,
        .textureSlot = static_cast<float>(slot),
        .color = ToVec4(vertex.color),
        .uv2 = vertex.uv2,
    });
  }
}

// Gives each triangle just appended a ramp one screen pixel wide, however large it appears.
void Batcher::SharpenField(std::span<const Vertex> vertices, const Brush& brush) {
  const auto pixelsAt = [&](std::size_t i) { return ToPixels(_placed[_visible[i]].clip); };
  const auto texelsAt = [&](std::size_t i) { return vertices[_visible[i]].uv * brush.texture->Size(); };

  for (std::size_t i = 0; i < _visible.size(); i += 3) {
    const float pixels = TriangleArea(pixelsAt(i), pixelsAt(i + 1), pixelsAt(i + 2));
    const float texels = TriangleArea(texelsAt(i), texelsAt(i + 1), texelsAt(i + 2));
    // The root turns a ratio of areas into one of lengths: 100 texels over 400 pixels make half a
    // texel a pixel. A triangle without area gets 1, which avoids dividing by zero.
    const float texelsPerPixel = pixels > 0 && texels > 0 ? std::sqrt(texels / pixels) : 1;
    // Half a texel a pixel with a range of 4 and no softness gives a gain of 1 / 0.125 = 8. An
    // edge at 0.5 then has a bias of -3.5, so the edge itself comes out at 0.5 * 8 - 3.5 = 0.5,
    // half covered.
    const float gain = 1 / (texelsPerPixel / brush.field->range + brush.field->softness);
    // Very small glyphs would otherwise show the whole of their quads, faintly.
    const float bias = std::min(0.5f - brush.field->edge * gain, 0.0f);
    // A vertex shared by two triangles ends up with the later one's values.
    for (const std::uint32_t index : std::span(_visible).subspan(i, 3)) {
      BatchVertex& appended = _joined->vertices[*_placed[index].batchIndex];
      appended.gain = gain;
      appended.bias = bias;
    }
  }
}

void Batcher::PushClip(const std::array<Vec3, 4>& corners) {
  Flush();
  const PixelBox outer = _clips.back();
  const Vec2 outerLow(outer.x, outer.y);
  const Vec2 outerHigh = outerLow + Vec2(outer.width, outer.height);

  // Starts inside out. If every corner is behind the camera it stays so, and the size is then held
  // at zero, a clip that shows nothing.
  Vec2 low = outerHigh;
  Vec2 high = outerLow;
  for (const Vec3& corner : corners) {
    const Vec4 clip = _pass.view.worldToClip * Vec4(corner, 1);
    if (clip.w <= 0) continue;
    // Held within the outer clip, so a nested clip can never show more than the one around it.
    const Vec2 pixel = glm::clamp(glm::round(ToPixels(clip)), outerLow, outerHigh);
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  const glm::ivec2 corner(low);
  const glm::ivec2 size(glm::max(high - low, Vec2(0)));
  _clips.push_back({corner.x, corner.y, size.x, size.y});
  ApplyClip();
}

void Batcher::PopClip() {
  if (_clips.size() <= 1) return;
  Flush();
  _clips.pop_back();
  ApplyClip();
}

void Batcher::ApplyClip() {
  if (_marks) return;
  // The limit is applied only here and is not kept on the stack, so popping a clip cannot lose it.
  const PixelBox box = _limit ? _clips.back().Overlap(*_limit) : _clips.back();
  glScissor(box.x, box.y, box.width, box.height);
}

// The stencil counts how many masks each pixel is inside.
void Batcher::PushMask(const Mesh& shape, const Mat4& toWorld, const Texture* texture) {
  // Keeps its own copy of the shape, because PopMask() must draw the same triangles again to undo
  // the stamp. The texture is held only by pointer and must last until then.
  Mask mask{shape, toWorld, texture};
  // A mask cuts the same shape however faint its own picture is.
  for (Vertex& vertex : mask.shape.vertices) vertex.color = {1, 1, 1, 1};
  // Comes before the mask is listed, so StampMask() still sees the count of the outer masks.
  StampMask(mask, GL_INCR);
  _masks.push_back(std::move(mask));
  ApplyMaskTest();
}

void Batcher::PopMask() {
  if (_masks.empty()) return;
  StampMask(_masks.back(), GL_DECR);
  _masks.pop_back();
  ApplyMaskTest();
}

void Batcher::StampMask(const Mask& mask, unsigned operation) {
  if (_marks) {
    _stampingMask = true;
    Draw(mask.shape, mask.toWorld, {.texture = mask.texture});
    _stampingMask = false;
    return;
  }
  Flush();
  glEnable(GL_STENCIL_TEST);
  // With one mask in place, pushing a second raises only pixels at 1, and they become 2. A second
  // triangle of the shape then finds 2 and leaves them, so overlaps count once. When popping, the
  // mask is still listed, so pixels at 2 go back to 1.
  glStencilFunc(GL_EQUAL, static_cast<GLint>(_masks.size()), 0xFF);
  glStencilOp(GL_KEEP, operation, operation);
  WriteColour(false);

  _stampingMask = true;
  Draw(mask.shape, mask.toWorld, {.texture = mask.texture});
  // The stamp itself must reach the device before the colour and stencil settings change again.
  Flush();
  _stampingMask = false;
  WriteColour(_mode != PaintMode::Depth);
}

void Batcher::ApplyMaskTest() {
  if (_marks) return;
  SetEnabled(GL_STENCIL_TEST, !_masks.empty());
  glStencilFunc(GL_EQUAL, static_cast<GLint>(_masks.size()), 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Batcher::Flush() {
  while (!_batches.empty()) DrawOldest();
}

void Batcher::DrawOldest() {
  Batch& batch = _batches.front();
  if (!batch.indices.empty()) {
    // The program is picked only now, since the features may have grown with each draw that
    // joined.
    _programs.Get(batch.material.shader, batch.features).Use(_pass.view, batch.material);
    // Textures are bound in list order, which is the slot number that Join() gave out.
    for (int slot = 0; const Texture* texture : batch.textures) TextureStore::Bind(*texture, slot++);

    glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices).size_bytes(), batch.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(batch.indices).size_bytes(), batch.indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_drawCalls;
  }
  batch.vertices.clear();
  batch.indices.clear();
  batch.textures.clear();
  batch.covers.clear();
  batch.material = {};
  batch.features = {};
  batch.area = 0;
  _spareBatches.push_back(std::move(batch));
  // This moves the remaining batches, so pointers into the queue do not survive it. Join() sets
  // _joined only after any call to this.
  _batches.erase(_batches.begin());
}

// Everything that decides the pixels: the triangles just as they would go to the device, what they are
// painted with and how, and the clip. Where in a batch they would go makes no difference.
void Batcher::NoteMark(std::span<const Vertex> vertices, const Brush& brush, const Material& material,
                       ProgramFeatures needs, const Box& around) {
  const PixelBox& clip = _clips.back();
  const glm::ivec2 low(glm::floor(around.low));
  const glm::ivec2 high(glm::ceil(around.high));
  const PixelBox box = clip.Overlap({low.x, low.y, high.x - low.x, high.y - low.y});
  if (box.IsEmpty()) return;

  // A spare batch that is never drawn, so the same code that fills real batches supplies the
  // vertices to fingerprint.
  _joined = &_surveyed;
  AppendTriangles(vertices, brush, material, 0);
  if (brush.field && brush.texture) SharpenField(vertices, brush);

  Fingerprint print;
  print.Add(_mode);
  print.Add(_stampingMask);
  for (const int feature : {needs.textures, int{needs.remap}, int{needs.add}, int{needs.cutOut}})
    print.Add(feature);
  print.Add(brush.texture ? brush.texture->Version() : 0);
  // The same triangles under another clip show other pixels, so the clip counts too.
  print.Add(clip);
  AddMaterial(print, material);
  print.AddAll(std::span<const BatchVertex>(_surveyed.vertices));
  print.AddAll(std::span<const std::uint32_t>(_surveyed.indices));
  _marks->push_back({print.Value(), box});

  _surveyed.vertices.clear();
  _surveyed.indices.clear();
  _joined = nullptr;
}

void Batcher::AddMaterial(Fingerprint& print, const Material& material) const {
  const auto addValue = [&](const std::string& name, const ShaderValues::Value& value) {
    print.Add(std::string_view(name));
    // The kind of value goes in as well, so that values of different types do not pass for one
    // another.
    print.Add(value.index());
    if (const float* number = std::get_if<float>(&value)) print.Add(*number);
    if (const Vec4* vector = std::get_if<Vec4>(&value)) print.Add(*vector);
    if (const TexturePtr* texture = std::get_if<TexturePtr>(&value)) {
      print.Add(*texture ? (*texture)->Version() : 0);
    }
  };
  print.Add(std::string_view(material.shader));
  print.Add(material.blend);
  for (const auto& [name, value] : material.All()) addValue(name, value);
  if (material.shader.empty()) return;

  // A named shader may also read any of the shared values.
  const ShaderSource* source = Shaders::Find(material.shader);
  for (const auto& [name, value] : Shaders::Globals().All()) {
    // A plain text search: a name that is only part of a longer one also counts as read. That can
    // make prints differ without need, but does not miss a value the source names.
    const bool read = source && (source->declarations.find(name) != std::string::npos ||
                                 source->vertex.find(name) != std::string::npos ||
                                 source->fragment.find(name) != std::string::npos);
    // A value that the material sets itself has been added above, so the shared one of that name
    // is left out.
    if (read && !material.Find(name)) addValue(name, value);
  }
}
