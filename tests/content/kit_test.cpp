/*
 * Builds one screen with samples of the kit's pieces, renders it off screen, saves the picture and
 * fails if a resource could not be found. The builder runs through a template, so the pieces are
 * made as part of an instantiated object.
 */
#include "content/kit/kit.h"

#include "platform/device/translations.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"
#include "platform/widgets/canvas.h"
#include "support/offscreen.h"

namespace {

void BuildSampler(Node root) {
  root->Add<Canvas>(CanvasSpace::Overlay);
  root->AddChild("Meadow")->Add<Image>(Palette::Moss)->Object()->Stretch();
  Kit::Counter(root, "Gold", "coin", {Anchor::TopLeft, {110, -40}}).value->text = "1 234";
  Kit::Bar(root, "Health", {Anchor::TopRight, {-130, -40}}, Palette::Rose)->fillAmount = 0.7f;
  Kit::Text(root, "Banner", Style::Banner, {Anchor::Top, {0, -130}, {500, 90}}, "Victory!");

  const Node window = Kit::Dialog(root, {.size = {500, 460}, .title = "TITLE", .closable = true}).window;
  Kit::Text(window, "Heading", Style::Heading, {Anchor::Top, {0, -90}, {400, 50}}, "A dark lantern");
  Kit::Text(window, "Body", Style::Body, {.at = {0, 40}, .size = {410, 130}},
            "It wants <style=emphasis>three pages</style> <sprite name=page> and a steady hand.");
  Kit::Picture(window, "Divider", "divider", {.at = {0, -36}});
  Kit::Text(window, "Note", Style::Note, {.at = {0, -70}, .size = {410, 40}}, "Moths are sold separately.");
  Kit::TextButton(window, "No", Tone::Quiet, {Anchor::Bottom, {-108, 84}, {200, 84}}).label->text = "Not now";
  Kit::TextButton(window, "Yes", Tone::Buy, {Anchor::Bottom, {108, 84}, {200, 84}}).label->text =
      "<sprite name=coin> 250";

  float x = -208;
  for (const Tone tone : {Tone::Confirm, Tone::Buy, Tone::Danger, Tone::Choice, Tone::Quiet}) {
    // The exchange hands over the old x and moves on by 104, so five buttons stand at -208, -104,
    // 0, 104 and 208, centred on the screen.
    Kit::RoundButton(root, "Round", tone, {Anchor::Bottom, {std::exchange(x, x + 104), 170}},
                     "glyph_settings");
    // The wide buttons share one spot and cover each other; they are here to ask for the disabled
    // look of each tone.
    Kit::TextButton(root, "Wide", tone, {Anchor::Bottom, {0, 70}}, "TITLE").button->interactable = false;
  }
}

TEST(Kit, HasASpriteForEveryPiece) {
  Offscreen screen;
  // Added before the template is built, since the dialog and the buttons name this key as their
  // title.
  Translations::Add("en-GB", "TITLE = Light the way");
  Template("Sampler", BuildSampler).Instantiate();
  screen.Save("kit");
  // Read last, after both building and drawing have had the chance to ask for sprites.
  EXPECT_THAT(Resources::Missing(), testing::IsEmpty());
}

}  // namespace
