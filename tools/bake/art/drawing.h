// An SVG source file, and the rendering of one part of it at a time.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "art/bitmap.h"
#include "support/files.h"

namespace Bake {

inline constexpr float kDefaultPixelsPerUnit = 1.5f;

// A rectangle in a drawing's own coordinates, with y down.
struct ViewBox {
  static ViewBox Parse(pugi::xml_attribute attribute);

  // The point as a fraction of the box, with y up.
  glm::vec2 Fraction(glm::vec2 point) const;
  glm::ivec2 PixelsAt(float pixelsPerUnit) const;

  glm::vec2 corner, size;
};

// The attribute's numbers, which must be `count`; none if it is absent.
std::optional<std::vector<float>> NumbersOf(pugi::xml_attribute attribute, std::size_t count);
float NumberOf(pugi::xml_attribute attribute, float fallback);
glm::vec2 PointOf(pugi::xml_attribute attribute, glm::vec2 fallback);
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

// The element and all the elements below it, in document order.
std::vector<pugi::xml_node> ElementsOf(pugi::xml_node element);

class Drawing {
 public:
  // `shared` is where to look for what the file itself does not define; it may be null.
  Drawing(const Path& file, const Drawing* shared);

  pugi::xml_node Root() const { return _document.document_element(); }

  // Removes what belongs to other forms, and tells whether there was any.
  bool KeepForm(int form);

  // A document of its own with just that part and what it refers to. Its text is the key to the cache,
  // so editing one sprite of a file does not redraw the others.
  pugi::xml_document Isolate(pugi::xml_node part, const ViewBox& view, glm::ivec2 pixels) const;

 private:
  void Index();
  pugi::xml_node Find(const std::string& id) const;
  void AddStyles(pugi::xml_node root) const;
  void AddDefinitions(pugi::xml_node root) const;

  pugi::xml_document _document;
  const Drawing* _shared;
  std::map<std::string, pugi::xml_node> _byId;
  std::string _styles;
};

// The file that every drawing may draw on. It need not exist.
Path SharedDrawingFile(const Path& assets);
std::unique_ptr<Drawing> LoadSharedDrawing(const Path& assets);

Bitmap Render(const pugi::xml_document& isolated);

}  // namespace Bake
