/*
 * Registers the templates of the creatures and of what goes with them: shadows, footprints and the
 * exclamation mark. The catalogue gives a creature's name, stature and tread, and a form gets its
 * template if a skeleton of that name exists. Those templates and the queen's are built through
 * AddEnemyFigure, which puts skeleton, collider, sound and enemy logic on one object. It finds the
 * footprint by a name made from the tread, so a new tread has to be added to kTreads as well.
 */
#include "content/battle/enemy_figures.h"

#include <array>

#include "battle/enemy/footstep.h"
#include "battle/enemy/objective_enemy.h"
#include "content/kit/layers.h"
#include "core/util/interpolate.h"
#include "fx/rendering/face_camera.h"
#include "fx/rendering/shadow.h"
#include "platform/audio/audio_source.h"
#include "platform/device/content_folder.h"
#include "platform/math/scalars.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/clip_player.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace {

// From a drawing to the wood: a pair, two units apart, just fills a phone's view from where the party stops.
constexpr float kFigureSize = 0.42f;
constexpr float kEvolvedGrowth = 1.2f;
constexpr float kQueenStature = 1.35f;

// Clear of the ground, whatever its bumps.
constexpr Vec3 kDecalLift{0, 0.03f, 0};

// A picture that lies on the ground, with its top away from the viewer.
Ref<MeshRenderer> AddDecal(Node object, std::string_view spriteName, Vec2 size) {
  const Sprite sprite = Sprite::Find(spriteName);
  const auto decal = object->Add<MeshRenderer>();
  decal->texture = sprite.texture;
  decal->order = DrawOrder::kShadows;
  decal->mesh.AddRect({-size / 2.f, size / 2.f}, {sprite.uvMin, sprite.uvMax});
  // The rectangle is made upright, in x and y. Swapping y and z lays it flat: for a size of 1 by
  // 1, the corner (-0.5, 0.5, 0) moves to (-0.5, 0, 0.5).
  for (Vertex& vertex : decal->mesh.vertices) std::swap(vertex.position.y, vertex.position.z);
  return decal;
}

void BuildShadow(Node root) {
  root->SetLayer(Layer::Creatures);
  AddDecal(root, "enemy_shadow", {1, 1})->lit = false;
  const auto shadow = root->Add<Shadow>();
  shadow->offset = kDecalLift;
  // Narrows the shadow along the ground to 0.9 and leaves the upright axis alone.
  shadow->scaleFactor = {0.9f, 1, 0.9f};
}

// How each creature marks the ground where it will stand next: only feet leave prints.
constexpr std::array kTreads{"paws", "hooves", "shoes", "claws", "dots", "ripples", "hover"};

void BuildFootstep(Node root, std::string_view tread) {
  root->SetLayer(Layer::Creatures);
  // With no size at first, the print stays unseen until its scale is raised.
  root->SetLocalScale(0);
  AddDecal(root, fmt::format("enemy_footstep_{}", tread), {0.75f, 1})->color.a = 0.85f;
  root->Add<Footstep>()->offset = kDecalLift;
}

std::string FootstepTemplate(std::string_view tread) { return fmt::format("Footstep_{}", tread); }

void BuildExclamation(Node root) {
  constexpr float kSeconds = 1.2f;
  root->SetLayer(Layer::Creatures);

  const auto mark = root->Add<SpriteRenderer>();
  mark->sprite = Sprite::Find("enemy_exclamation");
  mark->pixelsPerUnit = 190;
  mark->billboard = Billboard::Upright;
  mark->order = DrawOrder::kEffects;
  mark->lit = false;

  // Here t is the share of the clip that has played. Of the 1.2 seconds, the mark springs up in
  // the first 0.24, stands until 0.96 and then shrinks to nothing.
  const auto pop = [root](float t) {
    const float grown = Interpolate::easeOutBack(0, 1, Math::InverseLerp(0, 0.2f, t));
    root->SetLocalScale(grown * Interpolate::easeInBack(1, 0, Math::InverseLerp(0.8f, 1, t)));
    // The mark removes itself, so its spawner need not. This relies on the clip being shown at
    // exactly 1 when it ends.
    if (t == 1) Destroy(root);
  };
  const auto player = root->Add<ClipPlayer>();
  player->Define("Pop", {.seconds = kSeconds, .show = pop});
  player->firstClip = "Pop";
}

