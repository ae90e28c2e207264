/*
 * Draws widgets into an offscreen image and checks single pixels or counts of pixels in a colour.
 * Sprites are painted in code, so the right count can be worked out from their geometry. Tests
 * change a widget, capture again and compare; a capture must come between a change and a pixel
 * read, or the old picture is read. The gallery at the end saves pictures of many widgets together
 * and limits the draw calls.
 */
#include "platform/render/renderer.h"
#include "platform/widgets/system/console_commands.h"
#include "platform/widgets/system/debug_console.h"
#include "platform/widgets/system/plain_look.h"
#include "platform/widgets/system/sheet.h"
#include "support/offscreen.h"
#include "widget_fixture.h"

namespace {

using namespace PlainLook;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack = Color::Black();

// `paint` is given points from -1 to 1, y up.
template <class Paint>
Sprite MakeSprite(int side, Paint paint) {
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Bitmap rows run downwards, hence side - 1 - y, and the half moves to the pixel's centre.
      // For a side of 8, x = 0 gives 0.5 / 4 - 1 = -0.875.
      bitmap.Set(x, y, paint((Vec2(x, side - 1 - y) + 0.5f) / (static_cast<float>(side) / 2) - 1.0f));
    }
  }
  return Sprite::Whole(Texture::FromBitmap(bitmap), Vec2(side));
}

// Opacity falls from 1 to 0 over the last 1/40 of the radius, about 1.6 of 64 pixels, which gives
// a smooth edge. Pixel counts on a disc therefore need some tolerance.
Sprite Disc(Color color) {
  return MakeSprite(
      128, [=](Vec2 at) { return color.WithAlpha(glm::clamp((1 - glm::length(at)) * 40, 0.0f, 1.0f)); });
}

// Green within a red border of 16.
Sprite Framed() {
  // Beyond 0.5 lies the outer quarter on each side, 16 of 64 pixels, which matches the border set
  // below.
  Sprite sprite =
      MakeSprite(64, [](Vec2 at) { return std::max(std::abs(at.x), std::abs(at.y)) > 0.5f ? kRed : kGreen; });
  sprite.border = {16, 16, 16, 16};
  return sprite;
}

class WidgetDrawing : public WidgetTest {
 protected:
  // With this camera one canvas unit is one pixel, so the tests use widget positions directly as
  // pixel coordinates.
  WidgetDrawing() { screen.AddPixelCamera(); }

  // The lower edges are included and the upper ones are not, so neighbouring areas share no pixel
  // and a 50 by 50 area holds 2500. The area must lie within the 540 by 960 image.
  int CountPixels(Color color, const Rect& area = {{0, 0}, {540, 960}}) const {
    int count = 0;
    const auto matches = Shows(color, 0.05f);
    for (int y = static_cast<int>(area.min.y); y < area.max.y; ++y) {
      for (int x = static_cast<int>(area.min.x); x < area.max.x; ++x)
        count += matches.Matches(screen.At(x, y));
    }
    return count;
  }

  // Looks at every sixth pixel each way, enough for anything larger than a letter's stroke.
  bool ShowsAnywhere(Color color) const {
    constexpr int kStep = 6;
    const auto matches = Shows(color, 0.05f);
    for (int y = 0; y < 960; y += kStep) {
      for (int x = 0; x < 540; x += kStep) {
        if (matches.Matches(screen.At(x, y))) return true;
      }
    }
    return false;
  }

  Offscreen screen{540, 960};
};

TEST_F(WidgetDrawing, SiblingOrderDecidesWhateverTheDepthUnlessACanvasIsSortedApart) {
  const Node first = Box(root, "First", {100, 100});
  first->Add<Image>(kRed);
  first->SetAnchoredPosition3D({100, 100, -50});
  Box(root, "Second", {100, 100})->Add<Image>(kGreen);
  screen.Capture();
  // First is moved 50 along the depth axis, yet the later sibling still covers it. Sorting apart
  // through a nested canvas is what brings it forward.
  EXPECT_THAT(screen.At(100, 100), Shows(kGreen));

  const auto nested = first->Add<Canvas>(nullptr, 1);
  nested->overrideSorting = true;
  screen.Capture();
  EXPECT_THAT(screen.At(100, 100), Shows(kRed));

  canvas->SetEnabled(false);
  screen.Capture();
  // The outer canvas hides the nested one as well, even though that is sorted apart.
  EXPECT_THAT(screen.At(100, 100), Shows(kBlack));
}

