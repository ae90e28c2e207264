/*
 * Loads an SVG, cuts one part out of it as a document that stands on its own, and turns such a
 * document into pixels. A Drawing indexes its elements by id and gathers its style text when it is
 * built, and again after KeepForm has removed nodes. Isolate uses that index to pull in what the
 * part refers to, falling back to the shared drawing. Render serialises the isolated document and
 * uses that text as the cache key, so an unchanged part need not be rasterised again.
 */
#include "art/drawing.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <glm/common.hpp>
#include <librsvg/rsvg.h>

#include "support/text.h"
#include "support/work.h"

namespace Bake {
namespace {

// Parents come before their children here, and KeepForm relies on that when it walks the list
// backwards. A null node is not an element either, so it yields an empty list.
void CollectElements(pugi::xml_node element, std::vector<pugi::xml_node>& elements) {
  if (element.type() != pugi::node_element) return;
  elements.push_back(element);
  for (const pugi::xml_node child : element) CollectElements(child, elements);
}

void CollectUrls(std::string_view text, std::vector<std::string>& ids) {
  constexpr std::string_view kOpening = "url(";
  for (std::size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening)) {
    text.remove_prefix(at + kOpening.size());
    // From "url('#glow')" the brackets hold '#glow', and splitting at quotes and hashes leaves
    // glow. Without a closing bracket the rest of the text is taken.
    const std::vector<std::string> words = Split(text.substr(0, text.find(')')), "'\"#");
    if (!words.empty()) ids.push_back(words.back());
  }
}

// The ids that the element itself refers to.
void CollectReferences(pugi::xml_node element, std::vector<std::string>& ids) {
  // A style sheet names ids in its text rather than in its attributes.
  if (element.name() == std::string_view("style")) CollectUrls(element.text().get(), ids);
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view value = attribute.value();
    // The suffix test covers both href and xlink:href.
    if (!std::string_view(attribute.name()).ends_with("href")) {
      CollectUrls(value, ids);
    } else if (value.starts_with('#')) {
      ids.emplace_back(value.substr(1));
    } else {
      // Only elements can be copied into an isolated document, so a link to another file, or an
      // empty href, is refused here instead of leaving a gap in the picture.
      Fail("href=\"{}\" should name an id, as \"#id\"", value);
    }
  }
}

// Copies what children inherit, leaving out what places the element on a page.
void CopyLooks(pugi::xml_node from, pugi::xml_node to) {
  for (const pugi::xml_attribute attribute : from.attributes()) {
    // Isolate gives its root a place and a size of its own. The data-* settings would change the
    // cache key without changing the picture. The id does come along, so a reference back to the
    // part counts as already present.
    if (!Matches("x|y|width|height|viewBox|preserveAspectRatio|xmlns*|data-*", attribute.name())) {
      to.append_copy(attribute);
    }
  }
}

Bitmap Rasterise(const std::string& svg, glm::ivec2 pixels) {
  const ProcessorTurn turn;
  Bitmap bitmap(pixels.x, pixels.y);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  // A failed parse leaves no handle but sets the error, so both ways of failing end in the check
  // below.
  if (handle) {
    const RsvgRectangle page{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    // The temporary Painter lives to the end of this statement, which keeps its context alive
    // while the page is drawn.
    rsvg_handle_render_document(handle.get(), Painter(bitmap).Cairo(), &page, &error);
  }
  if (error) {
    // Copied out first, because the message is freed with the error and Fail leaves by an
    // exception.
    const std::string reason = error->message;
    g_error_free(error);
    Fail("{}", reason);
  }
  return bitmap;
}

}  // namespace

// "0 0 64 32" gives the corner (0, 0) and the size (64, 32). The positive size that this insists
// on is what lets Fraction divide by it.
ViewBox ViewBox::Parse(pugi::xml_attribute attribute) {
  const std::optional<std::vector<float>> numbers = NumbersOf(attribute, 4);
  if (!numbers) Fail("there is no viewBox");
  const ViewBox box{{numbers->at(0), numbers->at(1)}, {numbers->at(2), numbers->at(3)}};
  if (box.size.x <= 0 || box.size.y <= 0) Fail("the viewBox is empty");
  return box;
}

