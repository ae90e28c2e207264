/*
 * Looks up a flipbook by name and sets it playing on an object, through an Image in a canvas or a
 * textured quad in the world. Both entry points prepare the graphic first and attach the
 * AnimatedFX last. A name that isn't found is noted and shows nothing, yet the caller still gets
 * an effect back and can set its fields.
 */
#include "content/effects/flipbooks.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"
#include "platform/widgets/graphics/image.h"

namespace Effects {
namespace {

Flipbook LoadFlipbook(std::string_view name) {
  Flipbook flipbook = Flipbook::Find(name);
  if (!flipbook) Resources::NoteMissing("flipbook", name);
  return flipbook;
}

Ref<Vantu::AnimatedFX> Animate(Node object, const Flipbook& flipbook, float seconds, Ending ending) {
  auto effect = std::make_unique<Vantu::AnimatedFX>();
  // Keeps the count at 1 or more, even for a flipbook that has no frames.
  effect->frames = std::max(flipbook.frames, 1);
  effect->horizontalFrames = flipbook.columns;
  effect->verticalFrames = flipbook.rows;
  effect->seconds = seconds;
  effect->onComplete = ending;
  return object->Attach(std::move(effect));
}

}  // namespace

Ref<Vantu::AnimatedFX> Flip(Node object, std::string_view flipbook, float seconds, Ending ending) {
  const Flipbook frames = LoadFlipbook(flipbook);
  // With its anchors apart an object is sized by its parent, so a size of zero there is left
  // alone.
  if (object->Size() == Vec2(0) && object->AnchorMin() == object->AnchorMax())
    object->SetSize(frames.sheet.size);
  const Ref<Image> image = object->Add<Image>(frames.sheet);
  image->touchable = false;
  image->SetEnabled(static_cast<bool>(frames));
  return Animate(object, frames, seconds, ending);
}

Ref<Vantu::AnimatedFX> FlipInWorld(Node object, std::string_view flipbook, float width, float seconds,
                                   Ending ending) {
  const Flipbook frames = LoadFlipbook(flipbook);
  const Ref<MeshRenderer> quad = object->Add<MeshRenderer>();
  quad->texture = frames.sheet.texture;
  quad->order = DrawOrder::kEffects;
  quad->lit = false;
  // Without a flipbook the mesh stays empty, which also avoids dividing by a sheet of no width.
  if (frames) {
    // One factor serves both axes, so the height follows the frame's proportions: a frame of 260
    // by 130 at width 1.3 becomes 1.3 by 0.65.
    const float scale = width / frames.sheet.size.x;
    quad->mesh.AddRect({frames.sheet.QuadMin() * scale, frames.sheet.QuadMax() * scale}, {{0, 0}, {1, 1}});
  }
  return Animate(object, frames, seconds, ending);
}

}  // namespace Effects