TEST_F(WidgetDrawing, GroupsAndCrossFadesMultiplyOpacity) {
  root->Add<CanvasGroup>(0.8f);
  const Node inner = Box(root, "Inner", {100, 100});
  inner->Add<Canvas>()->overrideSorting = true;
  inner->Add<CanvasGroup>(0.5f);
  const auto image = Box(inner, "Image", {50, 50})->Add<Image>();
  screen.Capture();
  // 0.8 * 0.5 = 0.4: opacity carries on through a nested canvas that is sorted apart.
  EXPECT_THAT(screen.At(100, 100), Shows(Color::Grey(0.4f)));

  image->CrossFade(0, 1);
  // About half of the one-second fade has passed, which halves 0.4 to about 0.2.
  StepFrames(29);
  screen.Capture();
  EXPECT_THAT(screen.At(100, 100), Shows(Color::Grey(0.2f)));
}

TEST_F(WidgetDrawing, MasksCutByShapeByRectangleAndByTurnedRectangle) {
  // Inside is centred on the window's right edge, so the mask leaves the right half of the window
  // filled with red.
  const auto addMasked = [this](Vec2 centre) {
    const Node window = Box(root, "Window", centre);
    window->Add<Mask>()->showGraphic = false;
    Box(window, "Inside", {100, 50}, {100, 200})->Add<Image>(kRed);
    return window;
  };
  addMasked({100, 100})->Add<Image>(Disc(kBlue));
  addMasked({100, 400});
  addMasked({100, 700})->SetLocalEuler({0, 0, 45});
  screen.Capture();

  // Half a disc of radius 50 has 3927 pixels, and half of a 100 by 100 window has 5000. Turning
  // the window by 45 degrees keeps the area. A window without an image masks by its rectangle, and
  // showGraphic keeps the blue disc itself out of the picture.
  EXPECT_NEAR(CountPixels(kRed, {{0, 0}, {300, 250}}), 3927, 150);
  EXPECT_NEAR(CountPixels(kRed, {{0, 250}, {300, 550}}), 5000, 150);
  EXPECT_NEAR(CountPixels(kRed, {{0, 550}, {300, 850}}), 5000, 150);
  EXPECT_EQ(CountPixels(kBlue), 0);
}

TEST_F(WidgetDrawing, FillsGrowFromTheirOwnSide) {
  struct Case {
    Fill fill;
    float amount;
    std::string quarters;  // Top left, top right, bottom left, bottom right.
  };
  // Round fills start at the top: a quarter clockwise covers the top right, while three quarters
  // anticlockwise leave just that corner empty.
  const Case cases[] = {{Fill::FromLeft, 0.5f, "#.#."},   {Fill::FromRight, 0.5f, ".#.#"},
                        {Fill::FromBottom, 0.5f, "..##"}, {Fill::FromTop, 0.5f, "##.."},
                        {Fill::Clockwise, 0.25f, ".#.."}, {Fill::Anticlockwise, 0.75f, "#.##"},
                        {Fill::Clockwise, 0, "...."}};
  const auto image = Box(root, "Image", {100, 100})->Add<Image>(kRed);
  for (const Case& expected : cases) {
    image->fill = expected.fill;
    image->fillAmount = expected.amount;
    screen.Capture();
    std::string quarters;
    for (const Vec2 corner : {Vec2(50, 100), Vec2(100, 100), Vec2(50, 50), Vec2(100, 50)}) {
      const int filled = CountPixels(kRed, Rect::FromSize(corner, {50, 50}));
      // A quarter that is partly filled becomes '?', which matches none of the cases, so a
      // slightly wrong edge fails too.
      quarters += filled == 2500 ? '#' : filled == 0 ? '.' : '?';
    }
    EXPECT_EQ(quarters, expected.quarters);
  }
}

TEST_F(WidgetDrawing, SpritesAreSlicedKeptInProportionCroppedAndTrimmed) {
  const auto image = Box(root, "Image", {200, 100}, {400, 200})->Add<Image>(Framed());
  screen.Capture();
  // Slicing keeps the frame 16 pixels thick. Plain stretching from 64 to 400 would make it 100
  // wide, and the point at 24, 24 would be red.
  EXPECT_THAT(screen.At(13, 100), Shows(kRed));
  EXPECT_THAT(screen.At(24, 24), Shows(kGreen));

  // The crop from 0.3 to 0.7 lies within the green part, which runs from 0.25 to 0.75. Being
  // square, it is fitted as 200 by 200 in the middle of the wide box, so x runs from 100 to 300.
  image->uvRect = {{0.3f, 0.3f}, {0.7f, 0.7f}};
  image->keepAspect = true;
  screen.Capture();
  EXPECT_EQ(CountPixels(kGreen, {{100, 0}, {300, 200}}), 200 * 200);
  EXPECT_THAT(screen.At(95, 100), Shows(kBlack));

  image->uvRect = {{0, 0}, {1, 1}};
  image->sprite = MakeSprite(8, [](Vec2) { return kBlue; });
  // The sprite's pixels now stand for the upper right quarter of the whole picture. Of the fitted
  // 200 by 200 square, 100 by 100 is drawn, centred on 250, 150.
  image->sprite.trimMin = {0.5f, 0.5f};
  screen.Capture();
  EXPECT_EQ(CountPixels(kBlue), 100 * 100);
  EXPECT_THAT(screen.At(250, 150), Shows(kBlue));
}