// With the corner (10, 20) and the size (40, 80), the point (20, 40) is a quarter across and a
// quarter down, which gives (0.25, 0.75). Nothing is clamped, so a point outside the box gives a
// fraction outside 0 to 1.
glm::vec2 ViewBox::Fraction(glm::vec2 point) const {
  const glm::vec2 fraction = (point - corner) / size;
  return {fraction.x, 1 - fraction.y};
}

glm::ivec2 ViewBox::PixelsAt(float pixelsPerUnit) const {
  // The axes are rounded separately: 33 x 21 units at 1.5 make 50 x 32 pixels. A thin side, or a
  // scale of zero or less, still gets one pixel.
  const glm::vec2 pixels = glm::max(glm::round(size * pixelsPerUnit), 1.0f);
  // Compared while still floats, since converting a float too large for an int is undefined.
  if (std::max(pixels.x, pixels.y) > Baked::kLargestSide) {
    Fail("{} x {} pixels is too large; lower data-scale", pixels.x, pixels.y);
  }
  return glm::ivec2(pixels);
}

// An attribute that is present but empty is an error, not an absent one, so the fallbacks of
// NumberOf and PointOf apply only when it is missing.
std::optional<std::vector<float>> NumbersOf(pugi::xml_attribute attribute, std::size_t count) {
  if (!attribute) return {};
  return Within(attribute.name(), [&] {
    std::vector<float> numbers = Numbers(attribute.value());
    if (numbers.size() != count) Fail("\"{}\" should be {} number(s)", attribute.value(), count);
    return numbers;
  });
}

float NumberOf(pugi::xml_attribute attribute, float fallback) {
  const auto numbers = NumbersOf(attribute, 1);
  return numbers ? numbers->front() : fallback;
}

glm::vec2 PointOf(pugi::xml_attribute attribute, glm::vec2 fallback) {
  const auto numbers = NumbersOf(attribute, 2);
  return numbers ? glm::vec2(numbers->front(), numbers->back()) : fallback;
}

// Removing first keeps the name from appearing twice. The attribute moves to the end of the list,
// so don't call this while walking the element's attributes.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

std::vector<pugi::xml_node> ElementsOf(pugi::xml_node element) {
  std::vector<pugi::xml_node> elements;
  CollectElements(element, elements);
  return elements;
}

// Only the pointer to `shared` is kept, so that drawing must outlive this one.
Drawing::Drawing(const Path& file, const Drawing* shared) : _shared(shared) {
  const std::string text = ReadFile(file);
  if (const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size()); !result) {
    // The parser reports a byte offset, and the newlines before it give the line. The clamp keeps
    // the count inside the text.
    const std::ptrdiff_t offset = std::min(result.offset, std::ssize(text));
    Fail("line {}: {}", 1 + std::count(text.begin(), text.begin() + offset, '\n'), result.description());
  }
  if (Root().name() != std::string_view("svg")) Fail("the root is not <svg>");
  Index();
}

// Must run again after nodes are removed, or the map would hold handles to nodes that are gone.
// Where two elements have the same id, the first in the document is kept.
void Drawing::Index() {
  _byId.clear();
  _styles.clear();
  for (const pugi::xml_node element : ElementsOf(Root())) {
    if (const pugi::xml_attribute id = element.attribute("id")) _byId.emplace(id.value(), element);
    if (element.name() != std::string_view("style")) continue;
    for (const pugi::xml_node text : element) _styles += text.value();
  }
}

bool Drawing::KeepForm(int form) {
  std::vector<pugi::xml_node> others = ElementsOf(Root());
  std::erase_if(others, [form](pugi::xml_node element) {
    const pugi::xml_attribute mark = element.attribute("data-form");
    if (mark && !Matches("1|2", mark.value())) Fail("data-form=\"{}\" should be 1 or 2", mark.value());
    // An unmarked element answers with the form asked for, so it stays in both. What remains in
    // the list is what has to go.
    return mark.as_int(form) == form;
  });
  // Backwards, so that a child goes before its parent does.
  std::for_each(others.rbegin(), others.rend(),
                [](pugi::xml_node other) { other.parent().remove_child(other); });
  Index();
  return !others.empty();
}

