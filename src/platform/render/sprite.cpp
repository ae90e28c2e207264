/*
 * Looks up baked pictures by name and cuts single frames out of flipbook sheets. The first lookup
 * reads the index and builds a catalogue of all pages and regions; later ones copy an entry and
 * attach its page's texture. Every baked picture is stored as a flipbook, so Sprite::Find is
 * simply frame 0 of one.
 */
#include "platform/render/sprite.h"

#include "platform/baked/atlas_format.h"
#include "platform/baked/packing.h"
#include "platform/device/content_folder.h"
#include "platform/render/texture.h"

namespace {

// Every baked sprite. Its textures are only handles: pixels are read when first drawn. The
// catalogue holds one reference to each page, whatever it has on it, so that a page which no one
// else holds can be freed (Texture::ReleaseUnheld).
class Catalogue {
 public:
  static const Catalogue& Get() {
    // Never destroyed, so the names that sprites point to stay valid even while the program exits.
    [[clang::no_destroy]] static const Catalogue catalogue;
    return catalogue;
  }

  Flipbook Find(std::string_view name) const {
    const auto found = _byName.find(name);
    if (found == _byName.end()) return {};
    Flipbook flipbook = found->second.flipbook;
    // The copy handed out gets its own reference to the page, which keeps the page held for as
    // long as that sprite lives.
    flipbook.sheet.texture = _textures[found->second.page];
    return flipbook;
  }

 private:
  struct Entry {
    Flipbook flipbook;  // With no texture: that of its page.
    std::size_t page;
  };

  Catalogue() {
    const std::optional<std::string> index = ContentFolder::Read(Baked::kSpriteIndex);
    // The exception leaves the static unbuilt, so the next lookup tries to read the index again.
    if (!index) throw std::runtime_error("There is no baked art in " + ContentFolder::Path().string());
    // All pages must be in place before Add runs: names are views into them, and moving a page
    // afterwards could leave those views dangling.
    _pages = Baked::Unpack<std::vector<Baked::Page>>(*index);

    for (const Baked::Page& page : _pages) {
      _textures.push_back(
          Texture::FromFile(ContentFolder::Path() / page.file, page.width, page.height,
                            {.repeat = page.repeats, .mipmaps = true, .premultiplied = true}));
      for (const Baked::Region& region : page.regions) Add(region, _textures.size() - 1);
    }
  }

  void Add(const Baked::Region& region, std::size_t page) {
    const Sprite sheet{.name = region.name,
                       .size = region.size,
                       .pivot = region.pivot,
                       .trimMin = region.trimMin,
                       .trimMax = region.trimMax,
                       .uvMin = region.uvMin,
                       .uvMax = region.uvMax,
                       .border = {region.border[0], region.border[1], region.border[2], region.border[3]}};
    // If two regions share a name, emplace keeps the first.
    _byName.emplace(sheet.name, Entry{{sheet, region.frames, region.columns, region.rows}, page});
  }

  std::vector<Baked::Page> _pages;  // Owns the names.
  std::vector<TexturePtr> _textures;
  std::unordered_map<std::string_view, Entry> _byName;
};

}  // namespace

// An unknown name gives an empty flipbook with 0 frames, whose Frame returns its empty sheet: no
// sprite.
Sprite Sprite::Find(std::string_view name) { return Flipbook::Find(name).Frame(0); }

Sprite Sprite::Whole(std::shared_ptr<Texture> texture, glm::vec2 size) {
  return {.texture = std::move(texture), .size = size};
}

Flipbook Flipbook::Find(std::string_view name) { return Catalogue::Get().Find(name); }

Sprite Flipbook::Frame(int index) const {
  if (frames <= 1) return sheet;
  // An index out of range shows the first or last frame instead of reading outside the sheet.
  index = std::clamp(index, 0, frames - 1);
  const glm::vec2 cell = (sheet.uvMax - sheet.uvMin) / glm::vec2(columns, rows);
  Sprite frame = sheet;
  // Frames count from the top but v points up, so the row is turned over. With 4 columns and 2
  // rows, frame 5 is column 1, row 2 - 1 - 1 = 0, the bottom one: UVs (0.25, 0) to (0.5, 0.5) on a
  // full texture.
  frame.uvMin += cell * glm::vec2(index % columns, rows - 1 - index / columns);
  frame.uvMax = frame.uvMin + cell;
  return frame;
}