TEST_F(WidgetDrawing, ATiltedRectangleIsTouchedExactlyWhereItIsSeen) {
  canvas->space = CanvasSpace::Camera;
  canvas->camera = SceneObject::Create("Perspective")->Add<Camera>();
  canvas->camera->order = 1;
  const Node card = Box(root, "Card", {300, 500}, {300, 400});
  card->SetLocalEuler({50, 25, 20});
  card->Add<Image>(kRed);
  screen.Capture();

  int seen = 0;
  int mismatches = 0;
  for (int y = 0; y < 960; y += 7) {
    for (int x = 0; x < 540; x += 7) {
      const bool red = screen.At(x, y).r > 0.5f;
      seen += red;
      // Compares the drawn picture with the hit test at the same pixel centre, so a difference
      // between the two projections counts as a mismatch.
      mismatches += red != Pointer::IsOverWidget(Vec2(x, y) + 0.5f);
    }
  }
  // Guards against passing with nothing drawn; 78 by 138 points are sampled. The two mismatches
  // allowed leave room for rounding along the edges.
  EXPECT_GT(seen, 1000);
  EXPECT_LE(mismatches, 2);
}

// A card with words on its face and a back turned the other way, turned about its upright axis:
// its face and words are never seen from behind, mirrored, and its back only from behind.
TEST_F(WidgetDrawing, ATurningCardShowsOnlyTheSideThatFacesTheCamera) {
  const Node card = Box(root, "Card", {270, 480}, {300, 400});
  card->Add<Image>(kRed);
  Box(card, "Words", {150, 200}, {300, 120})->Add<Label>("HH", TextStyle{.size = 100}, kBlue);
  const Node back = Box(card, "Back", {150, 200}, {300, 400});
  back->Add<Image>(kGreen);
  back->SetLocalEuler({0, 180, 0});

  // The names come out in the order of the list below and not in drawing order, so the expected
  // strings have a fixed order.
  const auto seenAt = [&](float turn) {
    card->SetLocalEuler({0, turn, 0});
    screen.Capture();
    std::string sides;
    for (const auto& [colour, side] : {std::pair{kRed, "face "}, {kBlue, "words "}, {kGreen, "back"}}) {
      if (ShowsAnywhere(colour)) sides += side;
    }
    return sides;
  };
  // The orthographic round must come first, as the switch to a perspective camera is not undone.
  for (const bool perspective : {false, true}) {
    if (perspective) {
      canvas->space = CanvasSpace::Camera;
      canvas->camera = SceneObject::Create("Perspective")->Add<Camera>();
      canvas->camera->order = 1;
    }
    SCOPED_TRACE(perspective ? "perspective" : "orthographic");
    EXPECT_EQ(seenAt(0), "face words ");
    EXPECT_EQ(seenAt(60), "face words ");
    EXPECT_EQ(seenAt(120), "back");
    EXPECT_EQ(seenAt(180), "back");
    // The face shows while the cosine of the turn is positive. -100 is past a right angle, 300
    // equals -60, and 540 is a full turn plus 180.
    EXPECT_EQ(seenAt(-100), "back");
    EXPECT_EQ(seenAt(300), "face words ");
    EXPECT_EQ(seenAt(540), "back");
  }
}

TEST_F(WidgetDrawing, AMirroredPictureStillShowsAndATwoSidedOneShowsFromBehind) {
  const Node mirrored = Box(root, "Mirrored", {100, 100});
  mirrored->Add<Image>(kRed);
  // A negative scale reverses the order of the corners, much as turning the back to the camera
  // does, but must not hide the picture.
  mirrored->SetLocalScale({-1, 1, 1});
  const Node scrap = Box(root, "Scrap", {300, 100});
  scrap->Add<Image>(kGreen)->twoSided = true;
  scrap->SetLocalEuler({150, 0, 0});
  screen.Capture();
  EXPECT_EQ(CountPixels(kRed), 100 * 100);
  // Tilted by 150 degrees, the 100 by 100 scrap is seen from behind at about 87 percent of its
  // height, some 8660 pixels.
  EXPECT_GT(CountPixels(kGreen), 5000);
}

