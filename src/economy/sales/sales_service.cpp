#include "economy/sales/sales_service.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/extensions/text.h"
#include "core/flow/reminder_service.h"
#include "core/logging/channel_logger.h"
#include "core/storage/key_value_data_store.h"
#include "economy/sales/sale_signals.h"
#include "economy/sales/ui_sale_advert_screen.h"
#include "game/config/game_config.h"
#include "game/config/game_config_fields.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "game/screens.h"
#include "messaging/signals/economy.h"
#include "online/notifications/notification_handler.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/random/random.h"
#include "player/player.h"

namespace Services::Sales {
namespace {

namespace Game = Vantu::Game;
using Framework::Service;
using Notification::INotificationHandler;

const Framework::ChannelLogger logger("Sales");
const Framework::ChannelLogger diagnostics("Diagnostics");

EpochTimestamp Now() { return WallClock::Local(); }

const std::vector<SaleEvent>& BalanceSales() { return Game::Config().Data().shop.sales.definitions; }

std::vector<SpecialEventEngagement>& Engagements() { return Game::Player().stats.engagementLog.sales; }

EpochTimestamp EndOf(const SaleEvent& sale, const SpecialEventEngagement& engagement) {
  return engagement.EpochTime().AddSeconds(sale.durationSeconds);
}

// None until the player has met the sale.
std::optional<EpochTimestamp> FindEndOf(const SaleEvent& sale) {
  const auto engagement = std::ranges::find(Engagements(), sale.saleId, &SpecialEventEngagement::eventId);
  if (engagement == Engagements().end()) return std::nullopt;
  return EndOf(sale, *engagement);
}

// With the clock put back, a sale met since would have more left than it lasts: it has had its time. Put
// the clock right, and it has what was left of it.
bool HasRunOut(const SaleEvent& sale) {
  const std::int64_t now = Now().Seconds();
  return std::ranges::any_of(Engagements(), [&](const SpecialEventEngagement& engagement) {
    if (engagement.eventId != sale.saleId) return false;
    const std::int64_t left = EndOf(sale, engagement).Seconds() - now;
    return left < 0 || left > sale.durationSeconds;
  });
}

bool IsSoldOut(const SaleEvent& sale) {
  const auto& purchases = Game::Player().purchases.salesPurchases;
  return std::ranges::count(purchases, sale.saleId, &SalePurchase::saleId) > sale.maxPurchases;
}

void RecordEngagement(const SaleEvent& sale, EpochTimestamp now) {
  Engagements().push_back({sale.saleId, SpecialEventTypes::Sale, now, Game::Player().BattleIndex()});
  Game::Player().savePlayerData(false);
  Hub::Publish(Signals::PlayerSaleBegin{sale});
}

}  // namespace

bool IsSaleRunning() {
  return Service::Has<ISalesService>() && Service::Get<ISalesService>()->IsRunningSale().Value();
}

// ---- Which sales may run

bool SalesService::IsEligible(const SaleEvent& sale) {
  return Now().IsInRange(sale.StartDateEpoch(), sale.EndDateEpoch()) && !HasRunOut(sale) &&
         !IsSoldOut(sale) && Game::Player().BattleIndex() >= sale.advert.trigger.minBattleIndex;
}

bool SalesService::ShouldTriggerSale(const SaleEvent& sale) const {
  const auto& trigger = sale.advert.trigger;
  const Vantu::Player& player = Game::Player();
  const bool isSpender = player.stats.lifetime.goldSpent >= trigger.minGoldSpent &&
                         player.BattleIndex() >= trigger.minBattleIndex;
  return trigger.enabled && (isSpender || player.BattleIndex() >= trigger.forceBattleIndex);
}

const SaleEvent* SalesService::FindSaleById(std::string_view saleId) {
  const auto found = std::ranges::find_if(BalanceSales(), [&](const SaleEvent& sale) {
    return Extensions::EqualsIgnoringCase(sale.saleId, saleId);
  });
  return found == BalanceSales().end() ? nullptr : &*found;
}

std::vector<SaleEvent> SalesService::FindAvailableSales() const {
  std::vector<SaleEvent> available;
  std::ranges::copy_if(BalanceSales(), std::back_inserter(available), IsEligible);
  std::ranges::copy_if(_remoteSales, std::back_inserter(available), IsEligible);
  return available;
}

void SalesService::OnRemoteConfigChanged(const IReadOnlyKeyValueDataStore& store) {
  _remoteSales.clear();
  for (const std::string& id : Extensions::Words(store.Get("events.sales.available", ""), ',')) {
    if (SaleEvent sale; _remoteConfig->TryGetAndParseAs("events.sale." + Extensions::Trim(id), sale)) {
      _remoteSales.push_back(std::move(sale));
    }
  }
}

// ---- Life cycle

void SalesService::OnWake() { Framework::InjectServices(this); }

void SalesService::OnEnable() {
  constexpr float kTickSeconds = 1;
  Hub::Subscribe(this, &SalesService::OnPurchaseApproved);
  _remoteConfig->Subscribe({this, &SalesService::OnRemoteConfigChanged});
  Every(kTickSeconds, {this, &SalesService::Tick}, kTickSeconds);
}

void SalesService::OnDisable() {
  Hub::UnsubscribeAll(this);
  if (_remoteConfig) _remoteConfig->Unsubscribe({this, &SalesService::OnRemoteConfigChanged});
  CancelAllCalls();
}

// The save has been loaded by now, so a sale that was running carries on. The player has read it first,
// and reads any later one first too.
void SalesService::OnStart() {
  Resume();
  Service::Get<ISaveGameService>()->Register({}, {this, &SalesService::OnPlayerLoaded});
}

void SalesService::OnDestroy() {
  Service::Try<ISaveGameService>(
      [this](ISaveGameService& saves) { saves.Unregister({}, {this, &SalesService::OnPlayerLoaded}); });
}

void SalesService::Resume() {
  for (const SpecialEventEngagement& engagement : Engagements()) {
    if (engagement.eventType != SpecialEventTypes::Sale) continue;
    const SaleEvent* sale = FindSaleById(engagement.eventId);
    if (sale && IsEligible(*sale)) return RunUntil(*sale, EndOf(*sale, engagement));
  }
}

// A save taken up later in the run, the cloud's, brings its own log and timers. The sale on show keeps the
// end that the player has been told, and its countdown is set to it again.
void SalesService::OnPlayerLoaded(const Orvia::SaveGameData& /*data*/) {
  if (!_activeSale) return Resume();
  if (!FindEndOf(*_activeSale)) {
    Engagements().push_back({_activeSale->saleId, SpecialEventTypes::Sale,
                             _activeEnd.AddSeconds(-_activeSale->durationSeconds),
                             Game::Player().BattleIndex()});
  }
  RunUntil(*_activeSale, *FindEndOf(*_activeSale));
}

void SalesService::OnUpdate() {
  if (_activeSale && !IsEligible(*_activeSale)) EndSale(*_activeSale, false);
  _isRunningSale = _activeSale.has_value();
}

void SalesService::Tick() {
  if (_activeSale) return;
  for (const SaleEvent& sale : FindAvailableSales()) {
    if (!sale.userInstigated && TryTriggerSale(sale)) return logger.Info("Triggered sale " + sale.saleId);
  }
}

// ---- Starting and ending

// One sale at a time: a second would take the place of the first with an end of its own, and the first
// would be back at the next start, so the player would be told of two ends to what looks like one sale.
bool SalesService::TryTriggerSale(const SaleEvent& sale) {
  if (_activeSale || !IsEligible(sale)) return false;
  StartSale(sale, false);
  return true;
}

bool SalesService::TryTriggerSale(std::string_view saleId) {
  const SaleEvent* sale = FindSaleById(saleId);
  return sale && sale->userInstigated && TryTriggerSale(*sale);
}

void SalesService::ForceStartSaleById(std::string_view saleId) {
  if (const SaleEvent* sale = FindSaleById(saleId)) StartSale(*sale, true);
}

void SalesService::StartSale(SaleEvent sale, bool restart) {
  std::optional<EpochTimestamp> end = FindEndOf(sale);
  if (!end || restart) {
    const EpochTimestamp now = Now();
    end = now.AddSeconds(sale.durationSeconds);
    RecordEngagement(sale, now);
  }
  RunUntil(sale, *end);

  for (const auto& reminder : sale.reminders) {
    if (reminder.messages.empty()) continue;
    ScheduleRewardNotification(end->AddMinutes(-reminder.remindMinutesBefore).AsDateTime(),
                               ScriptLocalization::Get(Random::Pick(reminder.messages)));
  }
}

void SalesService::RunUntil(const SaleEvent& sale, EpochTimestamp end) {
  _activeSale = sale;
  _activeEnd = end;
  Game::Player().setTimerZeroTime(timerId, end, sale.durationSeconds);
  CancelEndReminder();
  _saleReminder = Service::Get<Timing::IReminderService>()->ScheduleReminder(
      WallClock::ToUtc(end.AsDateTime()), {this, &SalesService::OnSaleTimeExpired});
}

void SalesService::ScheduleRewardNotification(LocalTime time, std::string message) {
  using Alerts = Notification::NotificationAlertTypes;
  constexpr auto kSoundAndAlert = Alerts(static_cast<int>(Alerts::Sound) | static_cast<int>(Alerts::Alert));
  constexpr std::chrono::seconds kShortestNotice{2};

  if (time < WallClock::Local() + kShortestNotice) return;
  Service::Try<INotificationHandler>([&](INotificationHandler& notifications) {
    notifications.Schedule({.title = ScriptLocalization::Get("NOTIFICATION_SALES_REMINDER_TITLE"),
                            .body = std::move(message),
                            .category = CategoryId,
                            .fireTime = WallClock::ToUtc(time),
                            .badge = 1,
                            .alertType = kSoundAndAlert});
  });
}

void SalesService::CancelEndReminder() {
  if (const auto reminder = std::exchange(_saleReminder, nullptr)) {
    Service::Get<Timing::IReminderService>()->CancelReminder(reminder);
  }
}

void SalesService::OnSaleTimeExpired() {
  if (_activeSale) EndSale(*_activeSale, false);
}

void SalesService::EndSale(SaleEvent sale, bool userPurchased) {
  Game::Player().removeTimer(timerId);
  Service::Try<INotificationHandler>([](INotificationHandler& notifications) {
    notifications.CancelCategory(CategoryId, /*clearDelivered=*/true);
  });
  CancelEndReminder();
  _activeSale.reset();
  _lastSale = sale;
  Hub::Publish(Signals::PlayerSaleEnded{sale.saleId, userPurchased});
}

// The store may answer after the sale has ended: that purchase still belongs to it. It goes to the cloud with
// the gold it paid, so that another install that takes the copy up does not offer the sale again.
void SalesService::OnPurchaseApproved(const Signals::PurchaseApproved& purchase) {
  const std::optional<SaleEvent> sale = _activeSale ? _activeSale : _lastSale;
  if (sale) {
    const std::int64_t now = Now();
    Game::Player().purchases.salesPurchases.push_back({sale->saleId, purchase.Product.definition.id, now});
    if (const auto end = FindEndOf(*sale)) {
      Hub::Publish(
          Signals::PlayerPurchasedProductOnSale{sale->saleId, purchase.Product, end->Seconds() - now});
    }
  }
  Game::Player().savePlayerData(/*uploadToServer=*/sale.has_value());
}

// ---- The advert

void SalesService::ShowAdvert(std::string_view saleId) {
  if (const SaleEvent* sale = FindSaleById(saleId)) ShowAdvert(*sale);
}

void SalesService::ShowAdvert(const SaleEvent& sale) {
  if (_saleAdvertInstance) return;
  diagnostics.Info("ShowAdvert opened");
  if (const Node advert = _saleAdvertTemplate.Instantiate()) {
    _saleAdvertInstance = advert->Get<UISaleAdvertScreen>();
  }
  diagnostics.Info("_saleAdvertInstance instantiated");
  if (!_saleAdvertInstance) {
    return Game::Analytics()->TrackEvent(Analytics::Events::PotentialBug("NO SALE ADVERT"));
  }

  _saleAdvertInstance->Configure(sale, {this, &SalesService::OnAdvertClosed});
  diagnostics.Info("Show sale advert");
  _saleAdvertInstance->Show();
  diagnostics.Info("Show `{}`", UISaleAdvertScreen::ScreenId);
}

void SalesService::OnAdvertClosed() {
  if (const auto advert = std::exchange(_saleAdvertInstance, nullptr)) Destroy(advert->Object());
  if (_activeSale) Game::showIAPPanel({}, true, "Close Advert");
}

}  // namespace Services::Sales
