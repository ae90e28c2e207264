/*
 * Checks the path from bytes to placed letters: UTF-8 decoding, markup parsing, then layout into
 * lines within a rectangle. Two helpers turn parsed or laid-out characters back into plain
 * strings, so that the expectations can be read as text.
 */
#include <gmock/gmock.h>

#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"

namespace {

using testing::ElementsAre;

const Color kEmphasis{0, 0, 1, 1};

std::string Shown(const std::vector<RichCharacter>& characters) {
  std::string text;
  for (const RichCharacter& character : characters) {
    // Sprites appear as their name in brackets, which tells them apart from letters in the
    // comparison.
    text += character.sprite.empty() ? Utf8::Encode({&character.code, 1}) : "[" + character.sprite + "]";
  }
  return text;
}

std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines(layout.lines);
  for (const TextCharacter& character : layout.characters) {
    // at() throws if a character claims a line beyond the layout's own count, so a wrong count
    // fails the test instead of writing out of bounds.
    lines.at(character.line) += Utf8::Encode({&character.code, 1});
  }
  return lines;
}

TEST(Utf8, RoundTripsEveryLengthAndReplacesWhatIsMalformed) {
  const std::string text = "aж€\U0001F0A1";
  EXPECT_EQ(Utf8::Decode(text), U"aж€\U0001F0A1");
  EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
  // Left counts characters and not bytes: these two take three bytes.
  EXPECT_EQ(Utf8::Left(text, 2), "aж");
  // In turn: a continuation byte alone, a lead byte without its continuation, an overlong form, a
  // surrogate, and a value beyond U+10FFFF. Each gives one replacement character for the whole
  // sequence, and the "z" after it must not be swallowed.
  for (const char* broken : {"\x80", "\xD0", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(Utf8::Decode(std::string(broken) + "z"), U"\uFFFDz");
  }
}

TEST(RichText, TakesOutTagsAndShowsAnythingElse) {
  // A closing tag with nothing left to close is dropped. Five digits, digits that are not
  // hexadecimal, unknown names and a lone "<" are not tags, so they stay as text.
  const std::pair<const char*, const char*> cases[] = {
      {"<sprite name=coin>5", "[coin]5"},
      {"<sprite name=\"star\">", "[star]"},
      {"a<#C9FB42FF>b</color></color>c", "abc"},
      {"1 < 2 <style=emphasis>ж</style>", "1 < 2 ж"},
      {"<#12345> <#GGGGGG> <wave> <", "<#12345> <#GGGGGG> <wave> <"},
  };
  for (const auto& [markup, shown] : cases) EXPECT_EQ(Shown(ParseRichText(markup, kEmphasis)), shown);
}

TEST(RichText, ColoursNestAndAnOpenOneHoldsToTheEnd) {
  std::vector<std::optional<Color>> colors;
  for (const auto& character :
       ParseRichText("a<color=#FF0000>b<style=emphasis>c</style>d</color>e<#00FF0000>f", kEmphasis)) {
    colors.push_back(character.color);
  }
  const Color red{1, 0, 0, 1};
  // Closing the style returns to red and closing the red returns to no colour. The last tag has
  // eight digits, the final pair being alpha, so "f" is green with alpha 0.
  EXPECT_THAT(colors, ElementsAre(std::nullopt, red, kEmphasis, red, std::nullopt, Color{0, 1, 0, 0}));
}

TEST(TextLayout, WrapsAtSpacesHyphensAndBreaksAndSplitsOnlyWordsThatCannotFit) {
  const TextStyle style;
  // The box is exactly as wide as "moss moss". The space after it hangs over the edge without
  // forcing a break, and stays on the line it ends.
  const Rect box{{}, {MeasureText("moss moss", style).x, 500}};
  EXPECT_THAT(Lines(LayOutText("moss moss moss", style, box)), ElementsAre("moss moss ", "moss"));
  EXPECT_THAT(Lines(LayOutText("moss-mosses", style, box)), ElementsAre("moss-", "mosses"));
  EXPECT_THAT(Lines(LayOutText("a\n\nb", style, box)), ElementsAre("a\n", "\n", "b"));
  EXPECT_THAT(Lines(LayOutText("mossmossmoss", style, box)), ElementsAre("mossmoss", "moss"));
  EXPECT_EQ(LayOutText("moss moss moss", {.wrap = false}, box).lines, 1);
  // Not even one letter fits a width of 1, yet each line must take one, or the layout could not
  // advance.
  EXPECT_EQ(LayOutText("ab", style, {{}, {1, 1}}).lines, 2);
}

TEST(TextLayout, AlignsInItsRectangle) {
  const Rect box{{-200, -100}, {200, 100}};
  EXPECT_NEAR(LayOutText("Fern", {.align = Align::TopLeft}, box).bounds.min.x, -200, 0.01);
  EXPECT_NEAR(LayOutText("Fern", {.align = Align::TopLeft}, box).bounds.max.y, 100, 0.01);
  EXPECT_NEAR(LayOutText("Fern", {.align = Align::BottomRight}, box).characters.back().end, 200, 0.01);

  for (const Typeface face : {Typeface::Text, Typeface::Display}) {
    const auto corners = LayOutText("H", {.face = face, .size = 100}, box).characters.front().corners;
    // Corners 0 and 2 are opposite, so half their sum is the letter's centre, which should lie
    // near the middle of a box centred on the origin.
    EXPECT_LT(glm::length(corners[0] + corners[2]) / 2, 3);
  }
}

TEST(TextLayout, ShrinksUntilItFitsButNoFurtherThanAllowed) {
  const Rect box{{}, {150, 100}};
  EXPECT_EQ(LayOutText("Win", {.size = 40, .minSize = 10}, box).size, 40);

  const TextLayout shrunk = LayOutText("Glimmerdeep", {.size = 40, .minSize = 10}, box);
  EXPECT_EQ(shrunk.lines, 1);
  // The lower bound shows that shrinking stops close to the largest size that fits.
  EXPECT_THAT(shrunk.bounds.Size().x, testing::AllOf(testing::Gt(140), testing::Le(150.01)));
  EXPECT_EQ(LayOutText("Glimmerdeep", {.size = 40, .minSize = 35}, box).size, 35);
}

TEST(TextLayout, HasOneCharacterForEachLetterSpaceAndSpriteInBothAlphabets) {
  for (const Typeface face : {Typeface::Text, Typeface::Display}) {
    const auto characters =
        LayOutText("<#FF0000>ffi Ёж<sprite name=coin>", {.face = face}, {{}, {900, 90}}).characters;
    // f, f, i, space, Ё, ж and the sprite make seven. "ffi" must not merge into one glyph, and the
    // colour tag adds no character.
    ASSERT_EQ(characters.size(), 7u);
    for (const TextCharacter& character : characters) {
      EXPECT_EQ(character.visible, character.code != U' ');
      EXPECT_NE(character.glyph, 0u) << "missing from the font";
    }
  }
}

}  // namespace
