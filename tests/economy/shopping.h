// A player in a booted game whose store is open, and the ways to press things.
#pragma once

#include <gtest/gtest.h>

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "economy/shop/ui_iap_button.h"
#include "economy/shop/ui_panel_iap.h"
#include "economy/store/store_purchasing_service.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/save/save_game_data.h"
#include "game/screens.h"
#include "messaging/hub.h"
#include "messaging/signals/app.h"
#include "messaging/signals/economy.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/local_store.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/system/sheet.h"
#include "player/player.h"
#include "support/booted_game.h"
#include "support/log_capture.h"

// What each copy sent to the cloud held, and how many purchases the store had not yet been told were settled.
struct Uploads : Tracked {
  struct Copy {
    int gold;
    std::vector<SalePurchase> salesPurchases;
    std::size_t unconfirmed;
  };

  Uploads() {
    Hub::Subscribe<Signals::UploadSaveGame>(this, [this](const Signals::UploadSaveGame& upload) {
      const Orvia::PlayerSaveData& save = *upload.saveData.player;
      copies.push_back({save.gold, save.purchases.salesPurchases, LocalStore::Instance().UnconfirmedCount()});
    });
  }
  // A copy with this much gold went up while the store still waited to hear that its purchase was settled.
  bool SentBeforeSettling(int gold) const {
    return std::ranges::any_of(
        copies, [gold](const Copy& copy) { return copy.gold == gold && copy.unconfirmed > 0; });
  }

  std::vector<Copy> copies;
};

class Shopping : public testing::Test {
 protected:
  void Boot(int battleIndex = 5) {
    BootGame();
    Vantu::Game::Analytics()->AnyEventTracked +=
        [this](const AnalyticsEvent& event) { _events.push_back(event.eventName); };
    Player().ForceBattleIndex(battleIndex);
    StepFrames(5);
  }

  static Vantu::Player& Player() { return Vantu::Game::Player(); }
  static const GameConfigData& Balance() { return Vantu::Game::Config().Data(); }
  static Ref<Vantu::UIPanel_IAP> Shop() { return Vantu::UIPanel_IAP::instance; }
  static Ref<Orvia::StorePurchasingService> Purchasing() {
    return FindFirst<Orvia::StorePurchasingService>();
  }

  int Tracked(std::string_view event) const { return static_cast<int>(std::ranges::count(_events, event)); }

  static void OpenShop() { Vantu::Game::showIAPPanel({}, true, "Test"); }
  static void PressPack(int index) { Shop()->_buttons.at(index)->_button->Click(); }
  static void AnswerSheet(int button) {
    Sheets::Choose(Sheets::Top(), button);
    StepFrames(3);
  }
  static void Buy(int index) {
    PressPack(index);
    AnswerSheet(LocalStore::kBuy);
  }

 private:
  std::vector<std::string> _events;
};