TEST_F(WidgetDrawing, TextShowsTagsSpritesAndOutlineUpToItsVisibleLimit) {
  SetInlineSprite("coin", Disc(kGreen));
  const auto label = Box(root, "Label", {270, 480}, {540, 200})
                         ->Add<Label>("H<sprite name=coin><#0000FF>H", TextStyle{.size = 100});
  label->style.fontMaterial.outline = kRed;
  screen.Capture();
  EXPECT_THAT(screen.At(270, 480), Shows(kGreen));
  // The first letter lies left of the centred coin and the second right of it, so each half of the
  // picture holds one letter. The first count serves as the measure for the later ones.
  const int letter = CountPixels(Color::White(), {{0, 400}, {270, 560}});
  EXPECT_GT(letter, 1500);
  EXPECT_NEAR(CountPixels(kBlue, {{270, 400}, {540, 560}}), letter, 150);
  EXPECT_GT(CountPixels(kRed), 2 * letter);

  // The sprite counts as a character, so a limit of 2 keeps the first letter and the coin and
  // drops the blue letter.
  label->visibleCharacters = 2;
  for (Vec2& corner : label->EditCharacters()[0].corners) corner.y += 300;
  screen.Capture();
  EXPECT_EQ(CountPixels(kBlue), 0);
  EXPECT_THAT(screen.At(270, 480), Shows(kGreen));
  // The edited corners lifted the letter by 300, from the band 400 to 560 into 700 to 860, with
  // its shape unchanged.
  EXPECT_NEAR(CountPixels(Color::White(), {{0, 700}, {270, 860}}), letter, 20);
}

TEST_F(WidgetDrawing, AWorldCanvasIsSeenByLayer) {
  const Node sign = SceneObject::Create("Sign");
  sign->Add<Canvas>(CanvasSpace::World);
  sign->Place(Anchor::Centre, {200, 200}, {200, 100});
  sign->Add<Label>("Mill", TextStyle{.size = 60}, kGreen);
  screen.Capture();
  EXPECT_GT(CountPixels(kGreen, {{100, 150}, {300, 250}}), 500);

  // The camera now draws a layer that the sign is not on, so the sign disappears although it is
  // still enabled.
  Camera::AllEnabled().front()->cullingMask = Layers::Mask(3);
  screen.Capture();
  EXPECT_EQ(CountPixels(kGreen), 0);
}

TEST_F(WidgetDrawing, AButtonSinksWhileHeldAndSwapsItsFaceWhenDisabled) {
  const Node object = Box(root, "Button", {100, 100});
  object->Add<Image>();
  const auto button = object->Add<Button>();
  button->look = {.pressedTint = kRed, .pressedScale = 0.5f, .disabledSprite = Disc(kBlue)};
  Slide({60, 60}, {60, 60});
  screen.Capture();
  // Half scale leaves 50 by 50 pixels, from 75 to 125. The finger at 60, 60 is now outside the
  // smaller face, yet the press must hold.
  EXPECT_EQ(CountPixels(kRed), 50 * 50);

  button->interactable = false;
  StepSeconds(0.2f);
  screen.Capture();
  // The finger is still down when the button is disabled. This point is 40 from the centre: within
  // the disc's radius of 50 at full size, but outside it at half scale, so it also shows that the
  // button has come back up.
  EXPECT_THAT(screen.At(140, 100), Shows(kBlue));
}

// Leaves pictures for a person to look at, and holds the widgets to a few draw calls.
class WidgetGallery : public WidgetTest {
 protected:
  void AddTexts() {
    // Registered before the labels are made, as the story text below names the coin in a tag.
    SetInlineSprite("coin", Disc(kGold));
    const FontMaterial raised{.outline = kInk, .shadow = kInk.WithAlpha(0.5f), .shadowSoftness = 0.05f};
    Box(root, "Title", {270, 900}, {500, 100})
        ->Add<Label>("Victory! 1,250",
                     TextStyle{.face = Typeface::Display, .size = 72, .fontMaterial = raised}, kGold);
    Box(root, "Story", {270, 790}, {480, 130})
        ->Add<Label>(
            "Welcome to Glimmerdeep, <style=emphasis>Orvia</style>. Mending the mill costs "
            "<sprite name=coin>250, and the miller <#2E8C94>won't haggle</color>. Съешь ещё булок.",
            TextStyle{.size = 22, .align = Align::TopLeft}, kInk);
    // Size 60 is too tall for a box of height 40, so this label shows shrinking at work.
    Box(root, "Shrunk", {150, 725}, {240, 40})
        ->Add<Label>("Победа над чащей", TextStyle{.face = Typeface::Display, .size = 60, .minSize = 10},
                     kDusk);
    Box(root, "Small", {400, 725}, {240, 40})
        ->Add<Label>("Outlined at twenty 0123", TextStyle{.size = 20, .fontMaterial = raised});
  }

