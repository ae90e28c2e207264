/*
 * Places text in a box in three stages: the text is shaped into glyphs once, wrapped into lines at
 * a trial size, and then each glyph gets its corners and baseline. Advances and line widths are in
 * em until the last stage, so a smaller size needs only a new wrapping, not a new shaping.
 * Measuring runs the first two stages at the full size. The y axis points up, so lines go down
 * from the highest baseline.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/text/rich_text.h"

namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr float kSpriteSide = 1.15f;    // Em.
constexpr float kSpriteMargin = 0.04f;  // Em, on each side.
constexpr float kShrinkStep = 0.96f;
// Text measured and then given exactly that room must not wrap over a rounding error.
constexpr float kSlack = 0.01f;

struct Piece {
  ShapedGlyph glyph;
  RichCharacter source;
};

// A half-open range of pieces. The range takes in trailing blanks and the line break, but the
// width stops at the last character that is not blank.
struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;  // Em.
};

struct Paragraphs {
  std::vector<Line> lines;
  float width = 0;  // Em.
  bool splitsAWord = false;
};

bool IsBlank(char32_t code) {
  return code == U' ' || code == U'\n' || code == U'\r' || code == U'\t' || code == kZeroWidthSpace;
}

// A hyphen or dash allows a break only after a character that is not blank: "well-known" may be
// split after the hyphen, while the minus of " -5" stays with its figure.
bool MayBreakAfter(std::span<const Piece> pieces, size_t index) {
  const char32_t code = pieces[index].source.code;
  const bool joinsWords = index > 0 && !IsBlank(pieces[index - 1].source.code);
  return IsBlank(code) || ((code == U'-' || code == U'\u2014') && joinsWords);
}

std::vector<Piece> Shape(std::string_view text, const TextStyle& style) {
  const auto characters = style.markup ? ParseRichText(text, style.emphasis) : ParsePlainText(text);
  std::u32string codes;
  for (const RichCharacter& character : characters) {
    // Exactly one code goes in for each character, sprites included, because the shaped glyphs
    // point back into the list by index.
    codes += IsBlank(character.code) || !character.sprite.empty() ? U' ' : character.code;
  }

  std::vector<Piece> pieces;
  for (ShapedGlyph glyph : Font::Of(style.face).Shape(codes)) {
    const RichCharacter& source = characters[glyph.character];
    if (!source.sprite.empty()) glyph.advance = kSpriteSide + 2 * kSpriteMargin;
    // Line breaks and zero-width spaces were shaped as spaces and must take no room; a tab keeps
    // the width of a space.
    if (IsBlank(source.code) && source.code != U' ' && source.code != U'\t') glyph.advance = 0;
    pieces.push_back({glyph, source});
  }
  return pieces;
}

// Takes pieces until one that is not blank passes the limit, then falls back to the last break.
// With a limit of 5 and characters 1 em wide, "ab cd ef" gives "ab cd " with width 5, as the
// trailing space may hang over.
Line TakeLine(std::span<const Piece> pieces, size_t begin, float limit, bool& splitsAWord) {
  Line line{begin, begin};
  std::optional<Line> atLastBreak;
  float pen = 0;
  while (line.end < pieces.size()) {
    const Piece& piece = pieces[line.end];
    pen += piece.glyph.advance;
    if (!IsBlank(piece.source.code)) {
      // The first visible character is taken even if it is too wide. Without that the line could
      // stay empty and Wrap would never advance.
      if (pen > limit && line.width > 0) {
        splitsAWord |= !atLastBreak;
        return atLastBreak.value_or(line);
      }
      line.width = pen;
    }
    ++line.end;
    if (piece.source.code == U'\n') break;
    // Blanks at the start of a line are no place to break, or a long word after them would leave a
    // line with nothing to see.
    if (line.width > 0 && MayBreakAfter(pieces, line.end - 1)) atLastBreak = line;
  }
  return line;
}

Paragraphs Wrap(std::span<const Piece> pieces, const TextStyle& style, float size, float width) {
  // The limit is in em: a width of 260 at size 26 allows about 10. A width of zero or less means
  // no limit, and then only line breaks end a line.
  const float limit = style.wrap && width > 0 ? (width + kSlack) / size : kUnlimitedWidth;
  Paragraphs wrapped;
  for (size_t next = 0; next < pieces.size(); next = wrapped.lines.back().end) {
    wrapped.lines.push_back(TakeLine(pieces, next, limit, wrapped.splitsAWord));
    wrapped.width = std::max(wrapped.width, wrapped.lines.back().width);
  }
  return wrapped;
}

Vec2 Extent(const Paragraphs& wrapped, const TextStyle& style, float size) {
  return Vec2(wrapped.width, static_cast<float>(wrapped.lines.size()) * style.lineSpacing) * size;
}

// A split word counts as not fitting even when the lines have room, so the text shrinks before it
// breaks a word.
bool Fits(const Paragraphs& wrapped, const TextStyle& style, float size, Vec2 room) {
  // The leading above the first line and below the last may hang over the edge.
  const Vec2 needed = Extent(wrapped, style, size) - Vec2(0, (style.lineSpacing - 1) * size);
  return !wrapped.splitsAWord && needed.x <= room.x + kSlack && needed.y <= room.y + kSlack;
}

std::array<Vec2, 4> Corners(Vec2 min, Vec2 max) { return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}; }

TextCharacter Place(const Piece& piece, const Font& font, Vec2 pen, float size) {
  TextCharacter character{.code = piece.source.code,
                          .baseline = pen.y,
                          .end = pen.x + piece.glyph.advance * size,
                          .glyph = piece.glyph.id,
                          .color = piece.source.color,
                          .sprite = piece.source.sprite};
  Vec2 min;
  Vec2 extent;
  if (!character.sprite.empty()) {
    // Centres the sprite on the middle of the capitals: with capitals 0.7 em high it reaches from
    // -0.225 to 0.925.
    min = {kSpriteMargin, (font.CapHeight() - kSpriteSide) / 2};
    extent = Vec2(kSpriteSide);
  } else if (const GlyphBox box = font.BoxOf(piece.glyph.id); !box.Empty()) {
    min = piece.glyph.offset + Vec2(box.corner) / float{Font::kFieldPixelsPerEm};
    extent = Vec2(box.size) / float{Font::kFieldPixelsPerEm};
  }
  character.visible = extent.x > 0;
  character.corners = Corners(pen + min * size, pen + (min + extent) * size);
  return character;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
  const std::vector<Piece> pieces = Shape(text, style);
  const Vec2 room = box.Size();
  float size = style.size;
  Paragraphs wrapped = Wrap(pieces, style, size, room.x);
  while (style.minSize > 0 && size > style.minSize && !Fits(wrapped, style, size, room)) {
    // Never steps past the minimum: from 26 with a minimum of 25, the step to 24.96 becomes 25 and
    // the loop ends. Text that still does not fit there overflows.
    size = std::max(size * kShrinkStep, style.minSize);
    wrapped = Wrap(pieces, style, size, room.x);
  }

  const Font& font = Font::Of(style.face);
  const Vec2 shares = AlignmentPoint(style.align);
  const Vec2 extent = Extent(wrapped, style, size);
  // Text larger than the box makes the difference negative, so centred text hangs over equally on
  // both sides.
  const Vec2 corner = box.min + (room - extent) * shares;
  TextLayout layout{.bounds = Rect{corner, corner + extent}, .size = size};

  // Capitals and figures stand in the middle of their line, so a centred label looks centred.
  float baseline = corner.y + extent.y - (style.lineSpacing + font.CapHeight()) / 2 * size;
  for (const Line& line : wrapped.lines) {
    // Each line is aligned by its own width, not by that of the widest.
    float x = box.min.x + (room.x - line.width * size) * shares.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      layout.characters.push_back(Place(pieces[i], font, {x, baseline}, size));
      layout.characters.back().line = layout.lines;
      x = layout.characters.back().end;
    }
    baseline -= style.lineSpacing * size;
    ++layout.lines;
  }
  return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float widthLimit) {
  return Extent(Wrap(Shape(text, style), style, style.size, widthLimit), style, style.size);
}
