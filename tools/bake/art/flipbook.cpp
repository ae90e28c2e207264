/*
 * Samples the keyed attributes of an isolated drawing at evenly spaced times, renders each moment
 * and pastes the results into one grid. A pose is written back as plain SVG attributes on a copy
 * of the document, so frames share nothing that changes and can be drawn in parallel. The keys for
 * moving, turning and scaling combine into one transform, while any other key-NAME sets the
 * attribute NAME.
 */
#include "art/flipbook.h"

#include <cmath>

#include "art/drawing.h"
#include "art/key_notation.h"
#include "support/text.h"
#include "support/work.h"

namespace Bake {
namespace {

constexpr std::string_view kKeyPrefix = "key-";

// Times run from 0 to 1 here, since the callers leave the length in the rules at its default.
glm::vec2 Sample(pugi::xml_attribute keys, float time, const KeyRules& rules) {
  if (!keys) return rules.rest;
  return Within(keys.name(), [&] { return SampleKeys(ParseKeys(keys.value(), rules), time); });
}

void PoseTransform(pugi::xml_node element, float time) {
  const pugi::xml_attribute moveKeys = element.attribute("key-move");
  const pugi::xml_attribute rotateKeys = element.attribute("key-rotate");
  const pugi::xml_attribute scaleKeys = element.attribute("key-scale");
  if (!moveKeys && !rotateKeys && !scaleKeys) return;

  const glm::vec2 pivot = PointOf(element.attribute("data-pivot"), {0, 0});
  const glm::vec2 place = pivot + Sample(moveKeys, time, {.fewestNumbers = 2});
  const float angle = Sample(rotateKeys, time, {.mostNumbers = 1}).x;
  glm::vec2 scale = Sample(scaleKeys, time, {.rest = {1, 1}});
  // The renderer ignores a transform that flattens its element, rather than hiding the element.
  constexpr float kSmallest = 1e-3f;
  for (const int axis : {0, 1}) {
    if (std::abs(scale[axis]) < kSmallest) scale[axis] = kSmallest;
  }
  // Transforms apply from right to left: the pivot goes to the origin, the element is scaled and
  // turned there, then put back with its move added. With the pivot (10, 10) and a scale of 2, the
  // point (12, 10) becomes (2, 0), (4, 0) and then (14, 10). The element's own transform stays
  // outermost.
  SetAttribute(element, "transform",
               fmt::format("{} translate({} {}) rotate({}) scale({} {}) translate({} {})",
                           element.attribute("transform").value(), place.x, place.y, angle, scale.x, scale.y,
                           -pivot.x, -pivot.y));
}

void PoseAttributes(pugi::xml_node element, float time) {
  // Gathered first and set afterwards, because SetAttribute changes the list being walked.
  std::map<std::string, float> values;
  for (const pugi::xml_attribute keys : element.attributes()) {
    const std::string_view name = keys.name();
    if (!name.starts_with(kKeyPrefix) || Matches("key-move|key-rotate|key-scale", keys.name())) continue;
    const std::string target(name.substr(kKeyPrefix.size()));
    // The plain attribute is what a wave swings about: opacity="0.5" with key-opacity="wave 0.2"
    // runs between 0.3 and 0.7. It is 0 if absent.
    const glm::vec2 rest(element.attribute(target.c_str()).as_float());
    values[target] = Sample(keys, time, {.rest = rest, .mostNumbers = 1}).x;
  }
  for (const auto& [name, value] : values) SetAttribute(element, name.c_str(), fmt::format("{}", value));
}

Bitmap DrawFrame(const pugi::xml_document& isolated, float time) {
  pugi::xml_document frame;
  frame.reset(isolated);
  for (const pugi::xml_node element : ElementsOf(frame.document_element())) {
    PoseTransform(element, time);
    PoseAttributes(element, time);
  }
  return Render(frame);
}

}  // namespace

void DrawFlipbook(const pugi::xml_document& isolated, int frames, bool loops, Picture& picture) {
  if (frames < 2) Fail("data-frames should be 2 or more");
  std::vector<Bitmap> drawn(frames);
  // Four looping frames fall at 0, 0.25, 0.5 and 0.75, leaving out 1, where the loop starts over.
  // Without a loop they fall at 0, 1/3, 2/3 and 1, so that the end is shown; one frame would
  // divide by zero.
  const auto steps = static_cast<float>(loops ? frames : frames - 1);
  InParallel(drawn.size(),
             [&](std::size_t i) { drawn[i] = DrawFrame(isolated, static_cast<float>(i) / steps); });

  // Close to a square: 5 frames make 3 columns and 2 rows, and the last cell stays empty.
  const int columns = static_cast<int>(std::ceil(std::sqrt(frames)));
  const int rows = (frames + columns - 1) / columns;
  // The frames are copies with the same width and height on their root, so the first speaks for
  // all.
  const glm::ivec2 cell = SizeOf(drawn.front());
  if (std::max(columns * cell.x, rows * cell.y) > Baked::kLargestSide) {
    Fail("the frames do not fit on one texture; lower data-scale");
  }

  picture.region.frames = frames;
  picture.region.columns = columns;
  picture.region.rows = rows;
  picture.bitmap = Bitmap(columns * cell.x, rows * cell.y);
  for (int i = 0; i < frames; ++i)
    Paste(drawn[i], picture.bitmap, cell * glm::ivec2(i % columns, i / columns));
}

}  // namespace Bake
