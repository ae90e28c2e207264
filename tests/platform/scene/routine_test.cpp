/*
 * Starts coroutine routines on a component and steps frames by hand, comparing the list of strings
 * the routines leave behind. A routine runs up to its first wait as soon as it is started, and
 * later parts need a frame step, so the list shows both the order and the frame of what ran.
 */
#include <gmock/gmock.h>

#include "platform/routines/waits.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;

class Actor final : public Component {
 public:
  Routine Say(std::string line) {
    said.push_back(line);
    co_await NextFrame();
    said.push_back(line + " again");
  }

  Routine HandOver() {
    co_await NextFrame();
    // The stop covers the routine that calls it too. Its current step still runs on to the next
    // co_await, so "rest of the step" is logged and "never" is not. The successor is started after
    // the stop and so survives it.
    StopAllRoutines();
    StartRoutine(Say("successor"));
    said.push_back("rest of the step");
    co_await NextFrame();
    said.push_back("never");
  }

  // The unused argument is kept in the coroutine's frame, so a use count back at 1 proves that the
  // frame was freed.
  Routine Leave(std::shared_ptr<int> /*held*/) {
    Destroy(Object());
    co_await NextFrame();
    ADD_FAILURE() << "resumed after its owner was destroyed";
  }

  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("on purpose");
  }

  Routine Nest() {
    co_await Until([] { return true; });
    co_await Say("nested");
    try {
      co_await Fail();
    } catch (const std::runtime_error&) {
      said.push_back("caught");
    }
    co_await StartRoutine(Say("beside"));
    co_await EndOfFrame();
    said.push_back("done");
  }

  Routine Fade(std::vector<float>& seen) {
    co_await Over(0.04f, [&seen](float t) { seen.push_back(t); });
  }

  void Tick() { said.push_back("tick"); }

  std::vector<std::string> said;
};

class RoutineTest : public testing::Test {
 protected:
  Ref<Actor> actor = SceneObject::Create("actor")->Add<Actor>();
};

TEST_F(RoutineTest, MayStopItselfAndStartItsSuccessor) {
  actor->StartRoutine(actor->HandOver());
  Frame::Step();
  EXPECT_THAT(actor->said, ElementsAre("successor", "rest of the step"));
  StepFrames(3);
  EXPECT_THAT(actor->said, ElementsAre("successor", "rest of the step", "successor again"));
}

TEST_F(RoutineTest, MayDestroyItsOwnerAndIsFreedWithIt) {
  auto held = std::make_shared<int>();
  Frame::Post([&] { actor->StartRoutine(actor->Leave(held)); });
  StepFrames(2);
  EXPECT_FALSE(actor);
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, NestsWithoutLosingFramesOrExceptions) {
  const auto handle = actor->StartRoutine(actor->Nest());
  EXPECT_THAT(actor->said, ElementsAre("nested"));
  StepFrames(2);
  EXPECT_THAT(actor->said, ElementsAre("nested", "nested again", "caught", "beside"));
  StepFrames(2);
  EXPECT_EQ(actor->said.back(), "done");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivation) {
  const auto handle = actor->StartRoutine(actor->Say("line"));
  actor->SetEnabled(false);
  EXPECT_TRUE(handle.IsRunning());
  actor->Object()->SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OverRunsFromZeroToExactlyOneOnTheGameClock) {
  Time::SetScale(1.5f);
  std::vector<float> seen;
  actor->StartRoutine(actor->Fade(seen));
  StepFrames(5);
  // A frame of 1/60 s at scale 1.5 is 0.025 s, and 0.025 / 0.04 = 0.625. The next frame would
  // reach 1.25 and is held to 1.
  EXPECT_THAT(seen, ElementsAre(0, testing::FloatNear(0.625f, 1e-4f), 1));
}

TEST_F(RoutineTest, DelayedCallsFireOnInactiveObjectsUntilCancelled) {
  actor->Object()->SetActive(false);
  actor->Every(1, {actor, &Actor::Tick}, 0.5f);
  actor->After(1, [&] { actor->said.push_back("once"); });
  StepSeconds(2);
  actor->CancelCalls({actor, &Actor::Tick});
  StepSeconds(2);
  // Ticks fall at 0.5 and 1.5 s with the single call at 1 s between them. The cancel at 2 s comes
  // before the tick due at 2.5 s.
  EXPECT_THAT(actor->said, ElementsAre("tick", "once", "tick"));
}

}  // namespace
