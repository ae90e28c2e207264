/*
 * Packs a skeleton into a scratch content folder and reads it back through the figure lookup, so
 * the folder must be set before the first Find.
 */
#include "platform/skeleton/baked_figure.h"

#include <gtest/gtest.h>

#include "platform/baked/packing.h"
#include "platform/device/content_folder.h"
#include "platform/device/files.h"
#include "platform/device/scratch_folder.h"

TEST(BakedFigure, FindsTheEarliestEventOfANameWhateverOrderTheFileGives) {
  const ScratchFolder content;
  ContentFolder::SetPath(content.Path());
  SkeletonClip leap{.name = "attack", .duration = 1.2f};
  leap.events = {{.time = 0.9f, .name = "jump_end"},
                 {.time = 0.4f, .name = "attack"},
                 {.time = 0.6f, .name = "jump_end"}};
  const SkeletonData hare{.name = "hare", .clips = {leap}};
  ASSERT_TRUE(Files::Replace(content / SkeletonData::FileOf("hare"), Baked::Pack(hare)));

  const BakedFigure* figure = BakedFigure::Find("hare");
  ASSERT_TRUE(figure);
  const SkeletonClip* clip = figure->data.FindClip("attack");
  ASSERT_TRUE(clip);
  // The file lists events at 0.9, 0.4 and 0.6 s. The first "jump_end" in file order is at 0.9, so
  // getting 0.6, and 0.4 at the front, shows that they were put in order of time.
  EXPECT_FLOAT_EQ(clip->FindEvent("jump_end")->time, 0.6f);
  EXPECT_FLOAT_EQ(clip->events.front().time, 0.4f);
}
