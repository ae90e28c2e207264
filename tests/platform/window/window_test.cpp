/*
 * Checks how a picture is fitted into a window, and how the time between pictures becomes fixed
 * game steps.
 */
#include "platform/window/window.h"

#include <gtest/gtest.h>

#include "platform/scene/frame.h"
#include "platform/window/frame_pacer.h"

namespace {

TEST(Letterbox, CentresTheLargestPictureThatFits) {
  EXPECT_EQ(Letterbox({640, 1136}, {640, 1136}), (Rect{{0, 0}, {640, 1136}}));
  // Height limits the scale to 568 / 1136 = 0.5, so the picture is 320 wide with bars of (1000 -
  // 320) / 2 = 340.
  EXPECT_EQ(Letterbox({640, 1136}, {1000, 568}), (Rect{{340, 0}, {660, 568}}));
  EXPECT_EQ(Letterbox({640, 1136}, {320, 1000}), (Rect{{0, 216}, {320, 784}}));
}

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplay) {
  for (const int hertz : {30, 50, 60, 75, 144, 240}) {
    FramePacer pacer;
    int steps = 0;
    for (int picture = 0; picture < 10 * hertz; ++picture) steps += pacer.Advance(1.0 / hertz).steps;
    // Ten seconds make 600 steps; one either way allows for a remainder not yet stepped.
    EXPECT_NEAR(steps, 600, 1) << hertz << " Hz";
  }
}

TEST(FramePacer, TakesOneStepAPictureOnAnUnsteadySixtyHertzDisplay) {
  FramePacer pacer;
  for (int picture = 0; picture < 100; ++picture) {
    ASSERT_EQ(pacer.Advance(Frame::kSeconds + (picture % 2 == 0 ? -0.002 : 0.002)).steps, 1);
  }
}

TEST(FramePacer, DoesNotRaceToMakeUpForAStall) {
  FramePacer pacer;
  const auto [steps, droppedSeconds] = pacer.Advance(5);
  EXPECT_EQ(steps, FramePacer::kMostSteps);
  EXPECT_NEAR(droppedSeconds + steps * Frame::kSeconds, 5, Frame::kSeconds);
  // The stall must leave no backlog for the next picture to work off.
  EXPECT_LE(pacer.Advance(0).steps, 1);
}

}  // namespace
