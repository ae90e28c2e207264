// The player's health bar under the hand, as a wound and a heal show on it.

#include "board/card_table.h"
#include "board/widgets/game_over_widgets.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"

namespace Vantu {
namespace {

// The bar crosses its whole length in this many game seconds.
constexpr float kSecondsAcross = 0.65f;

struct HealthBar : CardTable {
  static std::string Shown(int health, int full) {
    return fmt::format("<sprite name=shield>{} / {}", health, full);
  }

  std::string Text() const { return FindObject("HealthValue")->Get<Label>()->text; }
  float Fill() const { return FindObject("PlayerHealthMeterFill")->Get<Image>()->fillAmount; }
};

TEST_F(HealthBar, AWoundDropsTheBarAtOnceWhileTheNumberCountsDown) {
  Begin();
  Player& player = Game::Player();
  const int full = player.getTotalHealthValue();
  ASSERT_GT(full, 0);
  EXPECT_EQ(Text(), Shown(full, full));

  const int wound = full / 5;
  const float woundedShare = static_cast<float>(full - wound) / static_cast<float>(full);
  const float countdown = kSecondsAcross * static_cast<float>(wound) / static_cast<float>(full);
  player.damageHealth(wound, false);
  EXPECT_EQ(Text(), Shown(full, full)) << "The count starts from where the bar stood.";
  StepFrames(1);
  EXPECT_FLOAT_EQ(Fill(), player.applyHealthCurve(woundedShare));
  EXPECT_NE(Text(), Shown(full - wound, full)) << "The number counts down, it does not jump.";

  StepSeconds(countdown * 0.6f);
  EXPECT_NE(Text(), Shown(full - wound, full));
  EXPECT_FLOAT_EQ(Fill(), player.applyHealthCurve(woundedShare));

  StepSeconds(countdown * 0.6f);
  EXPECT_EQ(Text(), Shown(full - wound, full));

  // A heal raises the bar and the number together, from where they stand.
  player.increaseHealth(wound);
  StepFrames(1);
  EXPECT_LT(Fill(), player.applyHealthCurve(1));
  StepSeconds(countdown * 1.2f);
  EXPECT_FLOAT_EQ(Fill(), player.applyHealthCurve(1));
  EXPECT_EQ(Text(), Shown(full, full));
}

// A continue gives more than this battle's health: the offer and the revive both stop at the top.
TEST_F(HealthBar, FightingOnFillsTheBarNoFurther) {
  Begin();
  Player& player = Game::Player();
  const int full = player.getTotalHealthValue();
  const int revive = Game::Config().Data().rewards.continues.health;
  ASSERT_GT(revive, full);
  player.increaseGold(Game::Config().Data().costs.continueGold);

  player.damageHealth(full);
  ASSERT_TRUE(StepUntil([&] { return FindObject("Pay") && FindObject("Pay")->IsActiveInHierarchy(); }));
  StepSeconds(2);
  EXPECT_EQ(FindFirst<UIPanel_GameOverContinue>()->_healthLabelText->text, fmt::format("+{}", full));

  Tap(FindObject("Pay"));
  StepSeconds(1);
  EXPECT_EQ(player.health, full);
  EXPECT_EQ(Text(), Shown(full, full));
}

}  // namespace
}  // namespace Vantu
