// The loading card that comes down over the map after a battle takes the taps that land on it, and what
// its button opens comes up in front of it.

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/input/input_feed.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/system/sheet.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "playtest/sight.h"
#include "screens/map/ui_card_tab.h"
#include "screens/start/ui_loading_screen.h"

using namespace Vantu;

namespace {

// Taps the card's "Come and visit" at every chance it has while the card is up, at each end of the
// button: a finger down in one frame, up in the next. The ends lie over the map's Team and Shop tabs,
// which are watched until a while after the curtain has risen.
class CardTapper final : public Component {
 public:
  int tapsOnTheButton = 0;
  int sheetsOpened = 0;
  int sheetsBehindTheCard = 0;
  std::vector<std::string> tabsOpened;

 private:
  static constexpr int kFramesAfterTheCurtain = 60;

  void OnUpdate() override {
    if (_fingerDown) {
      InputFeed::Lift(_point, kContact);
      _fingerDown = false;
      return;
    }
    const auto screen = UILoadingScreen::instance;
    if (screen && screen->IsTransitioning()) _framesLeft = kFramesAfterTheCurtain;
    if (_framesLeft == 0) return;
    --_framesLeft;

    NoteTabs();
    if (Sheets::Top() != Sheets::Id::None) return AnswerSheet();
    const auto buttons = Sight::Find("SocialBanner/Visit");
    if (buttons.empty()) return;
    _button = Sight::AreaOf(buttons.front());
    if (!screen->IsTransitioning() || !_button) return;

    _atLeft = !_atLeft;
    _point = {glm::mix(_button->min.x, _button->max.x, _atLeft ? 0.15f : 0.85f),
              (_button->min.y + _button->max.y) / 2};
    const auto hit = Pointer::TopHit(_point);
    if (hit && hit->object->Name() == "Visit") ++tapsOnTheButton;
    InputFeed::Press(_point, kContact);
    _fingerDown = true;
  }

  void NoteTabs() {
    for (const auto& tab : FindAll<UICardTab>()) {
      if (!tab->selected || tab->Object()->Name() == "BattleButton") continue;
      tabsOpened.push_back(tab->Object()->Name());
      tab->setSelected(false, true);
      tab->showBattle(true);
    }
  }

  // A player who sees the page says no to it. It must be the page that the finger finds.
  void AnswerSheet() {
    const auto hit = Pointer::TopHit(_point);
    if (!hit || hit->object->Root()->Name() != "Sheet") ++sheetsBehindTheCard;
    ++sheetsOpened;
    Sheets::Choose(Sheets::Top(), 0);
  }

  static constexpr std::int64_t kContact = 7;
  std::optional<Rect> _button;
  Vec2 _point;
  bool _atLeft = false;
  bool _fingerDown = false;
  int _framesLeft = 0;
};

TEST(LoadingCard, TakesEveryTapOnItsButtonAfterAVictory) {
  ::Run run{{}};
  SensiblePlayer player{run};
  // The card shows its button to players who have won more than ten battles.
  player.PlayUntilBattle(11);

  const Node object = SceneObject::Create("CardTapper");
  object->KeepAcrossScenes();
  const auto tapper = object->Add<CardTapper>();
  player.PlayUntilBattle(12);

  EXPECT_GT(tapper->tapsOnTheButton, 20);
  EXPECT_GT(tapper->sheetsOpened, 0);
  EXPECT_EQ(tapper->sheetsBehindTheCard, 0);
  EXPECT_THAT(tapper->tabsOpened, testing::IsEmpty());
}

}  // namespace
