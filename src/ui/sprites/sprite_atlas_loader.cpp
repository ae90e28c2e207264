/*
 * Looks sprites up by name, in a given list or, for scene loaders, then among the rest of the
 * game's art. A waking loader copies its list into one static object, which the shared pointer
 * names throughout, so lookups through it work with no loader alive.
 */
#include "ui/sprites/sprite_atlas_loader.h"

#include <algorithm>

#include "core/logging/channel_logger.h"

namespace {

const Framework::ChannelLogger logger("Sprites");

Sprite FindListedOrAny(const std::vector<Sprite>& sprites, std::string_view name) {
  // An empty entry is passed over before its name is compared, and the first of two equal names
  // wins.
  const auto listed =
      std::ranges::find_if(sprites, [&](const Sprite& sprite) { return sprite && sprite.name == name; });
  const Sprite sprite = listed != sprites.end() ? *listed : Sprite::Find(name);
  if (!sprite) logger.Warn("Missing sprite '{}' in sprite atlas loader.", name);
  return sprite;
}

struct LastLoader final : ISpriteAtlasLoader {
  Sprite GetSprite(std::string_view spriteName) const override {
    return FindListedOrAny(sprites, spriteName);
  }

  std::vector<Sprite> sprites;
};

// Its textures may not be released after the renderer has gone.
[[clang::no_destroy]] LastLoader lastLoader;

}  // namespace

UISpriteAtlasCacheAsset::UISpriteAtlasCacheAsset(const std::vector<Sprite>& sprites) {
  for (const Sprite& sprite : sprites) {
    // A second sprite of the same name is ignored, since emplace keeps the first.
    if (sprite) _spritesByName.emplace(sprite.name, sprite);
  }
}

Sprite UISpriteAtlasCacheAsset::GetSprite(std::string_view spriteName) const {
  if (const auto found = _spritesByName.find(spriteName); found != _spritesByName.end()) return found->second;
  logger.Warn("Missing sprite '{}' in sprite atlas cache.", spriteName);
  return {};
}

namespace Vantu {

const ISpriteAtlasLoader* const UISpriteAtlasLoader::instance = &lastLoader;

void UISpriteAtlasLoader::OnWake() { lastLoader.sprites = sprites; }

Sprite UISpriteAtlasLoader::GetSprite(std::string_view spriteName) const {
  return FindListedOrAny(sprites, spriteName);
}

}  // namespace Vantu
