// A picture from the baked art (docs/assets.md): a region of a texture, with its size and pivot.
#pragma once

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

class Texture;

// Widths of the parts of a nine-sliced picture that do not stretch, in canvas units.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  bool operator==(const SpriteBorder&) const = default;
};

// A cheap value; the default one is "no sprite". Its pixels are not loaded until it is drawn.
// Everything here has y (and v) pointing up. Colours are premultiplied by alpha.
struct Sprite {
  // No sprite when the name is unknown. A flipbook's name gives its first frame.
  static Sprite Find(std::string_view name);
  // All of a texture made at run time.
  static Sprite Whole(std::shared_ptr<Texture> texture, glm::vec2 size);

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;

  // Corners of the quad to draw, in canvas units from the pivot.
  glm::vec2 QuadMin() const { return (trimMin - pivot) * size; }
  glm::vec2 QuadMax() const { return (trimMax - pivot) * size; }
  // The texture coordinate of a point given as a fraction of `size`, between trimMin and trimMax.
  glm::vec2 UvAt(glm::vec2 point) const {
    return uvMin + (point - trimMin) / (trimMax - trimMin) * (uvMax - uvMin);
  }

  std::string_view name;  // Valid for the whole run.
  std::shared_ptr<Texture> texture;
  glm::vec2 size{0, 0};         // As drawn, empty margin included, in canvas units.
  glm::vec2 pivot{0.5f, 0.5f};  // A fraction of `size`.
  // The empty margin is not stored: only this part of `size` is, and it lies at uvMin..uvMax.
  // Nine-sliced sprites, tiles and flipbook frames are never trimmed.
  glm::vec2 trimMin{0, 0}, trimMax{1, 1};
  glm::vec2 uvMin{0, 0}, uvMax{1, 1};
  SpriteBorder border;
};

// Frames in a grid that fills one texture, numbered row by row from the top left.
struct Flipbook {
  // No flipbook when the name is unknown. A plain sprite is a flipbook of one frame.
  static Flipbook Find(std::string_view name);

  explicit operator bool() const { return static_cast<bool>(sheet); }
  Sprite Frame(int index) const;

  Sprite sheet;  // Its UVs cover the whole grid; its size and pivot are those of one frame.
  int frames = 0, columns = 1, rows = 1;
};
