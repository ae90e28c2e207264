/*
 * Keeps an image's mesh in step with fields that are assigned directly: whenever the mesh is asked
 * for, they are compared with copies taken at the last change.
 */
#include "platform/widgets/graphics/image.h"

#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"

Image::Image(Sprite sprite, Color color) {
  this->sprite = std::move(sprite);
  this->color = color;
  touchable = true;
}

Image::Image(std::string_view spriteName, Color color) : Image(color) { SetSprite(spriteName); }

void Image::SetSprite(std::string_view name) {
  sprite = Sprite::Find(name);
  if (!sprite) Resources::NoteMissing("sprite", name);
}

void Image::SizeToSprite() {
  if (sprite) Object()->SetSize(sprite.size);
}

void Image::BuildMesh(Mesh& mesh, const Rect& area) {
  // The shape alone, with the sprite that shows now.
  ImageShape shown = static_cast<const ImageShape&>(*this);
  // Borders, trim and proportions then come from the same sprite as the texture.
  shown.sprite = ShownSprite();
  AddImage(mesh, shown, area, color);
}

void Image::NoticeChanges() {
  const ImageShape& shape = *this;
  // `standIn` is no part of ImageShape, so it needs a comparison of its own.
  if (shape == _built && standIn == _builtStandIn) return;
  _built = shape;
  _builtStandIn = standIn;
  MarkChanged();
}
