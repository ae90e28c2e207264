// Laid-out text as triangles, and the painting of them: shadow, outline, letters, inline sprites.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/render/painter.h"
#include "platform/render/sprite.h"
#include "platform/text/text_layout.h"

// <sprite name=coin> shows the baked sprite "coin", unless another was given for that name.
void SetInlineSprite(std::string name, Sprite sprite);

class TextMesh {
 public:
  // `color` is that of the characters that no tag colours.
  void Build(std::span<const TextCharacter> characters, Typeface face, Color color);
  void Paint(Painter& painter, const Mat4& toWorld, Brush brush, const FontMaterial& material,
             float size) const;

 private:
  struct Batch {
    TexturePtr texture;
    Mesh mesh;
  };

  static Mesh& MeshFor(std::vector<Batch>& batches, const TexturePtr& texture);
  static void Paint(const std::vector<Batch>& batches, Painter& painter, const Mat4& toWorld, Brush brush,
                    Color color);
  void AddGlyph(const TextCharacter& character, Typeface face, Color color);
  void AddSprite(const TextCharacter& character);

  std::vector<Batch> _letters;
  std::vector<Batch> _silhouettes;  // The letters without their colours, for outline and shadow.
  std::vector<Batch> _sprites;
};
