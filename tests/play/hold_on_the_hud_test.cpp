// A finger held on the village's buttons is theirs: the building behind them is not picked to be redecorated,
// and one held on the building itself still is.

#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "map/village/map_object.h"
#include "map/village/map_picker.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/pointer.h"
#include "playtest/hands.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "screens/map/ui_decoration_screen.h"

using Vantu::UIDecorationScreen;

namespace {

// The village has buildings to redecorate by then.
constexpr int kBattle = 8;
constexpr std::uint32_t kSeed = 5;

// A point, on a grid over the screen, where a building lies behind and the test holds of what lies in front.
std::optional<Vec2> PointOverABuilding(const MapPicker& picker, const std::function<bool(Vec2)>& front) {
  constexpr int kSteps = 40;
  for (int row = 1; row < kSteps; ++row) {
    for (int column = 1; column < kSteps; ++column) {
      const Vec2 point = Screen::Size() * Vec2(column, row) / static_cast<float>(kSteps);
      const auto building = picker.FindClosestMapObject(point);
      if (building && building->ParentTask() && front(point)) return point;
    }
  }
  return std::nullopt;
}

TEST(HoldOnTheHud, LeavesTheBuildingBehindItAlone) {
  ::Run run{{.seed = kSeed}};
  SensiblePlayer player{run};
  Hands hands{run};
  player.PlayUntilBattle(kBattle);
  run.Wait(3);
  const Ref<MapPicker> picker = FindFirst<MapPicker>();
  const Ref<UIDecorationScreen> screen = FindFirst<UIDecorationScreen>(Inactive::Include);
  ASSERT_TRUE(picker && screen);

  const auto onTheHud = PointOverABuilding(*picker, [](Vec2 point) { return Pointer::IsOverWidget(point); });
  const auto clear = PointOverABuilding(*picker, [](Vec2 point) { return !Pointer::IsOverWidget(point); });
  ASSERT_TRUE(onTheHud) << "a button of the village lies over a building";
  ASSERT_TRUE(clear);

  hands.Hold(*clear, 2);
  ASSERT_TRUE(screen->IsDecorating());
  hands.Press(Key::Back);
  run.WaitUntil("the village again", [&] { return !screen->IsDecorating(); });
  run.Wait(3);

  // Whatever the button does once it is let go, the building behind it is not picked.
  hands.Hold(*onTheHud, 2);
  EXPECT_FALSE(screen->IsDecorating());
}

}  // namespace
