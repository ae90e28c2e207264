/*
 * Checks the layout, animation and binding of widgets that are built in code and stepped by
 * frames. Most tests put their widget on a canvas through Stage, while the cog and the fan need
 * only bare scene objects. Sizes, positions and opacities are worked out during frames, so a test
 * generally steps before it measures.
 */
#include "platform/widgets/widgets.h"

#include <cmath>

#include <gtest/gtest.h>

#include "content/kit/screens.h"
#include "core/services/injection.h"
#include "game/layout.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "ui/animation/curved_text.h"
#include "ui/binding/static_data_binder.h"
#include "ui/cog/ui_spinner_cog.h"
#include "ui/cog/ui_spinner_cog_controller.h"
#include "ui/dialogs/confirm_dialog_ui.h"
#include "ui/layout/circular_layout_groups.h"

namespace {

// The template goes when this returns, but the instance made from it stays, and no test here
// destroys it.
Node Stage(const Builder& build) {
  const Template stage("Stage", [&](Node root) { build(Kit::MakeScreenCanvas(root, {}, 0)->Object()); });
  return stage.Instantiate();
}

TEST(ScreenCanvas, GrowsTallerOnANarrowScreenAndKeepsClearOfTheNotch) {
  Screen::SetSize(720, 1600);
  Screen::SetSafeArea({{0, 0}, {720, 1520}});
  Node safe;
  const Node canvas = Stage([&](Node root) { safe = Kit::SafeArea(root); });
  StepFrames(1);
  EXPECT_NEAR(canvas->Size().y, 1198.93f, 0.01f);
  EXPECT_NEAR(Vantu::Game::defaultCanvasHeight, 1198.93f, 0.01f);
  // The safe area ends 80 pixels below the top, and pixels become canvas units by 1198.93 / 1600,
  // which makes about 60. The bottom keeps a margin of 12 pixels, about 9 units, although the safe
  // area reaches the edge there.
  EXPECT_NEAR(safe->OffsetMax().y, -80 * 1198.93f / 1600, 0.01f);
  EXPECT_NEAR(safe->OffsetMin().y, 12 * 1198.93f / 1600, 0.01f);
}

TEST(SpinnerCog, SelectsTheNearestElementAndHidesThoseRoundTheBack) {
  const Node object = SceneObject::Create("Cog");
  const auto cog = object->Add<UISpinnerCog>();
  const auto controller = object->Add<UISpinnerCogController>();
  controller->_ui = cog;
  cog->distance = cog->radius = 100;
  StepFrames(1);
  EXPECT_EQ(controller->SelectedIndex(), -1);

  for (int i = 0; i < 4; ++i) cog->AddElement(SceneObject::Create("Element"));
  // Halves go to the even neighbour, 0.5 to 0 and 1.5 to 2. Nine steps lie past the last of the
  // four elements and select index 3.
  for (const auto& [steps, index] : {std::pair{0.5f, 0}, {1.05f, 1}, {1.5f, 2}, {9, 3}}) {
    cog->SetRotation(steps * cog->PitchAngle());
    StepFrames(1);
    EXPECT_EQ(controller->SelectedIndex(), index) << steps;
  }
  EXPECT_TRUE(cog->elements[2]->IsActive());
  EXPECT_FALSE(cog->elements[1]->IsActive());

  cog->locked = true;
  cog->SetDistance(50);
  // While the cog is locked, a new distance carries the radius along with it.
  EXPECT_FLOAT_EQ(cog->Radius(), 50);
}

TEST(CurvedText, LandsItsLettersInTurnInWhiteAndThenFadesOut) {
  Ref<CurvedText> title;
  Stage([&](Node root) {
    const Ref<Label> label = Kit::Text(root, "Title", Style::Banner, {}, "Wonderland");
    label->color = {0.9f, 0.7f, 0.3f, 1};
    title = label->Object()->Add<CurvedText>();
    title->fadeOutAfterDelay = true;
  });
  // Gives a copy of the character as it is at the time of the call, so it has to be called again
  // after each step.
  const auto letter = [&](std::size_t i) { return title->Object()->Get<Label>()->EditCharacters()[i]; };

  StepSeconds(2.8f);
  EXPECT_EQ(letter(0).tint.a, 1);
  EXPECT_EQ(letter(0).color, Color::White()) << "not the label's colour";
  // The fifth letter is caught half landed, between the first, fully opaque, and the last, still
  // unseen.
  const float landing = letter(4).tint.a * 255;
  EXPECT_GT(landing, 0);
  EXPECT_FLOAT_EQ(landing, std::floor(landing + 0.001f)) << "a whole step of 8-bit opacity";
  EXPECT_EQ(letter(9).tint.a, 0);
  StepSeconds(1.5f);
  EXPECT_EQ(letter(9).tint.a, 1);
  StepSeconds(1.2f);
  EXPECT_EQ(letter(0).tint.a, 0);
}

TEST(RadialLayout, FansItsChildrenAboutThePivot) {
  const Node fan = SceneObject::Create("Fan");
  for (int i = 0; i < 3; ++i) fan->AddChild("Card");
  const auto layout = fan->Add<RadialLayoutGroup>();
  layout->Angle = 90;
  layout->Radius = 2;
  layout->Pivot = 0.5f;
  // The middle child sits at the origin, on a circle of radius 2 whose centre is at (0, -2). The
  // first child is a quarter turn round from it, at (2, -2).
  EXPECT_LT(glm::distance(fan->Child(0)->Position(), Vec3(2, -2, 0)), 0.001f);
  EXPECT_LT(glm::length(fan->Child(1)->Position()), 0.001f);
}

TEST(TextBinding, TakesTheFirstKeyInAnyCaseAndWarnsOfWhatIsMissing) {
  using namespace UI::DataBinding;
  Framework::SetAppRunning(true);
  Ref<Orvia::UI::Elements::ConfirmDialogUI> view;
  Stage([&](Node root) { view = Kit::ConfirmView(root, "View", {}); });
  view->SetHeader("kept");

  // The counter may already hold warnings from earlier work, so only the difference is checked.
  const int warnings = Log::Count(Log::Level::Warning);
  const LogCapture log;
  BindingContextInjector::Inject(
      BindingSource({{"TITLE", "a"}, {"title", "b"}, {"body", "c"}, {"confirm", "d"}}), *view);
  EXPECT_EQ(view->_titleText->text, "a");
  // A property with no matching key keeps the text it had.
  EXPECT_EQ(view->_headerText->text, "kept");
  EXPECT_EQ(view->_confirmButtonText->text, "d");
  EXPECT_EQ(Log::Count(Log::Level::Warning), warnings + 1);
  EXPECT_EQ(log.Count(R"(Missing binding "header" in property "Header" of script "ConfirmDialogUI")"), 2)
      << "once as information, once as the warning";
}

}  // namespace
