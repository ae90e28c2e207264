// The painter that really draws: it gathers triangles into as few GL draw calls as is worth while.
#pragma once

#include <vector>

#include "platform/render/atmosphere.h"
#include "platform/render/gl/programs.h"
#include "platform/render/painter.h"

// A block of a render target's pixels, from its bottom left.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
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

class Batcher final : public Painter {
 public:
  Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;
  ~Batcher() override;

  void Begin(const Pass& pass);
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

  int _drawCalls = 0;
  int _visibleCount = 0;
};
