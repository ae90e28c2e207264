// Text in its object's rectangle, with the markup of text/rich_text.h. Assign its fields and it follows.
// Its colour is the graphic's `color`; text that does not fit spills over unless the style lets it shrink.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>

#include "platform/text/text_layout.h"
#include "platform/text/text_mesh.h"
#include "platform/widgets/graphics/graphic.h"

class Label : public Graphic {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  explicit Label(std::string text = {}, const TextStyle& style = {}, Color color = Color::White());

  // All of these are up to date at once, drawn or not, and take no notice of `visibleCharacters`.
  const TextLayout& CurrentLayout();
  int CharacterCount() { return static_cast<int>(CurrentLayout().characters.size()); }
  Vec2 PreferredSize(float widthLimit = kUnlimitedWidth);

  // For moving corners and changing tints, letter by letter. Ask again for each frame's changes. They
  // hold until the text, style or rectangle changes, or until ResetCharacters.
  std::span<TextCharacter> EditCharacters();
  void ResetCharacters() { _laidOut.reset(); }

  void Paint(Painter& painter, const Mat4& toWorld, Brush brush) override;

  std::string text;
  TextStyle style;
  // Hides the rest without moving any: for text that types itself out.
  int visibleCharacters = kAllCharacters;

 private:
  // What a result was worked out from.
  struct Source {
    std::string text;
    TextStyle style;
    Rect area;
  };
  struct MeshSource {
    bool operator==(const MeshSource&) const = default;

    int characters = 0;
    Color color;
  };

  // Answers whether it had to be changed.
  bool BringUpToDate(std::optional<Source>& source, const Rect& area) const;

  TextLayout _layout;
  std::optional<Source> _laidOut;
  Vec2 _preferredSize;
  std::optional<Source> _measured;
  TextMesh _mesh;
  std::optional<MeshSource> _meshed;
};
