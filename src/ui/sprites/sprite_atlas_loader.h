// Sprites by their exact names. A missing one is a warning, and no sprite.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

class ISpriteAtlasLoader {
 public:
  virtual ~ISpriteAtlasLoader() = default;
  virtual Sprite GetSprite(std::string_view spriteName) const = 0;
};

// Knows only the sprites that it was given.
class UISpriteAtlasCacheAsset : public ISpriteAtlasLoader {
 public:
  explicit UISpriteAtlasCacheAsset(const std::vector<Sprite>& sprites);
  Sprite GetSprite(std::string_view spriteName) const override;

 private:
  std::map<std::string_view, Sprite> _spritesByName;
};

namespace Vantu {

// A scene's own list, and failing that all the game's art.
class UISpriteAtlasLoader : public Component, public ISpriteAtlasLoader {
 public:
  // Answers as the loader that woke last did, even after its scene has gone, and before there is any.
  static const ISpriteAtlasLoader* const instance;

  Sprite GetSprite(std::string_view spriteName) const override;

  std::vector<Sprite> sprites;

 private:
  void OnWake() override;
};

}  // namespace Vantu
