// Where the party stops for a fight, every enemy must show whole: no drawing may run off the side or the top
// of the screen, on a phone, a tall phone or a tablet, not even where it stands nearest, just before it
// strikes. The boss's evolved forms must still look bigger than what they grew from, and none may stand
// behind the pocket watch. Measured from each figure's place and its drawing's bounds, so nothing needs to be
// drawn.

#include <gmock/gmock.h>

#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/sequence/battle_locations.h"
#include "battle/sequence/quest.h"
#include "battle/sequence/quest_config.h"
#include "battle/sequence/quest_system.h"
#include "game/creatures/creature_definition.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/areas/marker_combat.h"
#include "map/walk/free_roam_controller.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphics/graphic.h"
#include "support/booted_game.h"

using namespace Vantu;

namespace {

struct Shape {
  const char* name;
  int width;
  int height;
  // How much taller an evolved form must stand than what it grew from. On a screen narrower than 9:16 the
  // widest pairs have less room across: there the widest of all, the Heart Guard, may only keep its size.
  float growth = 1.1f;
};

// In pixels, from the bottom left.
Rect OnScreen(const ObjectiveEnemy& enemy) {
  const Rect body = enemy.skeletonAnimation->RestBounds();
  Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner : {body.min, body.max, Vec2(body.min.x, body.max.y), Vec2(body.max.x, body.min.y)}) {
    const Vec2 point(Camera::Main()->WorldToScreen(enemy.Object()->ToWorld(Vec3(corner, 0))));
    seen.min = glm::min(seen.min, point);
    seen.max = glm::max(seen.max, point);
  }
  return seen;
}

// In pixels from the bottom left: what the pictures and words of a piece of the interface cover.
std::optional<Rect> Covered(Node piece) {
  const Ref<Camera> camera = Canvas::Of(piece)->ViewCamera();
  std::vector<Ref<Graphic>> graphics = piece->GetAllInChildren<Graphic>();
  if (const auto own = piece->Get<Graphic>()) graphics.push_back(own);
  std::optional<Rect> area;
  for (const Ref<Graphic>& graphic : graphics) {
    for (const Vec3 corner : graphic->Object()->WorldCorners()) {
      const Vec2 point(camera->WorldToScreen(corner));
      area = area ? Rect{glm::min(area->min, point), glm::max(area->max, point)} : Rect{point, point};
    }
  }
  return area;
}

// What stays on the screen through a battle, along its top and down its right: the gold, the purse, the
// enemies left, the redeals, the pause button and the pocket watch.
std::vector<std::pair<std::string, Rect>> FixedInterface() {
  std::vector<std::pair<std::string, Rect>> pieces;
  for (const char* name : {"Dock/Meter/Button", "GoldPurse", "EnemyMeter", "BuyRedealButton", "PauseSlider",
                           "MultiplierSlider"}) {
    const Node piece = FindObject(name);
    const auto area = piece ? Covered(piece) : std::nullopt;
    if (area) pieces.emplace_back(name, *area);
  }
  return pieces;
}

class WavesOnScreen : public testing::TestWithParam<Shape> {
 protected:
  using Look = std::function<void(const std::string& wave, Ref<ObjectiveGroup> group, bool boss)>;

  void SetUp() override {
    Screen::SetSize(GetParam().width, GetParam().height);
    BootGame();
  }
  void TearDown() override { EXPECT_EQ(Log::Count(Log::Level::Exception), 0); }

  // Walks through the battle's area, stopping at each of its waves for as long as the look takes.
  static void Play(int battle, const Look& look) {
    Game::Player().ForceBattleIndex(battle);
    if (battle >= static_cast<int>(Game::getQuestConfig().Data().Battles.size())) {
      Game::QuestSystem().RandomBattle(battle);
    }
    const Ref<Quest> quest = Game::QuestSystem().getCurrentQuest();
    ASSERT_TRUE(quest) << battle;
    quest->generateRandomLocation();
    const std::string location = quest->getLocation();
    const std::string wood(Locations::WoodOf(location));
    Game::setTargetLevelAndStartNode(wood, location, "FORWARDS");
    Scenes::Load(wood);
    StepFrames(3);

    const auto walk = Game::getFreeRoamController();
    const auto markers = FindAll<MarkerCombat>();
    const std::size_t waves = std::min(markers.size(), quest->creatures.size());
    walk->stepForwards();
    for (std::size_t wave = 0; wave < waves; ++wave) {
      ASSERT_TRUE(StepUntil([&] { return markers[wave]->performingCombat; })) << battle;
      StepSeconds(3);
      const std::string name = fmt::format("battle {}, wave {}", battle, wave + 1);
      look(name, markers[wave]->getCombatGroup(), quest->bossBattle && wave + 1 == waves);
      Game::getObjectiveController()->completeObjective();
      walk->stepForwards();
    }
  }

  // Each hops to its last footstep, where it stands before it strikes.
  static void ComeNearest(const Ref<ObjectiveGroup>& group) {
    for (const auto& enemy : group->getCurrentEnemies()) {
      enemy->attackTurns = 1;
      enemy->hopForwards();
    }
    StepSeconds(0.5f);
  }

  static void Evolve(const Ref<ObjectiveGroup>& group) {
    group->upgradeToBossBattle();
    ASSERT_TRUE(StepUntil([&] { return !group->evolvingCreatures; }));
  }

  void ExpectWhole(const std::string& wave, const Ref<ObjectiveGroup>& group) const {
    for (const auto& enemy : group->getCurrentEnemies()) {
      const Rect seen = OnScreen(*enemy);
      EXPECT_TRUE(seen.min.x >= 0 && seen.max.x <= GetParam().width && seen.max.y <= GetParam().height)
          << wave << ": " << enemy->templateName << " spans " << seen.min.x << " to " << seen.max.x
          << " across and reaches " << seen.max.y << " up";
    }
  }

