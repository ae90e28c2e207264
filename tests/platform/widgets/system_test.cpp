/*
 * Sheets and the debug console are driven here by queued input, which takes effect as frames are
 * stepped. The sheet tests collect button indexes through a callback, so a missing, repeated or
 * unwanted answer shows in the list. The console tests register commands that write to locals,
 * then check what reached them.
 */
#include "platform/widgets/system/console_commands.h"
#include "platform/widgets/system/debug_console.h"
#include "platform/widgets/system/sheet.h"
#include "support/log_capture.h"
#include "widget_fixture.h"

namespace {

using testing::ElementsAre;
using SheetTest = WidgetTest;
using ConsoleTest = WidgetTest;

// Relies on the top sheet's canvas being the last in the list, so a sheet must be showing.
Node TopSheetButton(std::string_view text) {
  return Canvas::Existing().back()->Object()->FindDescendant(text);
}

TEST_F(SheetTest, KeepsFingersFromTheGameAndAnswersOnceItHasClosed) {
  Box(root, "Behind", {50, 50})->Add<Button>()->OnClick([] { ADD_FAILURE() << "Clicked through"; });
  Input::Tapped() += [] { ADD_FAILURE() << "The game saw a finger"; };
  std::vector<int> answers;
  const Sheets::Id sheet =
      Sheets::Show({.title = "Leave?", .buttons = {"Stay", "Go"}, .onChosen = [&](int button) {
                      EXPECT_EQ(Sheets::Top(), Sheets::Id::None);
                      answers.push_back(button);
                    }});
  Tap(Vec2(50, 50));
  EXPECT_TRUE(Sheets::IsOpen(sheet));
  Tap(TopSheetButton("Go"));
  // The sheet has already answered, so this late choice must add no 0 to the list.
  Sheets::Choose(sheet, 0);
  EXPECT_THAT(answers, ElementsAre(1));
}

TEST_F(SheetTest, TheBackKeyGoesToTheTopSheetOnlyAndClosingFromCodeIsSilent) {
  std::vector<int> answers;
  const auto note = [&](int button) { answers.push_back(button); };
  const Sheets::Id lower = Sheets::Show({.buttons = {"Buy", "No"}, .backButton = 1, .onChosen = note});
  const Sheets::Id upper = Sheets::Show({.buttons = {"OK"}, .onChosen = note});

  InputFeed::PressKey(Key::Back);
  StepFrames(1);
  // The upper sheet names no back button, so the key passes to the game and skips the lower sheet.
  EXPECT_TRUE(Input::WentDown(Key::Back) && Sheets::IsOpen(lower));

  Sheets::Close(upper);
  InputFeed::PressKey(Key::Back);
  StepFrames(1);
  EXPECT_FALSE(Input::WentDown(Key::Back));
  // The 1 is the lower sheet's back button; closing the upper one added nothing.
  EXPECT_THAT(answers, ElementsAre(1));
}

TEST_F(ConsoleTest, ArgumentsMustFitTheParameters) {
  std::string ran;
  ConsoleCommands::Add("giveCard", "", [&](const std::string& name, int count, bool shiny) {
    ran = fmt::format("{}/{}/{}", name, count, shiny);
  });
  const LogCapture log;
  // In turn: no arguments, a number with a trailing letter, a word that is no bool, and one
  // argument too many.
  for (const char* line :
       {"giveCard", "giveCard bat 2x true", "giveCard bat 2 maybe", "giveCard bat 2 true 4"}) {
    EXPECT_FALSE(ConsoleCommands::Run(line)) << line;
  }
  EXPECT_EQ(log.Count("Usage: giveCard <text> <whole number> <true|false>"), 4);
  EXPECT_FALSE(ConsoleCommands::Run("nonsense"));
  EXPECT_TRUE(ConsoleCommands::Run(R"(  GIVECARD "Moss Bat" -2 True)"));
  EXPECT_EQ(ran, "Moss Bat/-2/true");
}

TEST_F(ConsoleTest, CompletesRunsAndRecallsWhatIsTyped) {
  int gold = 0;
  ConsoleCommands::Add("gold", "Get more gold", [&](int amount) { gold += amount; });
  const auto console = SceneObject::Create("Debug")->Add<DebugConsole>();
  InputFeed::PressKey(Key::Console);
  // The backquote must stay out of the command, or Tab could not complete "go" to "gold".
  InputFeed::Type("`go");
  InputFeed::PressKey(Key::Tab);
  InputFeed::Type("25");
  // Enter adds 25, Up recalls the line and Enter adds 25 again, making 50.
  for (const Key key : {Key::Enter, Key::Up, Key::Enter}) InputFeed::PressKey(key);
  StepFrames(10);
  EXPECT_EQ(gold, 50);

  InputFeed::PressKey(Key::Back);
  StepFrames(1);
  EXPECT_FALSE(console->IsOpen() || Input::WentDown(Key::Back));
}

}  // namespace
