/*
 * Plays touches, keys and wheel turns into the controls and checks which events reach their
 * listeners, and in what order. Slide presses and moves without releasing, so the state while held
 * can be read before Lift ends the touch. Listeners write to a diary, a counter or a list that is
 * compared at the end.
 */
#include "platform/scene/template.h"
#include "widget_fixture.h"

namespace {

using testing::ElementsAre;
using ControlsTest = WidgetTest;

// Logs pointer events in the order they come. Write is public so that buttons can use it as a
// listener and share the same log.
struct Diary : Component, PressHandler, HoverHandler {
  void Write(std::string entry) { entries.push_back(std::move(entry)); }
  void OnPointerDown(const PointerEvent&) override { Write("down"); }
  void OnPointerUp(const PointerEvent&) override { Write("up"); }
  void OnPointerClick(const PointerEvent&) override { Write("click"); }
  void OnPointerEnter(const PointerEvent&) override { Write("enter"); }
  void OnPointerExit(const PointerEvent&) override { Write("exit"); }

  std::vector<std::string> entries;
};

TEST_F(ControlsTest, TouchesRiseToTheNearestHandlerAndAHeldFingerEntersIt) {
  const Node coin = Box(root, "Coin", {100, 100});
  const auto diary = coin->Add<Diary>();
  Box(coin, "Picture", {50, 50})->Add<Image>();
  Tap(coin);
  // Coin has no graphic of its own; the touch lands on Picture and rises to the diary on its
  // parent. The exchange empties the log for the second part.
  EXPECT_THAT(std::exchange(diary->entries, {}), ElementsAre("enter", "down", "up", "click", "exit"));

  Slide({300, 100}, {10, 100});
  Lift({10, 100});
  // The finger went down outside the coin, so crossing it gives enter and exit but no press or
  // click.
  EXPECT_THAT(diary->entries, ElementsAre("enter", "exit"));
}

TEST_F(ControlsTest, AButtonRunsItsWiredListenersFirstAndKeepsThemWhenCleared) {
  const auto diary = root->AddChild("Shop")->Add<Diary>();
  const auto button = Box(root, "Buy", {100, 100})->Add<Button>();
  Button::SoundPlayer() = [&](std::string_view sound) { diary->Write(std::string(sound)); };
  button->sound = "bell";
  button->clicked += [&] { diary->Write("added"); };
  button->OnClick(diary, &Diary::Write, "wired");

  Tap(button->Object());
  button->clicked.Clear();
  Pointer::SimulateTap({100, 100});
  // The listener given to OnClick runs before the one added to clicked, although it was attached
  // later. Clear removes the added one alone.
  EXPECT_THAT(diary->entries, ElementsAre("bell", "wired", "added", "bell", "wired"));
}

TEST_F(ControlsTest, AButtonIsNotClickedWhenLeftCancelledOrNotInteractable) {
  const auto group = root->Add<CanvasGroup>();
  const auto button = Box(root, "Buy", {100, 100})->Add<Button>();
  int clicks = 0;
  button->clicked += [&] { ++clicks; };

  Slide({100, 100}, {300, 100});
  // The button stays held while the finger is off it; where the finger is lifted decides whether
  // it counts as a click.
  EXPECT_TRUE(button->IsHeld());
  Lift({300, 100});
  EXPECT_FALSE(button->IsHeld());

  Slide({100, 100}, {100, 100});
  InputFeed::CancelTouches();
  Lift({100, 100});

  // Goes through the button's own switch and its group's, turning each back on afterwards so that
  // one is tested at a time.
  for (bool* interactable : {&button->interactable, &group->interactable}) {
    *interactable = false;
    Tap(button->Object());
    *interactable = true;
  }
  EXPECT_EQ(clicks, 0);

  Slide({70, 100}, {130, 100});
  Lift({130, 100});
  // Moving within the button's bounds, from 70 to 130, does not spoil the click.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ControlsCompleteThemselvesWhenATemplateWakes) {
  int clicks = 0;
  const Template screen("Screen", [&](Node top) {
    top->Add<Canvas>();
    Box(top, "List", {300, 300})->Add<ScrollView>();
    Box(top, "Bare", {100, 100})->Add<Button>()->OnClick([&] { ++clicks; });
  });
  const Node copy = screen.Instantiate();
  // The builder added just a ScrollView; its viewport and content are made when the copy wakes.
  // The bare button likewise has no image, yet can be tapped.
  EXPECT_TRUE(copy->Find("List/Viewport/Content"));
  EXPECT_THAT(HitsAt({300, 300}), ElementsAre("Viewport"));
  Tap(copy->Find("Bare"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AClickMayDestroyItsButtonOrThrow) {
  const Node object = Box(root, "Close", {100, 100});
  object->Add<Button>()->OnClick([=] {
    Destroy(object);
    throw std::runtime_error("Listener failed");
  });
  Tap(object);
  EXPECT_FALSE(object);
  // The exception is caught and logged once, and dispatch must not touch the button after the
  // listener has destroyed it.
  EXPECT_EQ(Log::Count(Log::Level::Exception), 1);
}

TEST_F(ControlsTest, AScrollViewTakesTheDragFromAButtonCoastsAndSpringsBack) {
  const auto scroll = Box(root, "List", {200, 200}, {400, 400})->Add<ScrollView>();
  scroll->Content()->SetSizeDelta({0, 2000});
  // The item lies 300 below the top of the content, which puts it at y 100 on the screen, right
  // where the slide starts.
  const auto button = Box(scroll->Content(), "Item", {200, 1700})->Add<Button>();
  button->OnClick([] { ADD_FAILURE() << "Dragging clicked"; });

  Slide({200, 100}, {200, 200});
  // The offset follows the finger's full 100 units, with nothing lost to the distance that tells a
  // drag from a tap.
  EXPECT_NEAR(scroll->Offset(), 100, 0.01);
  EXPECT_FALSE(button->IsHeld());
  Lift({200, 200});
  StepSeconds(3);
  EXPECT_GT(scroll->Offset(), 250);

  InputFeed::Wheel({200, 200}, 100);
  StepFrames(1);
  EXPECT_NEAR(scroll->Offset(), 0, 0.01);
  EXPECT_TRUE(Input::Fingers().empty());

  Slide({200, 350}, {200, 50});
  // Pulling 300 past the top moves the content by less than 150: the view resists beyond its end
  // and springs back to 0 once released.
  EXPECT_THAT(scroll->Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Lift({200, 50});
  StepSeconds(2);
  EXPECT_NEAR(scroll->Offset(), 0, 0.01);
}

TEST_F(ControlsTest, AToggleShowsItsMarkAndReportsOnlyThePlayer) {
  const Node box = Box(root, "Toggle", {100, 100});
  const Node mark = box->AddChild("Mark");
  const auto toggle = box->Add<Toggle>(mark);
  std::vector<bool> changes;
  toggle->changed += [&](bool on) { changes.push_back(on); };
  EXPECT_FALSE(mark->IsActive());
  toggle->SetOn(true);
  EXPECT_TRUE(mark->IsActive());
  Tap(box);
  // SetOn changed the mark without raising changed, so the tap that turns it off is the sole
  // report.
  EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(ControlsTest, ADropDownChoosesOverLaterSiblingsAndFoldsOnATouchOutside) {
  const Node box = Box(root, "Wood", {270, 800}, {300, 72});
  const auto caption = box->AddChild("Label")->Add<Label>();
  const auto dropDown = box->Add<DropDown>(caption);
  dropDown->SetOptions({"Underwood", "Gloomwood"});
  // A later sibling covering everything below the box, where the list unfolds. Choosing an option
  // works just if the list is hit ahead of it.
  Box(root, "Later", {270, 380}, {540, 760})->Add<Image>();
  std::vector<int> changes;
  dropDown->changed += [&](int index) { changes.push_back(index); };

  Tap(box);
  Tap(root->FindDescendant("Gloomwood"));
  EXPECT_EQ(caption->text, "Gloomwood");
  Tap(box);
  EXPECT_TRUE(dropDown->IsUnfolded());
  Tap(Vec2(10, 10));
  EXPECT_FALSE(dropDown->IsUnfolded());
  // Folding by a touch outside reports no choice; the single entry is the index of "Gloomwood".
  EXPECT_THAT(changes, ElementsAre(1));
}

TEST_F(ControlsTest, AnInputFieldSubmitsOnEnterAndTheBackKeyRestoresItsText) {
  const Node box = Box(root, "Battle", {100, 100});
  const auto field = box->Add<InputField>(box->AddChild("Text")->Add<Label>("1"));
  field->digitsOnly = true;
  std::vector<std::string> submitted;
  field->submitted += [&](std::string text) { submitted.push_back(text); };

  for (const Key key : {Key::Enter, Key::Back}) {
    Tap(box);
    EXPECT_TRUE(InputFeed::WantsText());
    InputFeed::Type("2x3");
    InputFeed::PressKey(key);
    StepFrames(1);
    // The field uses up the back key, so the rest of the game does not see it go down.
    EXPECT_FALSE(InputFeed::WantsText() || Input::WentDown(Key::Back));
    // Enter keeps "1" plus the digits of "2x3", giving "123". In the second round the back key
    // throws away what was typed and restores that text.
    EXPECT_EQ(field->Text(), "123");
  }
  EXPECT_THAT(submitted, ElementsAre("123"));
}

}  // namespace
