// What plays round a creature as it poses, and the flocks that rush across the wood.
//
// An animation lasts as long as its flipbook, so its particles and its sound must be done by then.

#include "content/effects/flipbooks.h"
#include "content/effects/pieces.h"
#include "content/kit/kit.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_graphic.h"

namespace {

using namespace Effects;

constexpr Color kPlain = Color::White();
constexpr Color kLilac = Color::Hex(0xD9C4F5);
constexpr Color kDust = Color::Hex(0xD9B98F);
// Rise and Gallop take a particle's longest life off this to know when to stop emitting, so a
// change here moves their last particle too. Scatter and Engulf have fixed times, which have to be
// checked against it by hand.
constexpr float kSeconds = 1.3f;

// ---- Ways for particles to move

ParticleSettings Paper(Between size, Between lifetime) {
  // The shared base: the ways below take this and overwrite what differs. Engulf and the clock
  // replace the size curve as well, so a change to PopAndShrink doesn't reach them.
  return {.colorOverLife = Opaque(), .size = size, .sizeOverLife = PopAndShrink(), .lifetime = lifetime};
}

// Outwards from the creature, in three salvoes.
ParticleSettings Scatter(int each, Between size, std::vector<Color> palette = {}) {
  ParticleSettings settings = Paper(size, {0.5f, 0.7f});
  settings.palette = std::move(palette);
  // The last salvo leaves at 0.56 s and lives 0.7 s at most, so it is gone by 1.26 s, just inside
  // kSeconds. A later salvo or a longer life would be cut off in mid-air when the flipbook deletes
  // the root.
  settings.bursts = {{each, 0}, {each, 0.28f}, {each, 0.56f}};
  settings.radius = 90;
  settings.speed = {350, 700};
  settings.drag = 2;
  settings.angle = {-30, 30};
  settings.spin = {-200, 200};
  return settings;
}

// Up from the table, right across the screen.
ParticleSettings Rise(float rate, Between size, Between speed, Color color = kPlain) {
  ParticleSettings settings = Paper(size, {0.55f, 0.7f});
  settings.color = color;
  // The 0.7 is the upper lifetime given to Paper above, and the two must change together. Emission
  // stops at 0.6 s, and a particle born then may live until 1.3 s. At a rate of 40 that makes
  // about 24 particles.
  settings.duration = kSeconds - 0.7f;
  settings.rate = rate;
  settings.area = {560, 120, 0};
  settings.spread = 8;
  settings.speed = speed;
  return settings;
}

// All at once, and large enough to hide the stage about half way through.
ParticleSettings Engulf(int count, Between size, Color color = kPlain) {
  ParticleSettings settings = Paper(size, {1.05f, 1.25f});
  settings.color = color;
  // Sizes hold at full from 0.35 to 0.55 of a life. Lives differ, from 1.05 to 1.25 s, but the
  // holds overlap: the slowest piece is full grown at about 0.44 s and the quickest starts to
  // shrink at about 0.58 s, so between those times all are at their largest.
  settings.sizeOverLife = Curve::Eased({{0, 0}, {0.35f, 1}, {0.55f, 1}, {1, 0}});
  settings.bursts = {{count}};
  settings.area = {460, 520, 0};
  settings.spread = 30;
  settings.speed = {40, 140};
  return settings;
}

// From left to right, at a gallop.
ParticleSettings Gallop(float rate, Between size, float stretch = 0) {
  ParticleSettings settings = Paper(size, 0.55f);
  // One fixed lifetime, so the same 0.55 is taken off the end and emission lasts 0.75 s. At speeds
  // of 1200 to 1700 a piece covers 660 to 935 in its life, enough to get from the left wing to
  // well past the middle.
  settings.duration = kSeconds - 0.55f;
  settings.rate = rate;
  settings.area = {60, 600, 0};
  settings.direction = Axis::Right;
  settings.spread = 2;
  settings.speed = {1200, 1700};
  settings.stretch = stretch;
  return settings;
}

// ---- The animations

struct Shower {
  const char* sprite;
  ParticleSettings settings;
  Vec2 at = {};
};

// One row of the table below. Its strings are bare pointers, which is sound only because the rows
// are filled from literals; a name put together at run time would dangle in the copies that the
// templates keep.
struct Animation {
  const char* name;
  const char* flipbook;
  Color tint;
  const char* sound;
  std::vector<Shower> showers;
};

// The names are the keys given to Template::Register, so whatever asks for a template must match
// them letter for letter. A new row needs no other code, provided that its showers finish within
// kSeconds.
std::vector<Animation> Animations() {
  constexpr Vec2 kFloor{0, -300};
  constexpr Vec2 kWings{-380, 0};
  const std::vector<Color> gilded{Palette::Snow, Palette::Candlelight, Palette::Gold};
  const std::vector<Color> autumnal{Palette::Leaf, Palette::Gold, Palette::Moss};

  return {
      {"Anim_EnergyBlastLong_UI",
       "fx_corona",
       Palette::Candlelight,
       "special_blast",
       {{"mote_star", Scatter(7, {30, 54}, gilded)}, {"mote_leaf", Scatter(4, {34, 50}, autumnal)}}},
      {"Anim_BatllCry_UI", "fx_roar", kPlain, "special_cry", {{"mote_spark", Scatter(8, {24, 50}, gilded)}}},
      {"Anim_BuzzKill_UI",
       "fx_lightning",
       kPlain,
       "special_buzz",
       {{"mote_spark", Scatter(12, {24, 56}, gilded)}}},
      {"Anim_HealingLight_UI",
       "fx_halo",
       Palette::Candlelight,
       "special_heal",
       {{"heart", Rise(22, {36, 64}, {350, 650}), kFloor},
        {"mote_spark", Rise(40, {20, 44}, {500, 900}), kFloor}}},
      {"Anim_EnergyStampede_UI",
       "fx_roar",
       kDust,
       "special_gallop",
       {{"mote_streak", Gallop(50, {50, 90}, 0.08f), kWings},
        {"mote_horseshoe", Gallop(14, {54, 80}), kWings}}},
      {"Anim_TermightBlast_UI",
       "fx_roar",
       kDust,
       "special_quake",
       {{"mote_cloud", Rise(18, {130, 200}, {60, 220}, kDust), {0, -230}},
        {"mote_rock", Scatter(7, {40, 84})}}},
      {"Anim_FlameBlast_UI",
       "fx_corona",
       Color::Hex(0xF59A33),
       "special_blaze",
       {{"mote_flame", Rise(40, {90, 170}, {300, 750}), kFloor}}},
      {"Anim_FlashFire_UI",
       "fx_corona",
       Color::Hex(0xF59A33),
       "special_blaze",
       {{"mote_flame", Engulf(18, {240, 340})}}},
      {"Anim_SmokeUp_UI",
       "fx_halo",
       kPlain,
       "special_puff",
       {{"mote_cloud", Rise(26, {120, 200}, {400, 800}), kFloor}}},
      {"Anim_HookahSmoke_UI",
       "fx_halo",
       kLilac,
       "special_puff",
       {{"mote_cloud", Rise(20, {110, 190}, {150, 400}, kLilac), kFloor}}},
      {"Anim_FlimFlamSmoke_UI",
       "fx_corona",
       kLilac,
       "special_puff",
       {{"mote_cloud", Engulf(16, {260, 360}, kLilac)}, {"mote_star", Scatter(5, {30, 50}, gilded)}}},
  };
}

void BuildAnimation(Node root, const Animation& animation) {
  root->SetSize({640, 640});
  Flip(root, animation.flipbook, kSeconds, Ending::Delete);
  // Flip has to come before this: nothing else in the function gives the root an Image to tint.
  // The tint colours the flipbook alone, since showers carry their own colours in their settings.
  root->Get<Image>()->color = animation.tint;
  for (const Shower& shower : animation.showers)
    SprayInCanvas(root, shower.sprite, shower.settings, shower.at);
  Sound(root, animation.sound);
}

// It wells up from the foot of the screen.
void BuildWave(Node root) {
  root->SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
  // Reaches 40 past both sides, 240 below the foot and 60 above the top, so that no edge of the
  // picture shows.
  root->SetOffsets({-40, -240}, {40, 60});
  Flip(root, "fx_wave", kSeconds, Ending::Delete);
  SprayInCanvas(root, "mote_drop", Rise(36, {30, 60}, {500, 900}));
  Sound(root, "special_wave");
}

// At the top of a tossed card's flight.
void BuildScissors(Node root) {
  root->Place(Anchor::Bottom, {0, 372}, {460, 280});
  root->SetPivot({0.7f, 0.5f});
  // There are no particles to wait for, so this flipbook can be shorter than kSeconds.
  Flip(root, "fx_snip", 0.7f, Ending::Delete);
  Sound(root, "special_snip");
}

// The face and both hands are single particles that live as long as the clock does, so the
// growing, turning and vanishing all come from particle settings and no script is needed.
void BuildClock(Node root) {
  constexpr float kClockSeconds = 2.5f;
  const auto piece = [](float size, float spin) {
    ParticleSettings settings = Paper(size, kClockSeconds);
    // Over 2.5 s this overshoots to 1.08 at 0.25 s, settles at 0.4 s, holds until 2.25 s and then
    // shrinks away. The three pieces share the curve, so the hands stay in proportion to the face.
    settings.sizeOverLife = Curve::Eased({{0, 0}, {0.1f, 1.08f}, {0.16f, 1}, {0.9f, 1}, {1, 0}});
    settings.spin = spin;
    settings.bursts = {{1}};
    return settings;
  };
  root->SetAnchors({0.5f, 0.57f});
  SprayInCanvas(root, "mote_clock", piece(560, 0));
  // The long hand spins at 420 and the short one at 35, twelve to one, as a minute hand does to an
  // hour hand. Change one and the other must follow.
  SprayInCanvas(root, "mote_clock_hand", piece(560, 420));
  SprayInCanvas(root, "mote_clock_hand", piece(400, 35));
  Sound(root, "special_clock");
  // With no flipbook here to delete the root, a timer does it, at the moment the particles run
  // out.
  DestroyAfter(root, kClockSeconds);
}

// Its leader is at the root, which is what strikes.
void BuildRush(Node root, std::string_view creature, std::string_view sound) {
  struct Runner {
    Vec2 feet;
    float scale;
  };
  // Listed from the smallest to the largest. Later children are drawn over earlier ones, so the
  // bigger and seemingly nearer runners cover the smaller.
  constexpr Runner kFlock[] = {
      {{-210, 10}, 0.24f}, {{-110, 70}, 0.28f}, {{-160, -150}, 0.3f}, {{-20, -110}, 0.42f}};

  root->SetSize({280, 300});
  ParticleSettings wake = Paper({40, 70}, 0.25f);
  // Nothing in this function ends the rush: the wake loops, and so does the runners' clip. Whoever
  // creates one has to remove it.
  wake.loop = wake.leaveBehind = true;
  wake.rate = 60;
  wake.area = {200, 280, 0};
  // The streaks fly left while the flock heads right. At 700 for 0.25 s each trails about 175, and
  // with 60 a second about 15 are in view at once.
  wake.direction = -Axis::Right;
  wake.spread = 0;
  wake.speed = 700;
  wake.stretch = 0.1f;
  SprayInCanvas(root, "mote_streak", wake, {-120, 20});

  for (const Runner& runner : kFlock) {
    const Node object = root->AddChild("Runner");
    object->SetAnchoredPosition(runner.feet);
    object->SetLocalScale(runner.scale);
    const Ref<Skeleton> figure = object->Add<Skeleton>(creature);
    figure->flipX = true;
    // A runner at 0.24 plays about 4.2 times as fast, one at 0.42 about 2.4 times. The scale must
    // never be zero.
    figure->speed = 1 / runner.scale;  // The smaller, the more frantic.
    figure->Play("idle", true);
    object->Add<SkeletonGraphic>();
  }
  Sound(root, sound);
}

const ContentRegistration kSpecialAnimations([] {
  for (const Animation& animation : Animations()) {
    // The row is captured by value because the vector is a temporary that dies with this loop,
    // while the template may be built long afterwards.
    Template::Register(animation.name, [animation](Node root) { BuildAnimation(root, animation); });
  }
  Template::Register("Anim_SplashTransition_UI", BuildWave);
  Template::Register("Anim_CuttingRemark_UI", BuildScissors);
  Template::Register("ClockFX", BuildClock);
  Template::Register("Anim_BatRush", [](Node root) { BuildRush(root, "bat", "special_flutter"); });
  Template::Register("Anim_HorseflyRush",
                     [](Node root) { BuildRush(root, "rockinghorsefly", "special_gallop"); });
});

}  // namespace
