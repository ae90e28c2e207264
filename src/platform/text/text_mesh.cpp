/*
 * Builds triangles from laid-out characters and paints them in layers. Building sorts the quads
 * into batches by texture: coloured letters, the same letters in white, and sprites. The letter
 * textures hold a distance field, so one glyph picture serves for the shadow, outline and face;
 * painting only moves the threshold at which a letter ends. Build must run again when the
 * characters or the text's colour change, while a new material or transform needs only another
 * Paint.
 */
#include "platform/text/text_mesh.h"

#include <algorithm>
#include <map>

#include <glm/ext/matrix_transform.hpp>

#include "platform/text/glyph_atlas.h"

namespace {

constexpr float kFieldRange = 2 * Font::kFieldSpread;
// Converts a length in em to a change of field value. If an em were 32 pixels and the spread 4,
// the range would be 8 and the value would change by 4 per em; an outline of 0.1 em would then
// move the edge from 0.5 to 0.1.
constexpr float kFieldValuePerEm = Font::kFieldPixelsPerEm / kFieldRange;
constexpr float kLetterEdge = 0.5f;

std::map<std::string, Sprite>& GivenSprites() {
  static std::map<std::string, Sprite> sprites;
  return sprites;
}

// The name is looked up while a mesh is built, so a sprite given later shows only after the next
// Build.
Sprite InlineSprite(const std::string& name) {
  const auto given = GivenSprites().find(name);
  return given != GivenSprites().end() ? given->second : Sprite::Find(name);
}

// Covers `part`, in fractions of the character's quad, which may have been turned and scaled.
void AddQuad(Mesh& mesh, const TextCharacter& character, const Rect& part, const Rect& uv, Color color) {
  const auto vertex = [&](Vec2 corner) {
    const Vec2 at = part.min + corner * part.Size();
    // The character's corners run bottom left, top left, top right, bottom right. Mixing along
    // both sides and then across keeps the part in place on a turned quad.
    const Vec2 left = glm::mix(character.corners[0], character.corners[1], at.y);
    const Vec2 right = glm::mix(character.corners[3], character.corners[2], at.y);
    return Vertex{Vec3(glm::mix(left, right, at.x), 0), color, uv.min + corner * uv.Size()};
  };
  mesh.AddQuad(vertex({0, 0}), vertex({0, 1}), vertex({1, 1}), vertex({1, 0}));
}

}  // namespace

void SetInlineSprite(std::string name, Sprite sprite) { GivenSprites()[std::move(name)] = std::move(sprite); }

void TextMesh::Build(std::span<const TextCharacter> characters, Typeface face, Color color) {
  for (std::vector<Batch>* batches : {&_letters, &_silhouettes, &_sprites}) {
    // Only the meshes are emptied. The batches stay, with their textures, for the next text to
    // fill.
    for (Batch& batch : *batches) batch.mesh.Clear();
  }
  for (const TextCharacter& character : characters) {
    if (!character.visible) continue;
    if (character.sprite.empty()) {
      AddGlyph(character, face, character.color.value_or(color));
    } else {
      AddSprite(character);
    }
  }
}

void TextMesh::AddGlyph(const TextCharacter& character, Typeface face, Color color) {
  const Rect whole{{0, 0}, {1, 1}};
  const GlyphAtlas::Region& region = GlyphAtlas::Shared().RegionOf(face, character.glyph);
  AddQuad(MeshFor(_letters, region.page), character, whole, region.uv, color * character.tint);
  // White, so that the material alone sets the hue of outline and shadow whatever a tag says; the
  // text's alpha is kept, so they fade along with the letters.
  AddQuad(MeshFor(_silhouettes, region.page), character, whole, region.uv,
          Color{1, 1, 1, color.a} * character.tint);
}

void TextMesh::AddSprite(const TextCharacter& character) {
  const Sprite sprite = InlineSprite(character.sprite);
  // A sprite that is not found draws nothing, but the layout has already left its gap.
  if (!sprite) return;
  // Fits the sprite into the square without distortion: 100 by 50 gives a shape of (1, 0.5) and a
  // margin of (0, 0.25). The trimmed part is then placed inside that shape.
  const Vec2 shape = sprite.size / std::max(sprite.size.x, sprite.size.y);
  const Vec2 margin = (1.0f - shape) / 2.0f;
  const Rect part = Rect{margin + sprite.trimMin * shape, margin + sprite.trimMax * shape};
  AddQuad(MeshFor(_sprites, sprite.texture), character, part, Rect{sprite.uvMin, sprite.uvMax},
          character.tint);
}

// The reference holds only until another batch is added to the same list, so the quad is added at
// once.
Mesh& TextMesh::MeshFor(std::vector<Batch>& batches, const TexturePtr& texture) {
  const auto found = std::ranges::find(batches, texture, &Batch::texture);
  return found != batches.end() ? found->mesh : batches.emplace_back(Batch{texture}).mesh;
}

void TextMesh::Paint(Painter& painter, const Mat4& toWorld, Brush brush, const FontMaterial& material,
                     float size) const {
  const bool outlined = material.outline.a > 0 && material.outlineWidth > 0;
  const float outline = outlined ? std::min(material.outlineWidth, FontMaterial::kWidestOutline) : 0;
  const float outerEdge = kLetterEdge - outline * kFieldValuePerEm;

  if (material.shadow.a > 0) {
    // Outline and softness share one allowance: with a limit of 0.15 and an outline of 0.1, at
    // most 0.05 is left for softness.
    const float softness = std::min(material.shadowSoftness, FontMaterial::kWidestOutline - outline);
    brush.field = {kFieldRange, outerEdge, softness * kFieldValuePerEm};
    const Mat4 moved = glm::translate(toWorld, Vec3(material.shadowOffset * size, 0));
    Paint(_silhouettes, painter, moved, brush, material.shadow);
  }
  if (outlined) {
    brush.field = {kFieldRange, outerEdge};
    Paint(_silhouettes, painter, toWorld, brush, material.outline);
  }
  brush.field = {kFieldRange, kLetterEdge};
  Paint(_letters, painter, toWorld, brush, material.face);
  // Sprites are ordinary pictures and must not be drawn as distance fields.
  brush.field.reset();
  Paint(_sprites, painter, toWorld, brush, {1, 1, 1, 1});
}

void TextMesh::Paint(const std::vector<Batch>& batches, Painter& painter, const Mat4& toWorld, Brush brush,
                     Color color) {
  brush.tint = brush.tint * color;
  for (const Batch& batch : batches) {
    brush.texture = batch.texture.get();
    if (!batch.mesh.IsEmpty()) painter.Draw(batch.mesh, toWorld, brush);
  }
}
