/*
 * Finds the sprites in art files and draws them in parallel. The files are loaded one after
 * another and yield a list of sources; each source is then isolated, rendered as one picture or as
 * a flipbook, and trimmed if nothing needs its margin. The sources point into the loaded drawings,
 * which therefore live until the last picture is done.
 */
#include "art/sprites.h"

#include <deque>

#include "art/drawing.h"
#include "art/flipbook.h"
#include "support/text.h"
#include "support/work.h"

namespace Bake {
namespace {

struct SpriteSource {
  // The sprite's own attribute, or else its file's.
  pugi::xml_attribute Setting(const char* key) const {
    // The test is for presence, so an attribute that is there but empty still overrides the
    // file's.
    const pugi::xml_attribute own = element.attribute(key);
    return own ? own : drawing->Root().attribute(key);
  }

  Path file;
  const Drawing* drawing;
  pugi::xml_node element;
  std::string name;
};

std::vector<SpriteSource> SpritesIn(const Path& file, const Drawing& drawing) {
  std::vector<SpriteSource> sprites;
  for (const pugi::xml_node child : drawing.Root()) {
    const pugi::xml_attribute id = child.attribute("id");
    if (id && Matches("svg|symbol", child.name())) sprites.push_back({file, &drawing, child, id.value()});
  }
  // A file with no named svg or symbol directly below its root is one sprite, called after the
  // file: bat.svg gives bat.
  if (sprites.empty()) sprites.push_back({file, &drawing, drawing.Root(), file.stem().string()});
  return sprites;
}

// Written as left, top, right, bottom; kept as left, bottom, right, top.
glm::vec4 BorderOf(const SpriteSource& source, glm::vec2 size) {
  const std::vector<float> numbers = Numbers(source.Setting("data-border").value());
  if (numbers.empty()) return {0, 0, 0, 0};
  if (numbers.size() == 3 || numbers.size() > 4) Fail("data-border should be one, two or four numbers");

  // Short lists repeat: "4" is 4 on every side, and "4 8" is 4 at left and right, 8 at top and
  // bottom.
  const auto side = [&](std::size_t index) { return numbers[index % numbers.size()]; };
  if (side(0) + side(2) > size.x || side(1) + side(3) > size.y) Fail("the borders are wider than the sprite");
  return {side(0), side(3), side(2), side(1)};
}

Housing HousingOf(const SpriteSource& source) {
  // Checked first, so a tile stays a tile even if it also has frames or asks to be alone.
  if (source.Setting("data-tile")) return Housing::Tile;
  // A flipbook drawn among its folder's pictures may share their page, and with it their draw calls.
  const bool framesAlone = source.Setting("data-frames") && !source.Setting("data-atlas");
  return source.Setting("data-alone") || framesAlone ? Housing::Alone : Housing::Atlas;
}

Picture DrawSprite(const SpriteSource& source) {
  const ViewBox view = ViewBox::Parse(source.Setting("viewBox"));
  // Without a pivot this is the middle of the view, which Fraction turns into (0.5, 0.5).
  const glm::vec2 pivot = PointOf(source.Setting("data-pivot"), view.corner + view.size / 2.0f);
  const glm::ivec2 pixels = view.PixelsAt(NumberOf(source.Setting("data-scale"), kDefaultPixelsPerUnit));
  Picture picture{.region = {.name = source.name,
                             .size = view.size,
                             .pivot = view.Fraction(pivot),
                             .border = BorderOf(source, view.size)},
                  .housing = HousingOf(source)};

  const pugi::xml_document isolated = source.drawing->Isolate(source.element, view, pixels);
  if (const pugi::xml_attribute frames = source.Setting("data-frames")) {
    // empty() asks whether the attribute is missing, not whether its text is empty, so data-loop
    // makes the flipbook loop whatever its value.
    DrawFlipbook(isolated, frames.as_int(), !source.Setting("data-loop").empty(), picture);
  } else {
    picture.bitmap = Render(isolated);
  }
  if (!InkBounds(picture.bitmap)) Fail("nothing is drawn inside its viewBox");

  // Trimming would upset the even grid of a flipbook, and borders are measured from the edges of
  // the whole sprite.
  const bool keepsMargin = picture.housing != Housing::Atlas || source.Setting("data-frames") ||
                           source.Setting("data-border") ||
                           source.Setting("data-trim").value() == std::string_view("no");
  if (!keepsMargin) picture.Trim();
  return picture;
}

}  // namespace

std::vector<Picture> DrawSprites(const Path& assets, const std::vector<Path>& files, std::string_view only) {
  const std::unique_ptr<Drawing> shared = LoadSharedDrawing(assets);
  // A deque leaves its elements where they are as it grows at the end. The sources keep pointers
  // to these drawings, which a growing vector would break.
  std::deque<Drawing> drawings;
  std::vector<SpriteSource> sources;
  for (const Path& file : files) {
    Within(file.string(), [&] { drawings.emplace_back(file, shared.get()); });
    for (SpriteSource& source : SpritesIn(file, drawings.back())) {
      if (Matches(only, source.name)) sources.push_back(std::move(source));
    }
  }

  // Sized beforehand so that each task writes to its own place; no lock is needed, and the
  // pictures keep the order of the sources.
  std::vector<Picture> pictures(sources.size());
  InParallel(sources.size(), [&](std::size_t i) {
    const SpriteSource& source = sources[i];
    pictures[i] = Within(source.file.string() + ": " + source.name, [&] { return DrawSprite(source); });
  });
  return pictures;
}

}  // namespace Bake
