#include "tasks/village/bubble_placement.h"

#include <gmock/gmock.h>

namespace {

using Vantu::BubbleRoom;
using Vantu::PlaceBubbles;

// A phone's screen in pixels, with a battle button at the foot and a row of pages along the top.
const Rect kScreen{{0, 0}, {640, 1136}};
const Rect kBattleButton{{220, 100}, {420, 260}};
const Rect kTopRow{{0, 1000}, {640, 1136}};
constexpr Vec2 kBubbleSize{100, 90};
constexpr float kGap = 4;

BubbleRoom Room() {
  return {.screen = kScreen, .hud = {kBattleButton, kTopRow}, .gap = kGap, .reach = 1.25f * kBubbleSize.y};
}

Rect BubbleAt(Vec2 bottomLeft) { return Rect::FromSize(bottomLeft, kBubbleSize); }

struct OneBubble {
  const char* where;
  Vec2 at;
  std::optional<Vec2> move;
};

void PrintTo(const OneBubble& bubble, std::ostream* out) { *out << bubble.where; }

class PlacingABubble : public testing::TestWithParam<OneBubble> {};

TEST_P(PlacingABubble, GoesToTheNearestClearPlaceNearItsTask) {
  const Rect bubble = BubbleAt(GetParam().at);
  const auto moves = PlaceBubbles(std::span(&bubble, 1), Room());
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_EQ(moves[0].has_value(), GetParam().move.has_value());
  if (GetParam().move) {
    EXPECT_NEAR(moves[0]->x, GetParam().move->x, 0.01f);
    EXPECT_NEAR(moves[0]->y, GetParam().move->y, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bubbles, PlacingABubble,
    testing::Values(OneBubble{"in the open", {100, 500}, Vec2(0, 0)},
                    // Its foot on the button's top: up, clear of it.
                    OneBubble{"on the battle button", {300, 230}, Vec2(0, 260 + kGap - 230)},
                    // Nearer the button's side than its top.
                    OneBubble{"by the battle button", {140, 150}, Vec2(220 - kGap - 240, 0)},
                    OneBubble{"under the top row", {300, 950}, Vec2(0, 1000 - kGap - 1040)},
                    OneBubble{"over the right edge", {580, 500}, Vec2(640 - kGap - 680, 0)},
                    OneBubble{
                        "in the corner under the top row", {-30, 960}, Vec2(kGap + 30, 1000 - kGap - 1050)},
                    // Further from a clear place than it may go from its task.
                    OneBubble{"deep under the top row", {300, 1040}, std::nullopt},
                    OneBubble{"beyond the screen", {-200, 500}, std::nullopt}),
    [](const auto& info) {
      std::string name = info.param.where;
      std::erase(name, ' ');
      return name;
    });

TEST(PlacingBubbles, TwoOnOnePlaceLieSideBySideAndTheOneNearerTheMiddleStays) {
  const std::vector<Rect> bubbles{BubbleAt({220, 500}), BubbleAt({280, 520})};
  const auto moves = PlaceBubbles(bubbles, Room());
  ASSERT_THAT(moves, testing::Each(testing::Ne(std::nullopt)));
  EXPECT_EQ(*moves[1], Vec2(0, 0));
  const Rect first = Rect::FromSize(bubbles[0].min + *moves[0], kBubbleSize);
  const Rect grownSecond{bubbles[1].min - Vec2(kGap - 0.01f), bubbles[1].max + Vec2(kGap - 0.01f)};
  EXPECT_FALSE(first.Overlaps(grownSecond));
  // Aside, not over the whole of its neighbour.
  EXPECT_LT(glm::length(*moves[0]), 1.25f * kBubbleSize.y);
}

TEST(PlacingBubbles, WhereOnlyOneFitsTheOneFurtherOffHides) {
  // A gap under the top row with room for one bubble, between two walls.
  BubbleRoom room = Room();
  room.hud.push_back({{0, 0}, {300, 1000}});
  room.hud.push_back({{410, 0}, {640, 1000}});
  room.hud.push_back({{300, 0}, {410, 850}});
  const std::vector<Rect> bubbles{BubbleAt({305, 900}), BubbleAt({305, 880})};
  const auto moves = PlaceBubbles(bubbles, room);
  EXPECT_EQ(moves[0], std::nullopt);
  EXPECT_NE(moves[1], std::nullopt);
}

}  // namespace
