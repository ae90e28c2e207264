/*
 * Bakes the test art, shows it through the real renderers on an offscreen screen and compares
 * single pixels. The fixture bakes first and then sets up a pixel camera, so positions in the
 * world can be read as pixels on the screen, with y pointing up. Sprites and flipbook frames are
 * placed with Show, figures through a Skeleton and one of its two renderers, and nothing can be
 * sampled until Capture has run.
 */
#include "bakery.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/widgets/canvas.h"
#include "support/offscreen.h"

namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kBlue = Color::Hex(0x0000FF), kNothing = Color::Black();

class BakedArt : public Bakery {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test looks up art that was
    // never baked.
    ASSERT_TRUE(Bake());
    screen.AddPixelCamera();
  }

  static void Show(const Sprite& sprite, Vec2 at) {
    const Node object = SceneObject::Create("Sprite");
    object->SetPosition({at, 0});
    const Ref<SpriteRenderer> renderer = object->Add<SpriteRenderer>();
    renderer->sprite = sprite;
    // One pixel of the sprite covers one unit of the world, and so one pixel of the screen.
    renderer->pixelsPerUnit = 1;
  }

  Offscreen screen{640, 960};
};

TEST_F(BakedArt, ATrimmedSpriteShowsWhereItWasDrawn) {
  const Sprite flag = Sprite::Find("flag");
  EXPECT_EQ(flag.size, Vec2(100, 100));
  // Size still reports the full 100 by 100 drawing, while the quad covers only what is left after
  // trimming.
  EXPECT_LT(flag.QuadMax().x - flag.QuadMin().x, 25);
  EXPECT_EQ(Sprite::Find("panel").texture, flag.texture);
  EXPECT_EQ(Sprite::Find("panel").border, (SpriteBorder{.left = 1, .bottom = 4, .right = 3, .top = 2}));
  EXPECT_FALSE(Sprite::Find("no_such_sprite"));

  Show(flag, {100, 100});
  screen.Capture();
  // The four samples bracket two opposite corners. The flag fills x 110 to 129 and y 160 to 179,
  // and one pixel further out diagonally, at (109, 180) and (130, 159), there is nothing.
  EXPECT_THAT(screen.At(110, 179), Shows(kRed));
  EXPECT_THAT(screen.At(129, 160), Shows(kBlue));
  EXPECT_THAT(screen.At(109, 180), Shows(kNothing));
  EXPECT_THAT(screen.At(130, 159), Shows(kNothing));
}

// Alone, or on its folder's page among the other pictures.
TEST_F(BakedArt, AFlipbookSamplesItsKeysIntoFrames) {
  const Flipbook slide = Flipbook::Find("slide"), shared = Flipbook::Find("shared_slide");
  EXPECT_NE(slide.sheet.texture, Sprite::Find("flag").texture);
  EXPECT_EQ(shared.sheet.texture, Sprite::Find("flag").texture);
  // The x values are centres: frames at 25 are sampled from 5 to 45, and frames at 125 from 105 to
  // 145.
  for (const auto& [flipbook, x] : {std::pair{slide, 25}, std::pair{shared, 125}}) {
    ASSERT_EQ(flipbook.frames, 5);
    for (int frame = 0; frame < flipbook.frames; ++frame) Show(flipbook.Frame(frame), {x, 5 + 20 * frame});
  }
  screen.Capture();
  for (const int left : {0, 100}) {
    for (int frame = 0; frame < 5; ++frame) {
      for (int place = 0; place < 5; ++place) {
        const Color block = Color::Grey(frame == 4 ? 0.5f : 1);
        // Frame n has its block in place n and nowhere else. Frame 2 of the first flipbook is lit
        // only at (25, 45); frame 4 is lit at half brightness.
        EXPECT_THAT(screen.At(left + 5 + 10 * place, 5 + 20 * frame),
                    Shows(place == frame ? block : kNothing))
            << left << " " << frame;
      }
    }
  }
}

TEST_F(BakedArt, AFigureIsDrawnInOrderInTheWorld) {
  const Node object = SceneObject::Create("Puppet");
  object->SetPosition({300, 100, 0});
  const Ref<Skeleton> puppet = object->Add<Skeleton>("puppet");
  object->Add<SkeletonRenderer>();
  // One unit of the figure becomes 100 pixels, so the sample at (180, 250) lies 1.2 units left of
  // the origin and 1.5 above it. After the flip the same spot is at 300 + 120 = 420.
  puppet->size = 100;
  screen.Capture();
  EXPECT_THAT(screen.At(180, 250), Shows(kBlue));
  EXPECT_THAT(screen.At(255, 250), Shows(kRed)) << "The torso covers the shoulder";

  puppet->flipX = true;
  puppet->color = Color::Grey(0.5f);
  screen.Capture();
  EXPECT_THAT(screen.At(180, 250), Shows(kNothing));
  EXPECT_THAT(screen.At(420, 250), Shows(kBlue * 0.5f));
}

TEST_F(BakedArt, AFigureInACanvasIsTheSizeItWasDrawn) {
  const Node canvas = SceneObject::Create("Canvas");
  canvas->Add<Canvas>();
  const Node object = canvas->AddChild("Puppet");
  const Ref<Skeleton> puppet = object->Add<Skeleton>("puppet");
  object->Add<SkeletonGraphic>();
  puppet->Play("salute");
  puppet->SetClipTime(1);
  screen.Capture();
  EXPECT_THAT(screen.At(320, 490), Shows(kRed));
  // Measured from the middle of the 640 by 960 screen, which is (320, 480). Blue at 240 and
  // nothing at 260 hold the height of the figure to within 20 pixels.
  EXPECT_THAT(screen.At(270, 480 + 240), Shows(kBlue));
  EXPECT_THAT(screen.At(270, 480 + 260), Shows(kNothing));
}

}  // namespace
