/*
 * Plays the clips of a baked puppet and checks bone positions, mixing, queueing and events. The
 * fixture subscribes a listener that collects event names in `heard`, and HeardOver advances the
 * clock and hands over what came in. Some tests move time with Advance on the puppet alone, others
 * step whole frames of the scene.
 */
#include "platform/skeleton/skeleton.h"

#include "bakery.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/near.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkeletonTest : public Bakery {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Bake());
    puppet = SceneObject::Create("Puppet")->Add<Skeleton>("puppet");
    puppet->onEvent += [this](const SkeletonEvent& event) { heard.push_back(event.name); };
    hand = puppet->FindBone("hand");
  }

  // Makes a single Advance, however long, and empties the list, so each call reports only its own
  // stretch of time.
  std::vector<std::string> HeardOver(float seconds) {
    puppet->Advance(seconds);
    return std::exchange(heard, {});
  }

  Ref<Skeleton> puppet;
  Bone hand;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, EachFormHasItsOwnBonesAndMarkers) {
  const Ref<Skeleton> evolved = SceneObject::Create("Evolved")->Add<Skeleton>("puppet_2");
  EXPECT_FALSE(puppet->FindBone("hat"));
  EXPECT_TRUE(evolved->FindBone("hat"));
  EXPECT_THAT(puppet->FindBone("card_bottom").Position(), Near(Vec2(0, 0)));
  EXPECT_THAT(puppet->FindBone("card_top").Position(), Near(Vec2(0, 2)));
  EXPECT_THAT(evolved->FindBone("card_top").Position(), Near(Vec2(0, 3)));
  EXPECT_FALSE(Skeleton::Exists("puppet_3"));
}

TEST_F(SkeletonTest, BonesFollowClipsScaleFlipAndSize) {
  EXPECT_THAT(hand.Position(), Near(Vec2(-1.5f, 1.5f)));
  EXPECT_EQ(puppet->Play("leap"), 2);
  // No time has passed since Play: the first pose of the clip, one unit up, applies at once.
  EXPECT_THAT(hand.Position(), Near(Vec2(-1.5f, 2.5f)));

  // A quarter turn clockwise lifts an arm that points left, and the last pose is held.
  StepSeconds(3);
  // The arm is one unit long and hangs from (-0.5, 2.5). Turned from left to up, it ends at (-0.5,
  // 3.5).
  EXPECT_THAT(hand.Position(), Near(Vec2(-0.5f, 3.5f)));

  puppet->FindBone("root").SetScale({2, 1});
  StepFrames(1);
  EXPECT_THAT(hand.Position(), Near(Vec2(-1, 3.5f)));
  puppet->flipX = true;
  puppet->size = 2;
  // Flip and size count without a further frame: (-1, 3.5) is mirrored to (1, 3.5) and doubled to
  // (2, 7).
  EXPECT_THAT(hand.Position(), Near(Vec2(2, 7)));

  Destroy(puppet->Object());
  StepFrames(1);
  EXPECT_FALSE(hand);
}

TEST_F(SkeletonTest, ANewClipIsMixedInUnlessTheTrackWasCleared) {
  puppet->mixSeconds = 0.2f;
  puppet->Play("leap");
  puppet->Advance(0.5f);
  const Bone root = puppet->FindBone("root");
  puppet->Play("salute");
  puppet->Play("idle", true);
  // Two changes of clip without any time between them must not make the figure jump, so the root
  // is still where "leap" had it.
  EXPECT_THAT(root.Position(), Near(Vec2(0, 1)));
  puppet->Advance(0.1f);
  // Half of the 0.2 seconds of mixing has passed, so the root is halfway from 1 down to 0.
  EXPECT_THAT(root.Position(), Near(Vec2(0, 0.5f)));

  puppet->Clear();
  puppet->Play("leap");
  EXPECT_THAT(root.Position(), Near(Vec2(0, 1)));
}

TEST_F(SkeletonTest, EveryEventComesOnceHoweverLongTheStep) {
  const SkeletonEvent* attack = puppet->FindClip("leap")->FindEvent("attack");
  ASSERT_TRUE(attack);
  EXPECT_EQ(std::tie(attack->time, attack->number, attack->text), std::tuple(1, 2, "hand/Slash"));

  puppet->Play("salute");
  puppet->Queue("idle", true);
  EXPECT_THAT(HeardOver(0.4f), IsEmpty());
  // One step runs from 0.4 to 2.1 seconds, through the end of "salute" and into the second round
  // of "idle", and must report the events in order.
  EXPECT_THAT(HeardOver(1.7f), ElementsAre("attack", "done", "begin", "step", "begin"));

  puppet->speed = 0;
  EXPECT_THAT(HeardOver(5), IsEmpty());
  puppet->speed = 2;
  puppet->SetClipTime(0.7f);
  // At speed 2 the clip goes from 0.7 to 1.1, past the end of its one-second loop. The jump to 0.7
  // passed over "step" in silence.
  EXPECT_THAT(HeardOver(0.2f), ElementsAre("begin"));
}

TEST_F(SkeletonTest, AQueuedClipWaitsForItsDelayOrTheEndOfTheLoop) {
  puppet->Play("idle", true);
  HeardOver(1.2f);
  puppet->Queue("salute");
  puppet->Queue("leap", false, 0.25f);
  EXPECT_THAT(HeardOver(0.9f), ElementsAre("step"));
  EXPECT_EQ(puppet->CurrentClip()->name, "salute");
  HeardOver(0.25f);
  EXPECT_EQ(puppet->CurrentClip()->name, "leap");
  // Of the 1.15 seconds since queueing, 0.8 finished the loop of "idle" and 0.25 went to "salute",
  // which leaves 0.1 for "leap".
  EXPECT_NEAR(puppet->ClipTime(), 0.1f, 1e-4f);

  EXPECT_EQ(puppet->Play("curtsey"), 0);
  EXPECT_EQ(puppet->CurrentClip()->name, "leap");
}

TEST_F(SkeletonTest, AListenerMayChangeCourse) {
  // Clears the track from inside the event. The rest of the three-second step must then stay
  // silent, although "done" and "begin" would have followed.
  puppet->onEvent += [this](const SkeletonEvent&) { puppet->Clear(); };
  puppet->Play("salute");
  puppet->Queue("idle", true);
  EXPECT_THAT(HeardOver(3), ElementsAre("attack"));
  EXPECT_FALSE(puppet->CurrentClip());
}

}  // namespace
