/*
 * Runs tweens and sequences on scene objects by stepping frames, then checks positions, scales and
 * the callbacks made on completion. Callbacks log into local variables, so a call that should not
 * happen shows up in the comparison.
 */
#include "platform/scene/scenes.h"
#include "platform/tween/tweens.h"
#include "support/frames.h"
#include "support/near.h"

namespace {

TEST(Ease, EveryOneRunsFromZeroToOneWithoutAJump) {
  constexpr int kSteps = 1000;
  for (const auto& [ease, name] : kEnumerators<Ease>) {
    for (int i = 1; i <= kSteps; ++i) {
      // Over 1000 steps, a change of more than 0.03 between neighbours counts as a jump.
      ASSERT_NEAR(Eased(ease, float(i) / kSteps), Eased(ease, float(i - 1) / kSteps), 0.03f) << name << i;
    }
  }
  // 1 - (1 - 0.5)^3 = 0.875.
  EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
  EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST(Tween, CallsBackOnCompletionButNotWhenKilledOrUnloaded) {
  Scenes::Register("Empty", [](Node) {});
  const Node finished = SceneObject::Create("finished");
  const Node killed = SceneObject::Create("killed");
  std::vector<std::string> calls;
  Tweens::Move(finished, {10, 0, 0}, 0.5f).Then([&] { calls.push_back("finished"); });
  Tweens::Move(killed, {10, 0, 0}, 1).With(Ease::Linear).Then([&] { calls.push_back("killed"); });
  Tweens::Scale(finished, 2, 5).Then([&] { calls.push_back("unloaded"); });

  StepFrames(45);
  Tweens::Kill(killed);
  StepFrames(45);
  EXPECT_EQ(finished->Position(), (Vec3{10, 0, 0}));
  // Killed after 45 frames, 0.75 s into a linear second, it stays at 7.5 through the 45 frames
  // that follow.
  EXPECT_THAT(killed->Position(), Near(Vec3{7.5f, 0, 0}));

  Scenes::Load("Empty");
  // Six seconds outlast the 5 s scale tween, so its callback would have come by now had the
  // unloaded object's tween gone on.
  StepSeconds(6);
  EXPECT_THAT(calls, testing::ElementsAre("finished"));
  EXPECT_EQ(Log::Count(Log::Level::Exception), 0);
}

TEST(Tween, AReusableSequencePlaysItsStepsInTurnEachTimeItIsRestarted) {
  const Node object = SceneObject::Create("object");
  int halfways = 0;
  const Tween sequence = Tweens::Sequence(object)
                             .Append(Tweens::MoveLocal(object, {4, 0, 0}, 1))
                             .AppendCall([&] { ++halfways; })
                             .Append(Tweens::MoveLocal(object, {4, 4, 0}, 1).With(Ease::Linear))
                             .Join(Tweens::PunchScale(object, Vec3{1}, 0.25f))
                             .Reusable();
  StepSeconds(1);
  // A reusable sequence waits for Restart; a second passing leaves the object where it was.
  EXPECT_EQ(object->Position(), Vec3{});

  for (const int run : {1, 2}) {
    sequence.Restart();
    StepFrames(90);
    // At 1.5 s the first move is done and the linear second one is halfway, so y is 2. The joined
    // punch started at 1 s and ended at 1.25 s, which brings the scale back to 1.
    EXPECT_THAT(object->Position(), Near(Vec3{4, 2, 0}));
    EXPECT_THAT(object->LocalScale(), Near(Vec3{1}));
    StepFrames(60);
    EXPECT_EQ(halfways, run);
    EXPECT_FALSE(sequence.IsRunning());
  }
}

}  // namespace