  void AddImages() {
    const Node row = Box(root, "Images", {270, 630}, {500, 90});
    row->Add<LayoutGroup>(LayoutRules{.spacing = 12});
    const auto add = [&](Sprite sprite) { return Box(row, "Image", {}, {88, 88})->Add<Image>(sprite); };
    add(Framed())->color = Color::Grey(0.7f);
    add(Disc(kDusk))->fillAmount = 0.65f;
    const auto clock = add(Disc(kGold));
    clock->fill = Fill::Clockwise;
    clock->fillAmount = 0.65f;
    add(Disc(kDusk))->Object()->SetLocalEuler({0, 55, 20});
    const Node porthole = add(Disc(kInk))->Object();
    // The disc is the mask's shape, so the text added below it is cut to a circle.
    porthole->Add<Mask>();
    porthole->AddChild("Text")->Add<Label>("Masked", TextStyle{.size = 36});
  }

  // Gives the box its background and returns the label inside it, which the input field and the
  // drop-down both take as the place for their text.
  Ref<Label> AddField(Node box, std::string text) {
    box->Add<RoundedBox>(Color::White(), Inked(14));
    const Node caption = box->AddChild("Label");
    caption->Stretch({16, 0}, {16, 0});
    return caption->Add<Label>(std::move(text), TextStyle{.align = Align::Left}, kInk);
  }

  void AddControls() {
    const Node row = Box(root, "Buttons", {270, 520}, {500, 90});
    row->Add<LayoutGroup>(LayoutRules{.spacing = 12});
    AddButton(row, "Battle", kGold, 190);
    AddButton(row, "Locked", kGold, 190)->interactable = false;
    const Node tick = Box(row, "Toggle", {}, {72, 72});
    tick->Add<RoundedBox>(Color::White(), Inked(14));
    tick->Add<Toggle>(Box(tick, "Mark", {36, 36}, {40, 40})->Add<RoundedBox>(kDusk)->Object(), true);

    const Node name = Box(root, "Name", {145, 420}, {230, 72});
    // The field is left in editing and the drop-down below is clicked open, so the picture shows
    // these states too.
    name->Add<InputField>(AddField(name, "Orvia"))->BeginEditing();
    const Node wood = Box(root, "Wood", {145, 80}, {230, 72});
    wood->Add<DropDown>(AddField(wood, ""))->SetOptions({"Underwood", "Gloomwood", "The Old Mill"});
    wood->Get<DropDown>()->Click();

    const auto scroll = Box(root, "List", {395, 250}, {230, 410})->Add<ScrollView>();
    scroll->Content()->Add<LayoutGroup>(LayoutRules{.flow = Flow::Column, .spacing = 8, .fitContent = true});
    for (int page = 1; page <= 9; ++page)
      AddButton(scroll->Content(), fmt::format("Page {}", page), kParchment, 220);
  }

  Offscreen screen;
};

TEST_F(WidgetGallery, IsDrawnInAFewCalls) {
  root->Add<Image>(kParchment);
  SceneObject::Create("Debug")->Add<DebugConsole>();
  AddTexts();
  AddImages();
  AddControls();
  screen.Save("widgets");
  // Read before the sheet and the console are opened, so the limit covers the widgets picture
  // alone.
  EXPECT_LE(Renderer::DrawCalls(), 12);

  Sheets::Show({.caption = "Local store",
                .title = "A Purse of Gold",
                .message = "500 gold for £1.99.\nThis store is a stand-in: no money is charged.",
                .buttons = {"Buy", "Cancel"}});
  StepSeconds(0.5f);
  screen.Save("sheet");

  Canvas::Existing().back()->SetEnabled(false);
  ConsoleCommands::Add("gold", "Get more gold", [](int) {});
  InputFeed::PressKey(Key::Console);
  // The command takes a number, so "gold lots" puts a bad argument into the picture next to the
  // output of "help".
  for (const char* line : {"help", "gold lots"}) {
    InputFeed::Type(line);
    InputFeed::PressKey(Key::Enter);
  }
  StepFrames(6);
  screen.Save("console");
}

}  // namespace
