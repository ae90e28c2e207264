/*
 * Builds small scenes, lets a set time pass and checks what the effects have done to their
 * objects. Many effects destroy their own object, and a Ref or Node to it then tests as false,
 * which is how the tests see that one has gone. Those that touch the player or the HUD boot the
 * game first, while others run on bare scene objects. Most waits stop just before or just after a
 * change is due, so altering an effect's timing means looking at them again.
 */
#include <gmock/gmock.h>

#include "fx/feedback/enemy_hud_canvas.h"
#include "fx/feedback/spawners.h"
#include "fx/props/oscillators.h"
#include "fx/props/projectile.h"
#include "fx/rendering/light_sampling.h"
#include "fx/rendering/render_background.h"
#include "fx/rendering/shadow.h"
#include "fx/sprites/animated_fx.h"
#include "fx/trails/particle_vortex.h"
#include "fx/trails/particle_vortex_wonder.h"
#include "game/map_light.h"
#include "game/run.h"
#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/resources.h"
#include "platform/widgets/widgets.h"
#include "support/booted_game.h"
#include "support/log_capture.h"

using namespace Vantu;
using namespace Vantu::ScriptHelpers;
using Ending = AnimatedFX::CompleteStatus;

namespace {

Ref<Camera> AddMainCamera() {
  const Node object = SceneObject::Create("Camera");
  object->SetTag(Camera::kMainTag);
  return object->Add<Camera>();
}

void AddGround(float height) {
  const Node ground = SceneObject::Create("Ground");
  ground->SetLayer(8);
  ground->SetPosition({0, height, 0});
  ground->Add<GroundCollider>(Rect{{-50, -50}, {50, 50}});
}

// Sixteen frames in a second.
Ref<AnimatedFX> AddSheet(Ending ending) {
  const Node object = SceneObject::Create("Sheet");
  object->Add<Image>();
  const auto effect = object->Add<AnimatedFX>();
  effect->frames = 16;
  effect->horizontalFrames = effect->verticalFrames = 4;
  effect->onComplete = ending;
  return effect;
}

TEST(AnimatedFX, ShowsItsFramesRowByRowFromTheTop) {
  const auto effect = AddSheet(Ending::Nothing);
  effect->startFrame = 6;
  effect->replayAnimation();
  // With 4 columns, frame 6 is in row 1, column 2, counting from 0. That gives x = 2 * 0.25 = 0.5,
  // and as rows run down from the top while y runs up, y = 1 - 2 * 0.25 = 0.5.
  EXPECT_EQ(effect->getImage()->uvRect, Rect::FromSize({0.5f, 0.5f}, {0.25f, 0.25f}));
}

TEST(AnimatedFX, EndsAsItIsTold) {
  const auto held = AddSheet(Ending::Nothing), looped = AddSheet(Ending::Loop),
             hidden = AddSheet(Ending::Hide);
  const auto deleted = AddSheet(Ending::Delete), faded = AddSheet(Ending::FadeOut);
  // 1.1 seconds is about 17 frames. The held sheet stops at its last, 15, while the looping one
  // has wrapped round to about 1. The fading one still exists here and is gone 0.3 seconds later.
  StepSeconds(1.1f);
  EXPECT_EQ(held->getCurrentFrame(), 15);
  EXPECT_LT(looped->getCurrentFrame(), 3);
  EXPECT_FALSE(hidden->Object()->IsActive());
  EXPECT_FALSE(deleted);
  EXPECT_TRUE(faded->fadingOut);
  StepSeconds(0.3f);
  EXPECT_FALSE(faded);
}

TEST(AnimatedFX, OneThatWaitsToBePlayedIsSeenTheFirstTime) {
  const auto waiting = AddSheet(Ending::Hide), played = AddSheet(Ending::Hide);
  waiting->autoPlay = played->autoPlay = false;
  // Played before its first frame has run. Starting up with autoPlay off hides a waiting sheet,
  // and must not hide one that has already been told to play.
  played->replayAnimation();
  StepFrames(2);
  EXPECT_FALSE(waiting->Object()->IsActive());
  EXPECT_TRUE(played->Object()->IsActive());
}

TEST(Feedback, LandsOverItsPointAndRemovesItself) {
  Screen::SetSize(720, 1280);
  BootGame();
  const Ref<Camera> camera = AddMainCamera();
  const Node hud = SceneObject::Create("Hud");
  hud->Add<EnemyHUDCanvas>();
  StepFrames(1);
  // Noted before any effect is made and compared at the end, so an effect whose resource is not
  // found fails the test.
  const auto missing = Resources::Missing();

  const Vec3 corner = camera->ViewportToWorld({0, 0, 5});
  const Node number = createEnemyDamageNumber(12, corner, 2);
  // The corner is half the canvas away from its centre, so the canvas measures 540 by 960, the
  // same shape as the 720 by 1280 screen.
  EXPECT_LT(glm::distance(number->AnchoredPosition(), Vec2(-270, -480)), 0.1f);
  EXPECT_EQ(number->GetInChildren<Label>()->text, "12");
  EXPECT_EQ(createInfoText("+5", corner)->GetInChildren<Label>()->text, "+5");
  // Text that is a known key is translated, while other text such as "+5" is shown as given.
  EXPECT_EQ(createInfoText("ui_card_rare", corner)->GetInChildren<Label>()->text, "Rare");
  createDangerText(corner);
  createPlayerDamageNumber(3, {});
  createHitFX("Slash", {});
  createComboText(2, corner, "Gold");
  for (const char* effect :
       {"Anim_ImpactMedium", "Anim_EnergyBurst", "ParticleEpicLight", "Anim_SmokeDeath", "SmokeExplosion",
        "HitExplodeFx", "GroundSplash", "GroundBurst", "Anim_FireSplash"}) {
    createParticlesOnEntity(hud, {}, effect);
  }
  StepSeconds(3);
  EXPECT_EQ(hud->ChildCount(), 0);
  EXPECT_EQ(Resources::Missing(), missing);

  // Capturing starts only now, so the count covers just the effect that does not exist.
  const LogCapture log;
  EXPECT_FALSE(createParticlesOnEntity(hud, {}, "Nonesuch"));
  EXPECT_EQ(log.Count("Unable to load particle effect: Nonesuch"), 1);
}

TEST(Trail, HealsOnceAfterItsDelayAndIsNotCountedOnceGone) {
  BootGame();
  // The maximum leaves room for the bonus, so the health gained is not cut short.
  Game::Player().maxHealth = 100;
  Game::Player().health = 10;
  const auto trail = SceneObject::Create("Trail")->Add<ParticleVortexWonder>();
  trail->createMesh({}, {100, 0, 0}, ParticleVortexWonder::VortexTypeHealth);
  trail->healthBonus = 5;
  trail->setVortexDelay(2);
  // This one is counted as active although it never gets a mesh. Destroying it must lower the
  // count, or whatever waits for the count to reach zero would wait for ever.
  const Node abandoned = SceneObject::Create("Never launched");
  abandoned->Add<ParticleVortexWonder>();

  StepSeconds(2);
  EXPECT_EQ(Game::Player().health, 10);
  EXPECT_EQ(ParticleVortexWonder::getActiveVortexCount(), 2);
  Destroy(abandoned);
  StepSeconds(2);
  // The bonus of 5 is added once, taking 10 to 15.
  EXPECT_EQ(Game::Player().health, 15);
  EXPECT_EQ(ParticleVortexWonder::getActiveVortexCount(), 0);
}

TEST(ParticleVortex, SweepsInHoldsAndFades) {
  const auto vortex = SceneObject::Create("Vortex")->Add<ParticleVortex>();
  vortex->createMesh({}, {100, 200, 0}, false);
  // At 0.8 seconds the sweep is over and fading has not begun. Half a second later the vortex has
  // faded and removed itself.
  StepSeconds(0.8f);
  EXPECT_EQ(vortex->vortexFadeFactor, 0);
  StepSeconds(0.5f);
  EXPECT_FALSE(vortex);
}

TEST(Projectile, LiesWhereItLandsUntilItGoesOff) {
  AddGround(-2);
  const Node stone = SceneObject::Create("Stone");
  stone->Add<Projectile>();
  // Three seconds are enough to fall and come to rest at the ground's height of -2, and it goes
  // off shortly after.
  StepSeconds(3);
  EXPECT_NEAR(stone->Position().y, -2, 0.001f);
  StepSeconds(0.3f);
  EXPECT_FALSE(stone);
}

TEST(Oscillator, DrivesItsFollowersAndDiesDownWhenSwitchedOff) {
  const Node object = SceneObject::Create("Lamp");
  const auto oscillator = object->Add<CurveOscillator>();
  oscillator->_colorCurve = Curve::Constant(1.2f);
  const auto follower = object->Add<OscillateTransformScale>();
  follower->_xAxisCurve = Curve::Linear({{0, 0}, {2, 2}});
  follower->_endScale = Vec3(2);

  StepSeconds(1.1f);
  // The constant 1.2 goes through a straight curve unchanged, and the scale runs from 1 towards 2
  // without being clamped: 1 + 1.2 * (2 - 1) = 2.2.
  EXPECT_NEAR(object->LocalScale().x, 2.2f, 0.001f);
  oscillator->SetIsActive(false);
  StepSeconds(1.1f);
  // Once switched off the oscillator sinks to zero instead of stopping where it was, so the
  // follower is back at its starting scale.
  EXPECT_EQ(object->LocalScale().x, 1);
}

TEST(Shadow, LiesOnTheGroundAndFadesWithDistance) {
  AddMainCamera();
  AddGround(0);
  const Node figure = SceneObject::Create("Figure");
  figure->Add<Skeleton>("bat");
  const Node blob = figure->AddChild("Shadow");
  const auto surface = blob->Add<MeshRenderer>();
  blob->Add<Shadow>();

  // The opacity depends on the distance from the camera, which stands at the origin: 8.75 gives
  // half of what 3 gives, and 20 gives none. The figure is 1 above the ground throughout, yet the
  // shadow stays at height 0.
  for (const auto& [distance, opacity] : {std::pair{3.f, 0.5f}, {8.75f, 0.25f}, {20.f, 0.f}}) {
    figure->SetPosition({0, 1, distance});
    StepFrames(1);
    EXPECT_NEAR(surface->color.a, opacity, 0.01f);
    EXPECT_NEAR(blob->Position().y, 0, 0.001f);
  }
  EXPECT_GT(blob->LocalScale().x, 1);
}

TEST(RenderBackground, KeepsASnapshotOnlyWhileTheViewIsStill) {
  BootGame();
  const Ref<Camera> camera = AddMainCamera();
  const auto snapshot = camera->Object()->Add<RenderBackground>();
  snapshot->_snapshottingFeature = std::make_shared<FeatureAsset>("Snapshots under test", true);
  snapshot->RenderMask = Layers::Mask(9);

  StepFrames(1);
  EXPECT_FALSE(snapshot->IsCaptured());
  // So small a change still counts as a still view, so the second frame takes the snapshot. The
  // camera then draws only the layers in RenderMask over the backdrop.
  camera->fieldOfView += 0.005f;
  StepFrames(1);
  EXPECT_TRUE(camera->backdrop);
  EXPECT_EQ(camera->cullingMask, Layers::Mask(9));

  // A real move drops the snapshot and must restore the full culling mask, or the layers held in
  // the backdrop would vanish from view.
  camera->Object()->SetPosition({0, 0, 1});
  StepFrames(1);
  EXPECT_FALSE(camera->backdrop);
  EXPECT_EQ(camera->cullingMask, Layers::kAll);
}

TEST(LightSampling, ALampGivesThePalettesColourUnlessSomethingIsInTheWay) {
  // With no ambient light, what is measured comes from the lamp alone.
  Atmosphere::Current().ambientIntensity = 0;
  Game::_vrin_spotLightColor1 = {1, 0, 0, 1};
  const auto lamp = SceneObject::Create("Lamp")->Add<Light>();
  lamp->color = {0, 1, 0, 1};
  lamp->Object()->SetPosition({0, -5, 0});
  // The lamp itself is green but the result is red, so the colour is the palette's and the lamp
  // decides only its strength.
  EXPECT_EQ(GetColorFromLightsAtPosition({}), (Color{0.35f, 0, 0, 1}));

  lamp->intensity = 10;
  EXPECT_EQ(GetAverageColorFromLightsAtPosition({}, 0.5f), (Color{1, 0.75f, 0.75f, 1}));
  // The ground at -1 lies between the lamp at -5 and the sampled origin, so even at the raised
  // intensity no light gets through.
  AddGround(-1);
  EXPECT_EQ(GetColorFromLightsAtPosition({}), Color::Black());
}

}  // namespace