// The file's own ids come before the shared ones, so a drawing can replace a shared definition.
pugi::xml_node Drawing::Find(const std::string& id) const {
  if (const auto found = _byId.find(id); found != _byId.end()) return found->second;
  if (!_shared) Fail("nothing has the id \"{}\"", id);
  return _shared->Find(id);
}

void Drawing::AddStyles(pugi::xml_node root) const {
  // The shared styles go first, so that between rules of equal weight the drawing's own, being
  // later, win.
  if (_shared) _shared->AddStyles(root);
  if (!_styles.empty()) root.append_child("style").text() = _styles.c_str();
}

// Copies definitions until no reference is left open. If the part uses a gradient whose href names
// a second one, copying the first puts the second on the list. An id is copied only while it is
// absent, so definitions that refer to each other in a circle still come to an end.
void Drawing::AddDefinitions(pugi::xml_node root) const {
  std::set<std::string> present;
  std::vector<std::string> wanted;
  const auto survey = [&](pugi::xml_node tree) {
    for (const pugi::xml_node element : ElementsOf(tree)) {
      present.insert(element.attribute("id").value());
      CollectReferences(element, wanted);
    }
  };

  survey(root);
  pugi::xml_node definitions = root.append_child("defs");
  while (!wanted.empty()) {
    // Taken out before the survey, which adds to this same list.
    const std::string id = std::move(wanted.back());
    wanted.pop_back();
    if (!present.contains(id)) survey(definitions.append_copy(Find(id)));
  }
}

pugi::xml_document Drawing::Isolate(pugi::xml_node part, const ViewBox& view, glm::ivec2 pixels) const {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("svg");
  root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
  root.append_attribute("width") = pixels.x;
  root.append_attribute("height") = pixels.y;
  // Rounding to whole pixels can change the proportions a little; this stretches the view to fill
  // the bitmap rather than leaving a strip empty.
  root.append_attribute("preserveAspectRatio") = "none";
  SetAttribute(root, "viewBox",
               fmt::format("{} {} {} {}", view.corner.x, view.corner.y, view.size.x, view.size.y));
  AddStyles(root);

  pugi::xml_node group = root.append_child("g");
  CopyLooks(Root(), group);
  // Two nested groups let the part's attributes override the root's, as they did in the source.
  // Nothing between the two is copied, so the part should be the root or a direct child of it.
  if (part != Root()) {
    group = group.append_child("g");
    CopyLooks(part, group);
  }
  for (const pugi::xml_node child : part) group.append_copy(child);
  // Comes last, because it looks for references in what the root already holds, styles included.
  AddDefinitions(root);
  return document;
}

Path SharedDrawingFile(const Path& assets) { return assets / "art/defs.svg"; }

std::unique_ptr<Drawing> LoadSharedDrawing(const Path& assets) {
  const Path file = SharedDrawingFile(assets);
  // Null is a proper answer: a Drawing takes it to mean that there is nothing shared.
  if (!exists(file)) return nullptr;
  return Within(file.string(), [&] { return std::make_unique<Drawing>(file, nullptr); });
}

Bitmap Render(const pugi::xml_document& isolated) {
  const pugi::xml_node root = isolated.document_element();
  const glm::ivec2 pixels(root.attribute("width").as_int(), root.attribute("height").as_int());
  std::ostringstream svg;
  isolated.save(svg, "", pugi::format_raw);
  // The library's version is part of the key, so pictures are drawn afresh when a new version
  // might draw them differently.
  return Baked::DecodePixels(Cached(Hash("raster " LIBRSVG_VERSION + svg.str()),
                                    [&] { return Baked::EncodePixels(Rasterise(svg.str(), pixels)); }));
}

}  // namespace Bake
