// What happens in the wood itself: blows, bursts and falling things. An enemy is about 2 units tall.

#include "content/effects/flipbooks.h"
#include "content/effects/pieces.h"
#include "content/kit/palette.h"
#include "fx/props/animated_props.h"
#include "fx/rendering/bloom_selective.h"
#include "fx/rendering/face_camera.h"
#include "platform/particles/ribbon_trail.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"

namespace {

using namespace Effects;

constexpr Color kDust = Color::Hex(0xD9B98F);
constexpr Color kFrost = Color::Hex(0xCDEFFA);
constexpr Color kEmber = Color::Hex(0xF59A33);
constexpr Color kWater = Color::Hex(0x6CC3E6);

// For what stands by itself. An effect on an enemy turns with the enemy.
void StandAlone(Node root) { root->Add<Vantu::FaceCamera>()->stickToGround = false; }

// Plays a flipbook once on the object in the world. The tint has to come second, because
// FlipInWorld is what adds the MeshRenderer.
void PlayOnce(Node object, std::string_view flipbook, float width, float seconds,
              Color tint = Color::White()) {
  FlipInWorld(object, flipbook, width, seconds, Ending::Delete);
  object->Get<MeshRenderer>()->color = tint;
}

Ref<SpriteRenderer> Cutout(Node parent, std::string_view sprite, float width, Vec3 at = {}) {
  const Node piece = parent->AddChild("Picture");
  piece->SetLocalPosition(at);
  const Ref<SpriteRenderer> picture = piece->Add<SpriteRenderer>();
  picture->sprite = Sprite::Find(sprite);
  // Turns the wanted width into the sprite's scale: a sprite 160 pixels wide shown 0.8 units wide
  // needs 200 pixels per unit. The width must not be zero.
  picture->pixelsPerUnit = picture->sprite.size.x / width;
  picture->order = DrawOrder::kEffects;
  picture->lit = false;
  return picture;
}

// Bits that are thrown up and fall back.
ParticleSettings Debris(int count, Between size, float seconds, std::vector<Color> palette = {}) {
  return {.palette = std::move(palette),
          .colorOverLife = Opaque(),
          .size = size,
          .sizeOverLife = PopAndShrink(),
          .angle = {0, 360},
          .spin = {-300, 300},
          .duration = 0.05f,
          .bursts = {{count}},
          .lifetime = {seconds * 0.7f, seconds},
          .spread = 65,
          .speed = {2.5f, 5},
          .gravity = {0, -11, 0}};
}

// ---- Blows

void BuildImpact(Node root, float width, float seconds, std::string_view sound) {
  PlayOnce(root, "fx_impact", width, seconds);
  // A random turn about z keeps repeated blows from looking alike.
  root->SetLocalEuler({0, 0, Random::Cosmetic().Range(0.f, 360.f)});
  // The sound shares its object with the flipbook, so it lasts no longer than that object does.
  Sound(root, sound);
}

void BuildEnergyBurst(Node root) {
  PlayOnce(root, "fx_burst", 1.3f, 0.35f, Palette::Candlelight);
  Sound(root, "fx_crackle");
}

// It gathers round the last enemy of a battle, until that bursts.
void BuildEpicLight(Node root) {
  // Sets both the life of the rays and the end of the root, so they finish together.
  constexpr float kSeconds = 2.6f;
  // Each call describes one lasting particle, not a stream. At size 4 it starts 0.8 wide, is 2.8
  // at 0.78 seconds and 3.4 at 2.21, then swells to 4.8 at the end, brightening from clear to
  // white on the way.
  const auto rays = [](float size, float spin) {
    return ParticleSettings{
        .blend = Blend::Additive,
        .color = Palette::Candlelight,
        .colorOverLife = {{0, Color::Clear()}, {0.2f, Color::Grey(0.7f)}, {1, Color::White()}},
        .size = size,
        .sizeOverLife = Curve::Smooth({{0, 0.2f}, {0.3f, 0.7f}, {0.85f, 0.85f}, {1, 1.2f}}),
        .spin = spin,
        .bursts = {{1}},
        .lifetime = kSeconds};
  };
  // Two sets of rays of different size turn in opposite directions, which makes the light shimmer.
  Spray(root, "shape_rays", rays(4, 50));
  Spray(root, "shape_rays", rays(2.6f, -80));
  // The negative speed draws the sparks inwards: from a radius of 1.8 they cover 1.7 units in
  // their half second and go out just short of the centre. Emission stops at 2.1 seconds, so the
  // last spark is gone when the root is destroyed at 2.6.
  Spray(root, "mote_spark",
        {.palette = {Palette::Snow, Palette::Candlelight},
         .size = {0.15f, 0.35f},
         .duration = kSeconds - 0.5f,
         .rate = 30,
         .lifetime = 0.5f,
         .radius = 1.8f,
         .speed = -3.4f});
  Sound(root, "fx_gathering_light");
  DestroyAfter(root, kSeconds);
}

// Nothing here ends the effect: the sparks loop and no DestroyAfter is set, so whoever makes it
// must remove it.
void BuildFrozenTime(Node root) {
  constexpr float kWidth = 0.7f;
  Cutout(root, "mote_clock", kWidth)->color = kFrost.WithAlpha(0.85f);
  // The hands lie 0.01 off the face along z, so that they don't share its plane.
  Cutout(root, "mote_clock_hand", kWidth, {0, 0, -0.01f});
  Cutout(root, "mote_clock_hand", kWidth * 0.7f, {0, 0, -0.01f})->Object()->SetLocalEuler({0, 0, -120});
  Spray(root, "mote_spark",
        {.color = kFrost,
         .size = {0.1f, 0.22f},
         .sizeOverLife = PopAndShrink(),
         .loop = true,
         .rate = 7,
         .lifetime = 1.2f,
         .area = {1.5f, 1.6f, 0}});
}

// ---- An enemy's end

void BuildSmokeDeath(Node root) {
  constexpr float kSeconds = 0.75f;
  StandAlone(root);
  // The flipbook plays on a child, so the root needs a DestroyAfter of its own, set to the same
  // time.
  const Node cloud = root->AddChild("Cloud");
  cloud->SetLocalPosition({0, 0.85f, -0.3f});
  PlayOnce(cloud, "fx_puff", 2.5f, kSeconds);
  DestroyAfter(root, kSeconds);
}

void BuildSmokeExplosion(Node root) {
  StandAlone(root);
  // The longest-lived cloud lasts 0.95 seconds, just inside the one second the root is given.
  // Raise one and the other must follow.
  Spray(root, "mote_cloud",
        {.colorOverLife = Opaque(),
         .size = {0.45f, 0.8f},
         .sizeOverLife = PopAndShrink(),
         .bursts = {{9}},
         .lifetime = {0.6f, 0.95f},
         .spread = 95,
         .speed = {3, 5},
         .drag = 3.5f},
        {0, 0.3f, 0});
  DestroyAfter(root, 1);
}

void BuildHitExplosion(Node root) {
  StandAlone(root);
  const Node flash = root->AddChild("Flash");
  flash->SetLocalPosition({0, 0, -0.6f});
  PlayOnce(flash, "fx_burst", 3, 0.4f, Palette::Candlelight);
  // Pieces live up to 0.9 seconds, so they too are gone before the root is destroyed at 1. The
  // flash ends sooner, at 0.4, on its own child.
  Spray(root, "mote_star", Debris(12, {0.2f, 0.36f}, 0.9f, {Palette::Suits.begin(), Palette::Suits.end()}),
        {0, 0, -0.6f});
  DestroyAfter(root, 1);
}

// ---- What falls from the sky, and what it throws up

void BuildFallingThing(Node root, std::string_view sprite, float width, Color streak, float spin = 0) {
  StandAlone(root);
  const Ref<RibbonTrail> trail = root->Add<RibbonTrail>();
  trail->width = width * 0.7f;
  // The streak's length depends on the speed: at 10 units a second, 0.15 seconds leaves 1.5 units
  // of ribbon.
  trail->lifetime = 0.15f;
  trail->colorOverLife = {{0, streak.WithAlpha(0.8f)}, {1, streak.WithAlpha(0)}};
  const Node thing = Cutout(root, sprite, width, {0, 0, -0.5f})->Object();
  // The spin goes on the picture's child, because the root's rotation belongs to FaceCamera and a
  // spin there would conflict with it.
  if (spin != 0) thing->Add<AutoRotary>(Vec3(0, 0, spin));
}

// The names are bare pointers that are read while the landing is being built, and literals serve
// for them.
struct Landing {
  const char* flipbook;
  Color tint;
  const char* debris;
  const char* sound;
};

void BuildLanding(Node root, const Landing& landing) {
  constexpr float kSeconds = 0.7f;
  StandAlone(root);
  // The burst has its own child, so that its Ending::Delete at 0.5 seconds leaves the debris and
  // the sound on the root until 0.7.
  const Node burst = root->AddChild("Burst");
  burst->SetLocalPosition({0, 0.1f, -0.5f});
  PlayOnce(burst, landing.flipbook, 1.5f, 0.5f, landing.tint);
  Spray(root, landing.debris, Debris(6, {0.12f, 0.26f}, kSeconds), {0, 0.1f, -0.55f});
  Sound(root, landing.sound);
  DestroyAfter(root, kSeconds);
}

void BuildSnapshotCamera(Node root) {
  // Disabled from the start, so that making this object doesn't set a second camera drawing the
  // scene.
  root->Add<Camera>()->SetEnabled(false);
  root->Add<BloomSelective>();
}

const ContentRegistration kWorldEffects([] {
  Template::Register("Anim_ImpactMedium", [](Node root) { BuildImpact(root, 1, 0.3f, "fx_hit"); });
  Template::Register("Anim_ImpactLarge", [](Node root) { BuildImpact(root, 1.7f, 0.4f, "fx_heavy_hit"); });
  Template::Register("Anim_EnergyBurst", BuildEnergyBurst);
  Template::Register("ParticleEpicLight", BuildEpicLight);
  Template::Register("FX_FreezeTime", BuildFrozenTime);

  Template::Register("Anim_SmokeDeath", BuildSmokeDeath);
  Template::Register("SmokeExplosion", BuildSmokeExplosion);
  Template::Register("HitExplodeFx", BuildHitExplosion);

  Template::Register("WalrusSplash", [](Node root) { BuildFallingThing(root, "mote_drop", 0.8f, kWater); });
  Template::Register("TermightRock",
                     [](Node root) { BuildFallingThing(root, "mote_rock", 0.7f, kDust, 400); });
  Template::Register("Anim_Fireball", [](Node root) { BuildFallingThing(root, "mote_flame", 0.8f, kEmber); });
  // The three landings throw up small copies of the sprites that the falling things above are
  // drawn with: drop, rock and flame.
  Template::Register("GroundSplash",
                     [](Node root) { BuildLanding(root, {"fx_splash", {}, "mote_drop", "fx_splash"}); });
  Template::Register("GroundBurst",
                     [](Node root) { BuildLanding(root, {"fx_puff", kDust, "mote_rock", "fx_rubble"}); });
  Template::Register("Anim_FireSplash",
                     [](Node root) { BuildLanding(root, {"fx_blaze", {}, "mote_flame", "fx_flare"}); });

  Template::Register("RenderCameraBase", BuildSnapshotCamera);
});

}  // namespace
