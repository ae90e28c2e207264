// The painter that really draws: it gathers triangles into as few GL draw calls as is worth while.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/atmosphere.h"
#include "platform/render/gl/fingerprint.h"
#include "platform/render/gl/programs.h"
#include "platform/render/painter.h"

// A block of a render target's pixels, from its bottom left.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  long Area() const { return IsEmpty() ? 0 : static_cast<long>(width) * height; }
  bool Meets(const PixelBox& other) const { return !Overlap(other).IsEmpty(); }
  PixelBox Overlap(const PixelBox& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
  }
  // The box round both; an empty one adds nothing.
  PixelBox Around(const PixelBox& other) const {
    if (other.IsEmpty()) return *this;
    if (IsEmpty()) return other;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - bottom};
  }
  bool operator==(const PixelBox&) const = default;
};

// Where a run of drawing goes and what it is seen through.
struct Pass {
  const Texture* target = nullptr;
  PixelBox box;
  Viewpoint view;
  Fog fog;
  Vec3 light{1, 1, 1};
  const Material* replacement = nullptr;  // Stands in for every brush's material.
};

enum class PaintMode {
  Colour,
  ColourBehindDepth,  // Hidden wherever the target's depth is nearer.
  Depth,              // Leaves no colour, only the depth of what is solid.
  Silhouette,         // All black, to hide what lies behind.
  Replace,            // Overwrites without blending, which is much cheaper for a whole picture.
};

// What one Draw call would leave on its target, and the pixels within which it would.
struct Mark {
  std::uint64_t look = 0;
  PixelBox box;
};

class Batcher final : public Painter {
 public:
  Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;
  ~Batcher() override;

  void Begin(const Pass& pass);
  // Until End, draws nothing and instead notes a mark for each Draw call that would show.
  void BeginSurvey(const Pass& pass, std::vector<Mark>& marks);
  // Passes that begin after this draw into the target only inside the box, until Unlimit.
  void LimitTo(const Texture& target, const PixelBox& box);
  void Unlimit() { _limits.clear(); }
  // The box that passes into the target are held to, if any.
  std::optional<PixelBox> LimitOf(const Texture& target) const;
  void SetMode(PaintMode mode);
  // Pops whatever clips and masks a drawable left behind.
  void Unwind();
  void End();

  // Since the previous call.
  int TakeDrawCalls() { return std::exchange(_drawCalls, 0); }
  // How many Draw calls so far had anything in view.
  int VisibleCount() const { return _visibleCount; }

  using Painter::Draw;
  const Viewpoint& View() const override { return _pass.view; }
  void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
            const Brush& brush) override;
  void PushClip(const std::array<Vec3, 4>& corners) override;
  void PopClip() override;
  void PushMask(const Mesh& shape, const Mat4& toWorld, const Texture* texture) override;
  void PopMask() override;

 private:
  struct Placed {
    Vec3 world;
    Vec4 clip;
    unsigned outside;  // One bit for each side of the view that it lies beyond.
    std::optional<std::uint32_t> batchIndex;
  };

  struct Mask {
    Mesh shape;
    Mat4 toWorld;
    const Texture* texture;
  };

  // Screen pixels, from the bottom left.
  struct Box {
    Vec2 low;
    Vec2 high;
    bool Meets(const Box& other) const {
      return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
  };

  // Triangles that will go to the device in one draw call.
  struct Batch {
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<const Texture*> textures;
    Material material;
    ProgramFeatures features;
    float area = 0;           // Pixels.
    std::vector<Box> covers;  // Where each of its Draw calls lies.
  };

  const Material& MaterialFor(const Brush& brush);
  void Place(std::span<const Vertex> vertices, const Mat4& toWorld);
  float KeepVisibleTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                             const Material& material);
  Box BoxAroundVisible(const Material& material) const;
  // Pixels of the view that the triangle covers.
  float PixelsCovered(const Placed& a, const Placed& b, const Placed& c) const;
  Vec2 ToPixels(const Vec4& clip) const;
  int Join(const Material& material, const Texture* texture, ProgramFeatures needs, float area,
           const Box& box);
  bool TryJoin(Batch& batch, const Material& material, const Texture* texture, ProgramFeatures needs,
               float area);
  void DrawOldest();
  void AppendTriangles(std::span<const Vertex> vertices, const Brush& brush, const Material& material,
                       int slot);
  void SharpenField(std::span<const Vertex> vertices, const Brush& brush);
  void StampMask(const Mask& mask, unsigned operation);
  void ApplyClip();
  void ApplyMaskTest();
  void Flush();
  void NoteMark(std::span<const Vertex> vertices, const Brush& brush, const Material& material,
                ProgramFeatures needs, const Box& around);
  void AddMaterial(Fingerprint& print, const Material& material) const;

  Programs _programs;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;

  Pass _pass;
  PaintMode _mode = PaintMode::Colour;
  bool _stampingMask = false;
  std::vector<PixelBox> _clips;
  std::vector<Mask> _masks;

  // The triangles of the Draw call in hand.
  std::vector<Placed> _placed;
  std::vector<std::uint32_t> _visible;

  // Batches waiting to be drawn, in order. Triangles may join an earlier one than the last when they
  // overlap nothing in those after it, for then the order makes no difference to the picture.
  std::vector<Batch> _batches;
  std::vector<Batch> _spareBatches;
  Batch* _joined = nullptr;  // The one that the triangles in hand go to.

  // While surveying: where the marks go, and the batch that stands in for the one joined.
  std::vector<Mark>* _marks = nullptr;
  PaintMode _modeBeforeSurvey = PaintMode::Colour;
  Batch _surveyed;

  std::vector<std::pair<const Texture*, PixelBox>> _limits;
  std::optional<PixelBox> _limit;  // That of the pass in hand.

  int _drawCalls = 0;
  int _visibleCount = 0;
};
