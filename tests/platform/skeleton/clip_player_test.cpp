/*
 * Steps a clip player through a clip and on to its successor, reading progress from the value that
 * the clip's show callback receives.
 */
#include "platform/skeleton/clip_player.h"

#include <gtest/gtest.h>

#include "platform/scene/scene_object.h"
#include "support/frames.h"

TEST(ClipPlayer, ShowsBothEndsOfAClipThenGoesOnToTheNext) {
  const Ref<ClipPlayer> player = SceneObject::Create("Sheen")->Add<ClipPlayer>();
  float glare = -1;
  player->Define("Glare", {.seconds = 0.5f, .show = [&glare](float t) { glare = t; }, .next = "Rest"});
  player->Define("Rest", {.seconds = 0.1f, .next = "Rest"});

  player->Play("Glare");
  EXPECT_EQ(glare, 0);
  StepFrames(15);
  // 15 frames are 0.25 s, half of the clip's 0.5 s.
  EXPECT_NEAR(glare, 0.5f, 1e-3f);
  player->Play("Glare");
  EXPECT_EQ(glare, 0);

  StepSeconds(2);
  // The step that passes the end must still show exactly 1 before "Rest" takes over.
  EXPECT_EQ(glare, 1);
  player->Play("Unknown");
  EXPECT_EQ(player->Playing(), "Rest");
  player->Object()->SetActive(false);
  EXPECT_EQ(player->Playing(), "");
}
