/*
 * Feeds touches, wheel turns and keys through InputFeed and checks what Input reports once
 * StepFrames has run. Both are static, so the tests work on shared state.
 */
#include <gmock/gmock.h>

#include "platform/input/input_feed.h"
#include "platform/input/text_entry.h"
#include "support/frames.h"

namespace {

TEST(Input, ATapFedAtOnceIsDownForAFrameAndThenUp) {
  int taps = 0;
  Input::Tapped() += [&] { ++taps; };
  InputFeed::Tap({10, 20});
  // Both taps are fed before a frame has passed, yet they come one after the other: the first is
  // down in frame 1 and up in frame 2, the second takes frames 3 and 4, and frame 5 is empty.
  InputFeed::Tap({300, 20});

  for (const float x : {10.0f, 300.0f}) {
    StepFrames(1);
    ASSERT_EQ(Input::Fingers().size(), 1u);
    ASSERT_TRUE(Input::FirstFingerDown());
    EXPECT_EQ(Input::FirstFingerDown()->position, Vec2(x, 20));
    StepFrames(1);
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_TRUE(Input::Fingers()[0].up && !Input::Fingers()[0].down);
    EXPECT_GT(Input::Fingers()[0].age, 0);
  }
  StepFrames(1);
  EXPECT_TRUE(Input::Fingers().empty());
  EXPECT_EQ(taps, 2);
}

TEST(Input, TellsTapsFromSwipesAndHolds) {
  struct Case {
    int frames;
    float distance;
    bool tap, swipe;
  };
  // Short and near is a tap, short and far a swipe; a finger held for 60 frames is neither,
  // however far it went.
  for (const Case& touch :
       {Case{5, 8, true, false}, {5, 200, false, true}, {60, 0, false, false}, {60, 200, false, false}}) {
    InputFeed::Press({100, 100});
    StepFrames(touch.frames);
    InputFeed::Lift({100, 100 + touch.distance});
    StepFrames(1);
    const Finger& finger = Input::Fingers().front();
    EXPECT_EQ(finger.tap, touch.tap);
    EXPECT_EQ(finger.swipe, touch.swipe);
    EXPECT_EQ(finger.delta, Vec2(0, touch.distance));
    EXPECT_EQ(finger.path.front(), Vec2(100, 100));
  }
}

TEST(Input, AnEndedFingerIsNotHeardFromAgain) {
  InputFeed::Press({1, 1}, 7);
  InputFeed::Press({2, 2}, 8);
  StepFrames(1);
  Input::EndFinger(Input::Fingers()[0].id);
  StepFrames(1);
  EXPECT_TRUE(Input::Fingers()[0].up && Input::Fingers()[0].cancelled && !Input::Fingers()[0].tap);

  // Touch 7 has been ended by the code, so its real lift brings nothing new; the one finger left
  // is touch 8.
  InputFeed::Lift({1, 1}, 7);
  StepFrames(1);
  ASSERT_EQ(Input::Fingers().size(), 1u);
  EXPECT_TRUE(Input::IsTouching());
  InputFeed::CancelTouches();
  StepFrames(1);
  EXPECT_FALSE(Input::IsTouching());
}

TEST(Input, TheWheelSpreadsAPinchThatPressesNothing) {
  InputFeed::Wheel({300, 500}, 1);
  StepFrames(1);
  const auto fingers = Input::Fingers();
  ASSERT_EQ(fingers.size(), 2u);
  // Position less delta is where a finger was before, so the two have moved apart.
  EXPECT_GT(glm::distance(fingers[0].position, fingers[1].position),
            glm::distance(fingers[0].position - fingers[0].delta, fingers[1].position - fingers[1].delta));
  EXPECT_FALSE(Input::FirstFingerDown() || Input::IsTouching());
  StepFrames(30);
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST(Input, TypingGoesToTheNewestEntryAndCountsCodePoints) {
  TextEntry name("Ё", 3);
  {
    const TextEntry other;
    InputFeed::Type("x");
    StepFrames(1);
    EXPECT_EQ(other.Text(), "x");
  }
  // The limit of 3 counts characters: Ё and ж alone are four bytes in UTF-8. Backspace takes off
  // the last one that fitted, leaving Ёж, and what is typed after Enter is not added.
  InputFeed::Type("ж\nик");
  InputFeed::PressKey(Key::Backspace);
  InputFeed::PressKey(Key::Enter);
  InputFeed::Type("late");
  StepFrames(1);
  EXPECT_TRUE(name.IsDone() && Input::WentDown(Key::Enter));
  StepFrames(1);
  EXPECT_FALSE(Input::WentDown(Key::Enter));
  EXPECT_EQ(name.Text(), "Ёж");
}

}  // namespace
