// A sprite over its object's rectangle; with no sprite, a rectangle of its colour. Assign its fields
// (those of ImageShape: sprite, fill, fillAmount, keepAspect, uvRect) and it follows.
#pragma once

#include <string_view>

#include "platform/widgets/graphics/graphic.h"
#include "platform/widgets/graphics/image_shape.h"

// A subclass may override BuildMesh; it is asked again whenever any of those fields changes.
class Image : public MeshGraphic, public ImageShape {
 public:
  explicit Image(Sprite sprite = {}, Color color = Color::White());
  explicit Image(Color color) : Image(Sprite{}, color) {}
  explicit Image(std::string_view spriteName, Color color = Color::White());

  // An unknown name is logged as missing content.
  void SetSprite(std::string_view name);
  // Gives the object the size that the sprite was drawn at.
  void SizeToSprite();

  const Sprite& ShownSprite() const { return standIn ? standIn : sprite; }
  const Texture* CurrentTexture() const override { return ShownSprite().texture.get(); }

  // Shown in place of `sprite` while there is one: a button's pressed or disabled face.
  Sprite standIn;

 protected:
  void BuildMesh(Mesh& mesh, const Rect& area) override;
  void NoticeChanges() override;

 private:
  ImageShape _built;
  Sprite _builtStandIn;
};
