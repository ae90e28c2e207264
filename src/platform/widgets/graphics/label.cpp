/*
 * Keeps the layout, the measured size and the mesh, each with a record of what it was made from,
 * and works one out again when that record no longer matches. A new layout, or handing out letters
 * to edit, drops the mesh's record, so the next Paint builds it again.
 */
#include "platform/widgets/graphics/label.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

Label::Label(std::string text, const TextStyle& style, Color color) : text(std::move(text)), style(style) {
  this->color = color;
}

bool Label::BringUpToDate(std::optional<Source>& source, const Rect& area) const {
  // The finish of the letters moves none of them.
  if (source) source->style.fontMaterial = style.fontMaterial;
  if (source && source->area == area && source->text == text && source->style == style) return false;
  // Recorded before the caller has done the work, so a true answer obliges it to follow at once.
  source = {text, style, area};
  return true;
}

const TextLayout& Label::CurrentLayout() {
  const Rect& area = Object()->LocalRect();
  if (BringUpToDate(_laidOut, area)) {
    _layout = LayOutText(text, style, area);
    _meshed.reset();
  }
  return _layout;
}

Vec2 Label::PreferredSize(float widthLimit) {
  // The rectangle merely carries the width limit into the comparison.
  if (BringUpToDate(_measured, {{}, {widthLimit, 0}})) _preferredSize = MeasureText(text, style, widthLimit);
  return _preferredSize;
}

std::span<TextCharacter> Label::EditCharacters() {
  CurrentLayout();
  // The caller changes the letters after this returns, unseen, so the mesh is given up beforehand.
  _meshed.reset();
  return _layout.characters;
}

void Label::Paint(Painter& painter, const Mat4& toWorld, Brush brush) {
  if (text.empty() || color.a <= 0) return;

  // CharacterCount may lay the text out and drop `_meshed`, so it must precede the comparison.
  // Alpha is left out of the mesh and goes into the tint, so a fade rebuilds nothing.
  const MeshSource wanted{std::clamp(visibleCharacters, 0, CharacterCount()), color.WithAlpha(1)};
  if (_meshed != wanted) {
    _mesh.Build(std::span(_layout.characters).first(wanted.characters), style.face, wanted.color);
    _meshed = wanted;
  }
  brush.tint.a *= color.a;
  _mesh.Paint(painter, toWorld, brush, style.fontMaterial, _layout.size);
}
