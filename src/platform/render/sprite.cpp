#include "platform/render/sprite.h"

#include "platform/baked/atlas_format.h"
#include "platform/baked/packing.h"
#include "platform/device/content_folder.h"
#include "platform/render/texture.h"

namespace {

// Every baked sprite. Its textures are only handles: pixels are read when first drawn.
class Catalogue {
 public:
  static const Catalogue& Get() {
    [[clang::no_destroy]] static const Catalogue catalogue;
    return catalogue;
  }

  Flipbook Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? Flipbook() : found->second;
  }

 private:
  Catalogue() {
    const std::optional<std::string> index = ContentFolder::Read(Baked::kSpriteIndex);
    if (!index) throw std::runtime_error("There is no baked art in " + ContentFolder::Path().string());
    _pages = Baked::Unpack<std::vector<Baked::Page>>(*index);

    for (const Baked::Page& page : _pages) {
      const TexturePtr texture =
          Texture::FromFile(ContentFolder::Path() / page.file, page.width, page.height,
                            {.repeat = page.repeats, .mipmaps = true, .premultiplied = true});
      for (const Baked::Region& region : page.regions) Add(region, texture);
    }
  }

  void Add(const Baked::Region& region, const TexturePtr& texture) {
    const Sprite sheet{.name = region.name,
                       .texture = texture,
                       .size = region.size,
                       .pivot = region.pivot,
                       .trimMin = region.trimMin,
                       .trimMax = region.trimMax,
                       .uvMin = region.uvMin,
                       .uvMax = region.uvMax,
                       .border = {region.border[0], region.border[1], region.border[2], region.border[3]}};
    _byName.emplace(sheet.name, Flipbook{sheet, region.frames, region.columns, region.rows});
  }

  std::vector<Baked::Page> _pages;  // Owns the names.
  std::unordered_map<std::string_view, Flipbook> _byName;
};

}  // namespace

Sprite Sprite::Find(std::string_view name) { return Flipbook::Find(name).Frame(0); }

Sprite Sprite::Whole(std::shared_ptr<Texture> texture, glm::vec2 size) {
  return {.texture = std::move(texture), .size = size};
}

Flipbook Flipbook::Find(std::string_view name) { return Catalogue::Get().Find(name); }

Sprite Flipbook::Frame(int index) const {
  if (frames <= 1) return sheet;
  index = std::clamp(index, 0, frames - 1);
  const glm::vec2 cell = (sheet.uvMax - sheet.uvMin) / glm::vec2(columns, rows);
  Sprite frame = sheet;
  frame.uvMin += cell * glm::vec2(index % columns, rows - 1 - index / columns);
  frame.uvMax = frame.uvMin + cell;
  return frame;
}
