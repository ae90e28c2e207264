// What of the map's HUD stays in view when a screen, a dialog or a cut-scene is put over the map.

#include <gmock/gmock.h>

#include "board/game_board.h"
#include "core/flow/sequence_action.h"
#include "core/services/service.h"
#include "economy/sales/sales_service.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "platform/scene/scene_object.h"
#include "player/player.h"
#include "playtest/hands.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "playtest/sight.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "team/card.h"
#include "team/specials/ui_power_selection_screen.h"
#include "ui/dialogs/modal_dialog.h"

using namespace Vantu;

namespace {

bool IsShown(std::string_view path) { return !Sight::Find(path).empty(); }

void StartSale() {
  dynamic_cast<::Services::Sales::SalesService&>(*Framework::Service::Get<::Services::Sales::ISalesService>())
      .ForceStartSaleById("teaparty");
}

// A cut-scene's step that lasts until it is let go.
class Hold final : public Sequencing::SequenceAction {
 public:
  explicit Hold(const bool& held) : _held(held) {}

 private:
  Sequencing::ExecutionStatus OnExecute() override {
    return _held ? Sequencing::ExecutionStatus::Running : Sequencing::ExecutionStatus::Success;
  }

  const bool& _held;
};

TEST(HudLayers, TheSaleSignHangsOverTheMapButNotOverADialogOrACutScene) {
  ::Run run{{}};
  Hands hands{run};
  SensiblePlayer player{run};
  player.PlayUntilBattle(9);

  StartSale();
  run.Wait(1);
  // The sale's advert may greet the player first.
  while (ModalDialog::VisibleCount() > 0) {
    ModalDialog::Top()->Dismiss();
    run.Wait(1);
  }
  run.WaitUntil("the sign to hang from the meter", [] { return IsShown("SaleSign"); });

  hands.Tap("TaskBookButton/Open");
  run.WaitUntil("the task book", [] { return IsShown("TaskPaper"); });
  run.Wait(1);
  ASSERT_GT(ModalDialog::VisibleCount(), 0);
  // It would hang over the book's close button.
  EXPECT_FALSE(IsShown("SaleSign"));
  ModalDialog::Top()->Dismiss();
  run.WaitUntil("the sign to hang again", [] { return IsShown("SaleSign"); });

  bool held = true;
  Framework::Service::Get<Orvia::Services::ICutsceneService>()->PlayCutscene(
      std::make_shared<Sequencing::ActionSequence>(Sequencing::StepList{std::make_shared<Hold>(held)}), {});
  run.Wait(1);
  EXPECT_FALSE(IsShown("SaleSign"));
  held = false;
  run.WaitUntil("the sign to hang after the cut-scene", [] { return IsShown("SaleSign"); });
}

TEST(HudLayers, TheChestRowGoesWithTheHudWhenACutSceneBlursTheMap) {
  ::Run run{{}};
  SensiblePlayer player{run};
  player.PlayUntilBattle(9);

  Game::Player().setChestReward(0, "basic");
  run.Wait(1);
  ASSERT_TRUE(IsShown("HUDBG/BattleScreen/ChestSlot0"));

  // As a cut-scene holds the map: still, blurred, and with its HUD down.
  const auto map = Game::getMapController();
  map->setMovementEnabled(false, /*blur=*/true);
  map->hideHUD(/*alsoHidePlayerStats=*/true);
  run.Wait(1);
  EXPECT_FALSE(IsShown("HUDBG/BattleScreen/ChestSlot0"));

  map->setMovementEnabled(true, /*blur=*/false);
  map->showHUD();
  run.Wait(1);
  EXPECT_TRUE(IsShown("HUDBG/BattleScreen/ChestSlot0"));
}

// Charges the team as a battle begins, and notes whether the sign hangs while a special is staged.
class SpecialWatcher final : public Component {
 public:
  int framesStaged = 0;
  int framesWithTheSign = 0;

 private:
  void OnUpdate() override {
    const Ref<GameBoard> board = Game::Board();
    if (!board) return;
    if (board != _charged) {
      _charged = board;
      for (const Ref<Card>& card : Game::Player().characterCards) card->stats.ChargePower();
    }
    // It is given a second to swing up out of the way.
    constexpr int kFramesToGo = 60;
    _stagedFor = UIPowerSelectionScreen::isVisible() ? _stagedFor + 1 : 0;
    if (_stagedFor <= kFramesToGo) return;
    ++framesStaged;
    if (IsShown("SaleSign")) ++framesWithTheSign;
  }

  Ref<GameBoard> _charged;
  int _stagedFor = 0;
};

TEST(HudLayers, TheSaleSignIsPutAwayWhileASpecialIsStaged) {
  ::Run run{{}};
  SensiblePlayer player{run};
  // A boss, against whom the player uses whatever special is charged.
  player.PlayUntilBattle(16);
  StartSale();

  const Node object = SceneObject::Create("SpecialWatcher");
  object->KeepAcrossScenes();
  const auto watcher = object->Add<SpecialWatcher>();
  player.PlayUntilBattle(17);

  EXPECT_GT(watcher->framesStaged, 0);
  EXPECT_EQ(watcher->framesWithTheSign, 0);
}

}  // namespace
