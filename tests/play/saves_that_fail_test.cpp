// Saves that fail for a while, the disk full or the data folder unwritable: the player hears of it once, the
// quit dialog promises nothing that cannot be kept, and they hear again once saving works.

#include <gmock/gmock.h>

#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/hub.h"
#include "messaging/signals/interface.h"
#include "platform/widgets/graphics/label.h"
#include "playtest/failing_disk.h"
#include "playtest/hands.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "playtest/sight.h"

using namespace Vantu;
using testing::ElementsAre;

namespace {

// Keeps the messages in the order they arrive and never clears them, so a test can check both how
// many there were and their order.
struct Notices : Tracked {
  Notices() {
    Hub::Subscribe<Signals::ShowNotificationPopup>(
        this, [this](const Signals::ShowNotificationPopup& notice) { said.push_back(notice.message); });
  }
  std::vector<std::string> said;
};

struct Outage {
  DiskOutage::Cause cause;
  std::string_view notice;

  // GoogleTest finds this by argument-dependent lookup and names the notice's term when a case
  // fails, instead of dumping the struct's bytes.
  friend void PrintTo(const Outage& outage, std::ostream* out) { *out << outage.notice; }
};

class SavesThatFail : public testing::TestWithParam<Outage> {
 protected:
  // Copies the text while the dialog is up, then waits until it is gone, so that a later call
  // cannot read the body of an earlier dialog.
  std::string QuitDialogBody() {
    hands.Press(Key::Back);
    run.WaitUntil("the quit dialog", [] { return !Sight::Find("QuitDialog/Body").empty(); });
    std::string body = Sight::Find("QuitDialog/Body").front()->Get<Label>()->text;
    hands.Press(Key::Back);
    run.WaitUntil("the quit dialog to close", [] { return Sight::Find("QuitDialog/Body").empty(); });
    return body;
  }

  static int SavedBattle() { return Game::SaveGame()->SaveData()->player->battleIndex; }

  ::Run run{{}};
  // Members are built in the order they are declared, so run must stay above hands and player,
  // which are constructed from it.
  Hands hands{run};
  SensiblePlayer player{run};
  Notices notices;
};

TEST_P(SavesThatFail, AreToldOfOnceAndPromiseNothing) {
  const auto& [cause, notice] = GetParam();
  const auto said = [](std::string_view term) { return ScriptLocalization::Get(term); };
  player.PlayUntilBattle(2);
  ASSERT_EQ(SavedBattle(), 2);
  EXPECT_EQ(QuitDialogBody(), said("QUIT_GAME_DIALOG_BODY"));

  {
    // The outage is bound to this block: play up to battle 4 goes unsaved, and battle 5 is reached
    // after the disk object is destroyed.
    const FailingDisk disk(std::nullopt, DiskOutage{.cause = cause, .firstSave = 1, .lastSave = 1000});
    player.PlayUntilBattle(4);
    // Still the battle saved before the outage, though the player has reached 4.
    EXPECT_EQ(SavedBattle(), 2);
    EXPECT_EQ(Game::SaveGame()->Trouble().has_value(), true);
    EXPECT_THAT(notices.said, ElementsAre(said(notice)));
    EXPECT_EQ(QuitDialogBody(), said("QUIT_GAME_DIALOG_BODY_UNSAVED"));
  }

  player.PlayUntilBattle(5);
  EXPECT_EQ(SavedBattle(), 5);
  // The first notice is still in the list, so exactly one more has come since.
  EXPECT_THAT(notices.said, ElementsAre(said(notice), said("SAVE_WORKING_AGAIN")));
  EXPECT_EQ(QuitDialogBody(), said("QUIT_GAME_DIALOG_BODY"));
}

INSTANTIATE_TEST_SUITE_P(OnA, SavesThatFail,
                         testing::Values(Outage{DiskOutage::Cause::Full, "SAVE_FAILING_NO_SPACE"},
                                         Outage{DiskOutage::Cause::Locked, "SAVE_FAILING_NO_PERMISSION"}),
                         [](const auto& outage) {
                           // GoogleTest needs these names to be unique, and any cause other than
                           // Full becomes LockedFolder, so a third cause needs its own name here.
                           return outage.param.cause == DiskOutage::Cause::Full ? "FullDisk" : "LockedFolder";
                         });

}  // namespace
