/*
 * Sets up the start screen's scene from back to front: sky and stage, hanging ornaments, loose
 * pages, two animated figures, then drapes, valance and title. Drift gives the still pictures
 * their motion, while the figures play a skeleton clip. TheatrePages separately lists the textures
 * behind it all, and builds nothing.
 */
#include "content/launch/theatre.h"

#include "content/kit/kit.h"
#include "platform/skeleton/baked_figure.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/time/time.h"

namespace {

// The same name finds the skeleton in AddActor and the baked figure in TheatrePages.
constexpr const char* kHeroine = "orvia";
constexpr const char* kRabbit = "whiterabbit";
// What it shows besides them.
constexpr std::array kPictures{"launch_stage", "launch_moon",    "launch_star",  "launch_page",
                               "launch_drape", "launch_valance", "launch_title", "shape_glow"};

// How far a thing sways from its rest, how far it tilts, and how long one round takes. The seconds
// are divided by, so they must not be 0.
struct Motion {
  Vec2 reach;
  float degrees = 0;
  float seconds = 4;
};

// Rocks its object about where it was put.
class Drift final : public Component {
 public:
  explicit Drift(Motion motion) : _motion(motion) {}

 private:
  // The resting place is read once on waking, so the object must be placed before that. A later
  // move from outside is undone by the next update.
  void OnWake() override { _rest = Object()->AnchoredPosition(); }

  void OnUpdate() override {
    const float phase = glm::two_pi<float>() * Time::Now() / _motion.seconds;
    // Sideways it goes at half the pace of up and down, which draws a lying figure of eight. With
    // 5.1 seconds the tilt and the rise repeat every 5.1, but the whole path only every 10.2.
    Object()->SetAnchoredPosition(_rest + _motion.reach * Vec2(std::cos(phase / 2), std::sin(phase)));
    Object()->SetLocalEuler({0, 0, _motion.degrees * std::cos(phase)});
  }

  Motion _motion;
  Vec2 _rest;
};

void Hang(Node canvas, std::string_view sprite, Vec2 from, float seconds) {
  const Node ornament = Kit::Picture(canvas, "Ornament", sprite, {Anchor::Top, from})->Object();
  // The tilt turns about the pivot, so with the pivot at the top the ornament swings as if from a
  // thread.
  ornament->SetPivot(Anchor::Top);
  ornament->Add<Drift>(Motion{.degrees = 2.5f, .seconds = seconds});
}

void AddLoosePage(Node stage, Vec2 at, float size, float seconds) {
  Kit::Picture(stage, "Page", "launch_page", {.at = at, .size = Vec2(size)})
      ->Object()
      ->Add<Drift>(Motion{.reach = {14, 9}, .degrees = 18, .seconds = seconds});
}

// They are drawn facing left, so whoever stands on the left is turned round. Each starts its idle
// somewhere else in the loop, so that the two do not breathe and blink as one.
void AddActor(Node stage, const char* figure, Vec2 feet, float size, float intoIdle) {
  Kit::Picture(stage, "Shadow", "shape_glow", {.at = feet, .size = {150, 30}}, Palette::Ink.WithAlpha(0.55f));
  const Node actor = Kit::Group(stage, figure, {.at = feet, .size = Vec2(1)});
  const auto skeleton = actor->Add<Skeleton>(figure);
  skeleton->size = size;
  skeleton->flipX = feet.x < 0;
  skeleton->Play("idle", true);
  // This comes after Play because it moves along the clip that Play has just started.
  skeleton->SetClipTime(intoIdle);
  actor->Add<SkeletonGraphic>();
}

// From the top of any screen down to the boards. The side is 0 for the left, and 1 for the right.
void AddDrape(Node canvas, float side) {
  constexpr float kMiddle = 38, kHalfWidth = 65, kBoards = 156;
  // 1 on the left and -1 on the right, so that one sum serves both sides. The left drape spans -27
  // to 103 from its edge and the right one -103 to 27: each hangs 27 over the side of the screen.
  // As a scale it also mirrors the right one.
  const float inwards = 1 - 2 * side;
  const Node drape = Kit::Backing(canvas, "Drape", "launch_drape")->Object();
  drape->SetAnchors({side, 0}, {side, 1});
  drape->SetOffsets({inwards * kMiddle - kHalfWidth, kBoards}, {inwards * kMiddle + kHalfWidth, 0});
  drape->SetLocalScale({inwards, 1, 1});
}

void AddProscenium(Node canvas) {
  AddDrape(canvas, 0);
  AddDrape(canvas, 1);
  Kit::Picture(canvas, "Valance", "launch_valance", {Anchor::Top, {0, -46}});
}

}  // namespace

void AddTheatre(Node canvas) {
  // A tall screen sees more sky than the picture has.
  Kit::Group(canvas, "HighSky", {Anchor::Bottom, {0, 1159}, {720, 400}})->Add<Image>(Color::Hex(0x251A45));
  const Node stage = Kit::Picture(canvas, "Stage", "launch_stage", {Anchor::Bottom, {0, 480}})->Object();
  Hang(canvas, "launch_moon", {132, 20}, 5.2f);
  Hang(canvas, "launch_star", {-166, 30}, 3.7f);
  Hang(canvas, "launch_star", {-4, 66}, 4.3f);

  AddLoosePage(stage, {-112, 62}, 64, 5.1f);
  AddLoosePage(stage, {96, 78}, 52, 4.2f);
  AddLoosePage(stage, {8, -132}, 72, 6.3f);
  AddActor(stage, kHeroine, {-108, -248}, 0.48f, 0);
  AddActor(stage, kRabbit, {112, -248}, 0.43f, 1.1f);

  AddProscenium(canvas);
  Kit::Picture(canvas, "Title", "launch_title", {{0.5f, 0.755f}, {}, {434, 248}})
      ->Object()
      ->Add<Drift>(Motion{.reach = {0, 3}, .seconds = 6});
}

// Pictures come from kPictures and body parts from the baked figures, so a new picture in the
// scene has to be added to kPictures too.
std::vector<std::shared_ptr<Texture>> TheatrePages() {
  std::vector<std::shared_ptr<Texture>> pages;
  const auto add = [&pages](const Sprite& sprite) {
    // Sprites that share a texture add it once, and a sprite that was not found is passed over.
    if (sprite && std::ranges::find(pages, sprite.texture) == pages.end()) pages.push_back(sprite.texture);
  };
  for (const char* picture : kPictures) add(Sprite::Find(picture));
  for (const char* figure : {kHeroine, kRabbit}) {
    // A figure with no baked version adds nothing.
    if (const BakedFigure* baked = BakedFigure::Find(figure)) {
      for (const BakedFigure::Part& part : baked->parts) add(part.sprite);
    }
  }
  return pages;
}
