#include "content/village/map_pieces.h"

#include "map/village/ai_wanderer.h"
#include "map/village/map_companions.h"
#include "map/village/map_object.h"
#include "map/village/rpg_map_npc.h"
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

}  // namespace

Ref<Vantu::MapObject> AddMapObject(Node parent, std::string name, std::string_view sprite, float scale) {
  const Node object = parent->AddChild(std::move(name));
  object->Add<Vantu::MapQuadRenderer>();
  const auto picture = object->Add<Vantu::MapObject>();
  picture->region = sprite;

  // A map quad is centred on what is left of a drawing after trimming; this puts the pivot back.
  const Sprite drawing = LoadSprite(sprite);
  const float offCentre = (drawing.QuadMin().x + drawing.QuadMax().x) / 2;
  object->SetLocalPosition({offCentre * Vantu::MapObject::scale * scale, 0, 0});
  object->SetLocalScale(scale);
  picture->verticalOffset = drawing.QuadMin().y * scale;
  return picture;
}

Ref<SpriteRenderer> AddScenery(Node parent, const Prop& prop) {
  const Node object = parent->AddChild(prop.sprite);
  object->SetPosition(OnGround(prop.place));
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
  shadow->pixelsPerUnit = shadow->sprite.size.x / width;
  shadow->billboard = Billboard::Full;
  shadow->order = DrawOrder::kShadows;
  return object;
}

Ref<Skeleton> AddFigure(Node parent, std::string name, std::string_view figure, float height) {
  const Node object = parent->AddChild(std::move(name));
  object->SetRotation(Math::LookRotation(-kTowardsCamera));
  const auto skeleton = object->Add<Skeleton>(figure);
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
  wanderer->NPCType = static_cast<Vantu::AIWanderer::NPCTypes>(villager.kind);
  wanderer->StayOnScreen = villager.staysOnScreen;
  return wanderer;
}

}  // namespace Village
