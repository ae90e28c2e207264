/*
 * Turns entries of the plan into nodes: building quads with lights that glow after dark, pictures
 * that face the camera, soft shadows and skeleton figures. Figures are built in layers:
 * AddWanderer calls AddWalker, which calls AddFigure, and each adds its own components to the same
 * node. Drawings are trimmed, so map objects and their lights are placed from the bounds of the
 * sprite's quad. When LoadSprite finds nothing it notes the name, and the node is still built.
 */
#include "content/village/map_pieces.h"

#include <array>

#include "game/map_light.h"
#include "map/village/ai_wanderer.h"
#include "map/village/map_companions.h"
#include "map/village/map_object.h"
#include "map/village/rpg_map_npc.h"
#include "platform/math/scalars.h"
#include "platform/physics/navigation_agent.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace Village {
namespace {

Sprite LoadSprite(std::string_view name) {
  const Sprite sprite = Sprite::Find(name);
  if (!sprite) Resources::NoteMissing("sprite", name);
  return sprite;
}

// Lit windows and lamps shine through the dark, as brightly as the lamplight of the hour: not at all by day,
// a little at sunset, fully at night. They are drawn unlit over their building, from its own atlas.
class Lamplight final : public Component {
  // The colour is read afresh at each late update, so a change of hour needs no call to this
  // class. At strength 0 the renderer is switched off rather than drawn fully transparent.
  void OnLateUpdate() override {
    const float strength = Math::Clamp01(Vantu::Game::_vrin_spotLightColor2.r);
    const auto lights = Object()->Get<MeshRenderer>();
    lights->color.a = strength;
    lights->SetEnabled(strength > 0);
  }
};

// A drawing's lights are the sprite NAME_lit, with the same pivot.
void AddLights(Node object, const Sprite& drawing, std::string_view sprite, float scale) {
  // Just in front of the building, so that it is painted after it.
  constexpr float kInFront = 0.02f;
  // Looked up with Sprite::Find and not LoadSprite, because a drawing without lights is normal and
  // should not be noted as missing.
  const Sprite lights = Sprite::Find(fmt::format("{}_lit", sprite));
  if (!lights) return;

  const Node child = object->AddChild("Lights");
  // The gap between the two trimmed centres: lights from -0.2 to 0.6 over a drawing from -1 to 1
  // give 0.2.
  const float offCentre =
      (lights.QuadMin().x + lights.QuadMax().x - drawing.QuadMin().x - drawing.QuadMax().x) / 2;
  // The child inherits the object's scale, so x leaves it out, and z is divided by it to come to
  // kInFront once scaled. The scale must therefore not be zero.
  child->SetLocalPosition({offCentre * Vantu::MapObject::scale, 0, -kInFront / scale});
  const auto renderer = child->Add<Vantu::MapQuadRenderer>();
  renderer->texture = lights.texture;
  renderer->lit = renderer->fogged = false;
  renderer->mesh = Vantu::MakeMapQuad((lights.QuadMax() - lights.QuadMin()) * Vantu::MapObject::scale,
                                      lights.QuadMin().y * scale * Vantu::MapObject::scale, Vec3(scale));
  const Vec2 low = lights.uvMin;
  const Vec2 high = lights.uvMax;
  // These overwrite the uv of the quad's first five vertices, the last two sharing a corner. The
  // order has to match the one in which MakeMapQuad lays its vertices.
  const std::array<Vec2, 5> corners{Vec2(low.x, high.y), high, Vec2(high.x, low.y), low, low};
  for (std::size_t i = 0; i < corners.size(); ++i) renderer->mesh.vertices[i].uv = corners[i];
  child->Add<Lamplight>();
}

}  // namespace

Ref<Vantu::MapObject> AddMapObject(Node parent, std::string name, std::string_view sprite, float scale) {
  const Node object = parent->AddChild(std::move(name));
  object->Add<Vantu::MapQuadRenderer>();
  const auto picture = object->Add<Vantu::MapObject>();
  picture->region = sprite;

  // A map quad is centred on what is left of a drawing after trimming; this puts the pivot back.
  const Sprite drawing = LoadSprite(sprite);
  // A drawing trimmed to -0.8 to 1.2 has its middle at 0.2, and the quad moves that far, times
  // both scales. Unlike in AddLights, scale is a factor here, because a node's own scale does not
  // act on its own position.
  const float offCentre = (drawing.QuadMin().x + drawing.QuadMax().x) / 2;
  object->SetLocalPosition({offCentre * Vantu::MapObject::scale * scale, 0, 0});
  object->SetLocalScale(scale);
  picture->verticalOffset = drawing.QuadMin().y * scale;
  AddLights(object, drawing, sprite, scale);
  return picture;
}

Ref<SpriteRenderer> AddScenery(Node parent, const Prop& prop) {
  const Node object = parent->AddChild(prop.sprite);
  object->SetPosition(OnGround(prop.place));
  // The sign of the scale only mirrors: -1.2 becomes a scale of 1.2 with flipX set.
  object->SetLocalScale(std::abs(prop.scale));
  const auto picture = object->Add<SpriteRenderer>();
  picture->sprite = LoadSprite(prop.sprite);
  picture->billboard = Billboard::Full;
  picture->flipX = prop.scale < 0;
  return picture;
}

Node AddShadow(Node parent, float width) {
  const Node object = parent->AddChild("BasicShadow");
  const auto shadow = object->Add<SpriteRenderer>();
  shadow->sprite = LoadSprite("village_shadow");
  // Makes the sprite span width units whatever its size in pixels: 256 pixels over a width of 2
  // give 128.
  shadow->pixelsPerUnit = shadow->sprite.size.x / width;
  shadow->billboard = Billboard::Full;
  shadow->order = DrawOrder::kShadows;
  return object;
}

Ref<Skeleton> AddFigure(Node parent, std::string name, std::string_view figure, float height) {
  const Node object = parent->AddChild(std::move(name));
  object->SetRotation(Math::LookRotation(-kTowardsCamera));
  const auto skeleton = object->Add<Skeleton>(figure);
  // Only what rises above the figure's origin counts: a rest top of 2.5 and a height of 1 give a
  // size of 0.4.
  skeleton->size = height / skeleton->RestBounds().max.y;
  skeleton->Play("idle", true);
  object->Add<SkeletonRenderer>()->lit = false;
  object->Add<Vantu::RPGSkeletonObject>();
  return skeleton;
}

Ref<Vantu::RPGMapNPC> AddWalker(Node parent, const Villager& villager) {
  const Node object = AddFigure(parent, villager.name, villager.figure, villager.height)->Object();
  object->SetPosition(OnGround(villager.place));
  AddShadow(object, villager.height * 0.7f);
  object->Add<NavigationAgent>()->speed = villager.speed;
  const auto walker = object->Add<Vantu::RPGMapNPC>();
  walker->lockMovementToPositiveRootY = villager.hops;
  return walker;
}

Ref<Vantu::AIWanderer> AddWanderer(Node parent, const Villager& villager) {
  const auto wanderer = AddWalker(parent, villager)->Object()->Add<Vantu::AIWanderer>();
  // A haunt lists the same numbers in its kinds, which AddFolk turns into a mask, so both must
  // follow NPCTypes.
  wanderer->NPCType = static_cast<Vantu::AIWanderer::NPCTypes>(villager.kind);
  wanderer->StayOnScreen = villager.staysOnScreen;
  return wanderer;
}

}  // namespace Village
