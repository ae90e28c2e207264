/*
 * Runs particle systems and a ribbon trail through simulated time, counting live particles or
 * reading back pixels. AddSystem puts the settings in place after the component is added but
 * before the first step, so they are in force when time starts to run. The drawing tests make
 * their Offscreen before anything else.
 */
#include "platform/particles/canvas_effect.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/ribbon_trail.h"
#include "platform/random/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "support/frames.h"
#include "support/near.h"
#include "support/offscreen.h"

namespace {

Ref<ParticleSystem> AddSystem(ParticleSettings settings, Node object = SceneObject::Create("Effect")) {
  const auto system = object->Add<ParticleSystem>();
  system->settings = std::move(settings);
  return system;
}

TEST(ParticleSystem, EmitsItsBurstsAndRateThenReportsOnceThatItHasStopped) {
  const auto system =
      AddSystem({.rate = 10, .bursts = {{5}, {3, 0.5f}}, .whenStopped = WhenStopped::Destroy, .lifetime = 2});
  int stops = 0;
  system->stopped += [&] { ++stops; };
  EXPECT_TRUE(system->IsPlaying());

  StepSeconds(0.25f);
  // The burst of 5 at the start, and 2 whole particles from 0.25 s at 10 a second.
  EXPECT_EQ(system->Particles().size(), 7u);
  StepSeconds(1.25f);
  // 5 and 3 from the bursts and 10 from the rate, which has run for one second; with lifetimes of
  // 2 s none has died yet.
  EXPECT_NEAR(system->Particles().size(), 18, 1);
  EXPECT_EQ(stops, 0);
  StepSeconds(2);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(system);
}

TEST(ParticleSystem, ALoopRepeatsItsBurstsUpToItsLimitUntilStopped) {
  const auto parent = AddSystem({.playOnEnable = false});
  const auto child = AddSystem({.duration = 0.5f,
                                .loop = true,
                                .playOnEnable = false,
                                .bursts = {{4}},
                                .maxParticles = 10,
                                .lifetime = 5},
                               parent->Object()->AddChild("Child"));
  StepSeconds(1);
  EXPECT_FALSE(child->IsPlaying());

  parent->Play();
  StepSeconds(0.75f);
  // Bursts of 4 at 0 and 0.5 s. Those at 1 and 1.5 s would make 16, but the limit stops them at
  // 10.
  EXPECT_EQ(child->Particles().size(), 8u);
  StepSeconds(1);
  EXPECT_EQ(child->Particles().size(), 10u);

  parent->Stop();
  StepSeconds(1);
  // Stop ends the emission, not the particles: the child counts as playing until the last of them
  // has lived its 5 s.
  EXPECT_TRUE(child->IsPlaying());
  EXPECT_TRUE(StepUntil([&] { return !child->IsPlaying(); }, 5));
}

TEST(ParticleSystem, CanLeaveItsParticlesBehind) {
  const auto system = AddSystem({.playOnEnable = false, .leaveBehind = true});
  system->Object()->SetLocalScale(2);
  system->Emit();
  system->Object()->SetPosition({10, 0, 0});
  StepFrames(1);
  // Particle positions are in the object's space, so this one is taken back to the world to show
  // that it stayed at the origin while the object moved to x = 10.
  EXPECT_THAT(system->Object()->ToWorld(system->Particles()[0].position), Near(Vec3(0)));
}

TEST(ParticleSystem, LeavesTheGamesChanceAlone) {
  Random::Seed(7);
  const float expected = Random::Value();
  Random::Seed(7);
  AddSystem({.palette = {Color::White(), Color::Black()}, .rate = 100, .speed = {1, 2}});
  StepSeconds(0.5f);
  // Had the system drawn from Random, the sequence begun by Seed(7) would have moved on.
  EXPECT_EQ(Random::Value(), expected);
}

TEST(ParticleSystem, InACanvasIsMeasuredInItsUnitsAndFadedByItsGroups) {
  Offscreen screen(64, 96);
  const auto camera = SceneObject::Create("Camera")->Add<Camera>();
  const Node canvas = SceneObject::Create("Canvas");
  canvas->Add<Canvas>(camera);
  canvas->Add<CanvasGroup>(0.5f);
  const Sprite square{.texture = Texture::FromBitmap({1, 1, Color::White()}), .size = {1, 1}};
  const auto system = AddSystem({.sprite = square, .colorOverLife = {}, .size = 200, .bursts = {{1}}},
                                canvas->AddChild("Coin"));
  system->Object()->Add<CanvasEffect>();

  screen.Capture();
  // The picture's centre is at x = 32, so its edge lies between 8 and 12 pixels out: 200 canvas
  // units come to about 20 pixels here. The group's 0.5 turns white on black into mid grey.
  EXPECT_THAT(screen.At(40, 48), Shows(Color::Grey(0.5f)));
  EXPECT_THAT(screen.At(44, 48), Shows(Color::Black()));
}

TEST(RibbonTrail, ShowsWhereItsObjectHasBeenAndFadesOnceItRests) {
  Offscreen screen(128, 128);
  screen.AddPixelCamera();
  const auto trail = SceneObject::Create("Comet")->Add<RibbonTrail>();
  trail->width = 20;
  trail->lifetime = 1;
  for (int x = 10; x <= 110; x += 10) {
    trail->Object()->SetPosition({x, 64, 0});
    StepFrames(1);
  }
  screen.Capture();
  EXPECT_GT(screen.At(60, 64).r, 0.7f);
  // 16 pixels off the path, beyond the ribbon's half width of 10.
  EXPECT_THAT(screen.At(60, 80), Shows(Color::Black()));

  StepSeconds(1.1f);
  screen.Capture();
  EXPECT_THAT(screen.At(100, 64), Shows(Color::Black()));
}

}  // namespace