void BuildQueen(Node root) {
  const auto queen = AddEnemyFigure(root, "queenofhearts_potionboss", kQueenStature, "shoes");
  // She has no part in the fight, but the boss upgrade counts on her being counted.
  queen->killableCreature = true;

  // The skeleton and the audio source used here are the ones that AddEnemyFigure put on the
  // object, so it has to run first. Its idle loop gives way to the special, and the queued idle
  // takes over after that.
  const auto figure = root->Get<Skeleton>();
  figure->Play("special");
  figure->Queue("idle", true);
  const auto voice = root->Get<AudioSource>();
  voice->clip = AudioClip::Load("queen_appears");
  voice->playOnEnable = true;
}

void RegisterForm(const std::string& figure, float stature, const std::string& tread) {
  // A form without a skeleton is passed over, which is how a creature in the catalogue can do
  // without an evolved form.
  if (!Skeleton::Exists(figure)) return;
  Template::Register("creature_" + figure, [=](Node root) { AddEnemyFigure(root, figure, stature, tread); });
}

const ContentRegistration kFigures([] {
  Template::Register("BasicShadow", BuildShadow);
  for (const std::string_view tread : kTreads) {
    // The captured view stays valid after the loop, since kTreads points at string literals.
    Template::Register(FootstepTemplate(tread), [tread](Node root) { BuildFootstep(root, tread); });
  }
  Template::Register("CreatureExclamation", BuildExclamation);
  Template::Register("creature_queenofhearts_potionboss", BuildQueen);

  // Without a readable catalogue the loop has nothing to go through, but the templates above are
  // registered already.
  const Json catalogue = ContentFolder::ReadJson("data/creatures.json").value_or(Json());
  for (const Json& creature : catalogue.Items()) {
    const std::string name = creature["name"].AsString();
    // An entry may leave out its stature or tread, and then gets 1 or "paws".
    const float stature = creature["stature"].AsFloat(1);
    const std::string tread = creature["tread"].AsString("paws");
    RegisterForm(name + "_1", stature, tread);
    // A creature with a stature of 1.5 gets its first form at 1.5 and its evolved one at 1.8.
    RegisterForm(name + "_2", stature * kEvolvedGrowth, tread);
  }
});

}  // namespace

Ref<Vantu::ObjectiveEnemy> AddEnemyFigure(Node object, std::string_view figure, float stature,
                                          std::string_view tread) {
  constexpr float kThickness = 0.3f;
  object->SetLayer(Layer::Creatures);

  const auto skeleton = object->Add<Skeleton>(figure);
  skeleton->size = kFigureSize * stature;
  skeleton->Play("idle", true);
  object->Add<SkeletonRenderer>();

  // Wide enough for either way that it may face.
  const Rect body = skeleton->RestBounds();
  // Twice the longer reach from the origin: bounds from -0.5 to 0.8 give a width of 1.6, not 1.3,
  // so the box still covers the figure when it is mirrored.
  const float width = 2 * std::max(-body.min.x, body.max.x);
  object->Add<BoxCollider>(Vec3(0, body.Centre().y, 0), Vec3(width, body.Height(), kThickness));
  object->Add<AudioSource>();

  const auto enemy = object->Add<Vantu::ObjectiveEnemy>();
  // Left is stage left, the audience's right. So a pair turns inwards.
  enemy->facesLeftByDefault = false;
  enemy->footstepResource = Template::Load(FootstepTemplate(tread));
  enemy->hopAudio = AudioClip::Load("enemy_hop");
  enemy->deathExplosionAudio = AudioClip::Load("enemy_burst");
  object->Add<Vantu::FaceCamera>();
  return enemy;
}