  // No drawing reaches into its neighbour's.
  static void ExpectApart(const std::string& wave, const Ref<ObjectiveGroup>& group) {
    std::vector<std::pair<Rect, std::string>> figures;
    for (const auto& enemy : group->getCurrentEnemies())
      figures.emplace_back(OnScreen(*enemy), enemy->templateName);
    std::ranges::sort(figures, {}, [](const auto& figure) { return figure.first.min.x; });
    for (std::size_t i = 1; i < figures.size(); ++i) {
      EXPECT_LE(figures[i - 1].first.max.x, figures[i].first.min.x)
          << wave << ": " << figures[i - 1].second << " reaches into " << figures[i].second;
    }
  }

  // Each meter clear of the top bar, the purse and the watch, and inside the screen.
  void ExpectMetersClear(const std::string& wave, const Ref<ObjectiveGroup>& group) const {
    const auto fixed = FixedInterface();
    ASSERT_EQ(fixed.size(), 6u) << wave;
    std::vector<std::pair<std::string, Rect>> meters;
    for (const auto& enemy : group->getCurrentEnemies()) {
      const auto area = enemy->healthObject ? Covered(enemy->healthObject) : std::nullopt;
      if (area) meters.emplace_back(enemy->templateName, *area);
    }
    for (const auto& [name, meter] : meters) {
      EXPECT_TRUE(meter.min.x >= 0 && meter.max.x <= GetParam().width)
          << wave << ": " << name << "'s meter spans " << meter.min.x << " to " << meter.max.x;
      for (const auto& [piece, area] : fixed) {
        EXPECT_FALSE(meter.Overlaps(area)) << wave << ": " << name << "'s meter, from " << meter.min.y
                                           << " to " << meter.max.y << " up, overlaps the " << piece;
      }
    }
  }

  // No evolved boss behind the pocket watch, which stands at the right over the wood, while it stays where it
  // evolved. On its way to strike it comes nearer, and bigger, and may pass behind.
  static void ExpectClearOfTheWatch(const std::string& wave, const Ref<ObjectiveGroup>& group) {
    const Node watch = FindObject("MultiplierSlider");
    const auto area = watch ? Covered(watch) : std::nullopt;
    ASSERT_TRUE(area) << wave;
    for (const auto& enemy : group->getCurrentEnemies()) {
      const Rect seen = OnScreen(*enemy);
      EXPECT_FALSE(seen.Overlaps(*area))
          << wave << ": " << enemy->templateName << ", from " << seen.min.x << " to " << seen.max.x
          << " across and from " << seen.min.y << " up, is behind the watch, whose left is at " << area->min.x
          << " and top " << area->max.y << " up";
    }
  }

  // Of each enemy, the height of its figure on the screen.
  static std::vector<float> Heights(const Ref<ObjectiveGroup>& group) {
    std::vector<float> heights;
    for (const auto& enemy : group->getCurrentEnemies()) heights.push_back(OnScreen(*enemy).Height());
    return heights;
  }

  // A boss wave evolves where it first stands, before anyone has moved, and must look it there. Far back
  // there is room for the whole of its growth; on its last footstep, between a neighbour and the edge, a
  // little less.
  void LookAtWave(const std::string& wave, const Ref<ObjectiveGroup>& group, bool boss) const {
    ExpectMetersClear(wave + " as it arrives", group);
    if (boss) {
      const std::vector<float> plain = Heights(group);
      Evolve(group);
      ExpectApart(wave + " as it evolves", group);
      ExpectClearOfTheWatch(wave + " as it evolves", group);
      const std::vector<float> evolved = Heights(group);
      ASSERT_EQ(evolved.size(), plain.size()) << wave;
      for (std::size_t i = 0; i < evolved.size(); ++i) {
        EXPECT_GT(evolved[i], GetParam().growth * plain[i]) << wave << ", enemy " << i + 1;
      }
    }
    ComeNearest(group);
    ExpectWhole(wave, group);
    ExpectApart(wave, group);
    ExpectMetersClear(wave, group);
  }
};

TEST_P(WavesOnScreen, EveryWaveOfTheStoryBattles) {
  // Before that, the lessons' scripts lead the way.
  constexpr int kFirstUnscripted = 5;
  const int battles = static_cast<int>(Game::getQuestConfig().Data().Battles.size());
  for (int battle = kFirstUnscripted; battle < battles; ++battle) {
    Play(battle, [this](const std::string& wave, Ref<ObjectiveGroup> group, bool boss) {
      LookAtWave(wave, group, boss);
    });
  }
}

TEST_P(WavesOnScreen, GeneratedBossBattlesOfTheWholeRoster) {
  for (const auto& creature : Game::CreatureDefinitions()) Game::Player().unlockCard(creature->name);
  const int first = static_cast<int>(Game::getQuestConfig().Data().Battles.size());
  const int interval = Game::getQuestConfig().Data().generator.bossBattleInterval;
  int bosses = 0;
  for (int battle = first; bosses < 24; ++battle) {
    if (battle % interval != 0) continue;
    ++bosses;
    Play(battle, [this](const std::string& wave, Ref<ObjectiveGroup> group, bool boss) {
      LookAtWave(wave, group, boss);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WavesOnScreen,
                         testing::Values(Shape{"Phone", 640, 1136}, Shape{"TallPhone", 540, 1200},
                                         Shape{"HalfAsWide", 540, 1080, 0.95f}, Shape{"Tablet", 768, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
