/*
 * Takes a request for the wheel through drawing up prizes, an advert, a weighted draw, the turning
 * wheel and the payout in chests. TrySpinWheel starts only from the Resting phase; the spin then
 * passes through Waiting, Spinning, Winning and Rewarding, and returns to Resting, or to Offline
 * when the wheel closes. _prizeList and _winnersSoFar share the segment index, so they are emptied
 * together. The order within a win matters: prizes are paid first and locked last.
 */
#include "economy/prize_wheel/prize_wheel_controller.h"

#include <numeric>

#include "core/extensions/text.h"
#include "core/flow/scheduler.h"
#include "core/logging/channel_logger.h"
#include "economy/chests/chest_generator.h"
#include "economy/chests/ui_chest_inspector.h"
#include "economy/prize_wheel/prize_selector.h"
#include "economy/prize_wheel/prize_wheel_service.h"
#include "economy/prize_wheel/views/prize_wheel_dismiss_dialog.h"
#include "economy/prize_wheel/views/prize_wheel_presenter.h"
#include "economy/prize_wheel/views/prize_wheel_ui_view.h"
#include "game/config/game_config.h"
#include "game/creatures/creature_definition.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "game/screens.h"
#include "messaging/hub.h"
#include "messaging/signals/economy.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "team/card.h"
#include "ui/buttons/ui_close_button.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/fullscreen_panel.h"

namespace PrizeWheel {

namespace {

namespace Game = Vantu::Game;
using Prizes::IPrize;
using Prizes::PowerPrize;
using Prizes::StandardPrize;
using Services::Ads::ShowRewardAdRequest;

const Framework::ChannelLogger logger("PrizeWheel");

std::string CreatureName(const PowerPrize& prize) {
  return Extensions::ToLower(Game::FindCreatureDefinition(prize.creature)->name);
}

// Asked after each spin, because a reward can make other segments pointless, such as energy once
// lives are full.
bool IsOfNoUse(const IPrize& prize) {
  const Vantu::Player& player = Game::Player();
  if (const auto* power = dynamic_cast<const PowerPrize*>(&prize))
    return player.IsCardCharged(CreatureName(*power));
  return prize.Category() == RewardCategories::Energy && player.getLives() >= player.MaxLives();
}

}  // namespace

void PrizeWheelController::OnWake() { Framework::InjectServices(this); }

void PrizeWheelController::OnEnable() {
  using Vantu::UI::FullscreenPanel;
  Hub::Subscribe(this, &PrizeWheelController::OnRequested);
  Listen(_presenter->View()->SpinButton(), &PrizeWheelPlayButtonUIView::Pressed, [this] { TrySpinWheel(); });
  // The close button and a dismissed modal both end in OnDismissed, and so obey the same phase
  // rule.
  Listen(_presenter->CloseButton(), &UICloseButton::Pressed, [this] { OnDismissed(); });
  Listen(_presenter->Modal(), &ModalDialog::Dismissed, [this] { OnDismissed(); });
  Listen(_presenter->Panel(), &FullscreenPanel::Entered, [this] { Opening(); });
  Listen(_presenter->Panel(), &FullscreenPanel::Exiting, [this] { Closing(); });
  Follow(_presenter->isVisible, [this](bool visible) { isVisible = visible; });
}

void PrizeWheelController::OnDisable() {
  Hub::UnsubscribeAll(this);
  // This override hides the base one, which therefore has to be called by hand.
  ListeningComponent::OnDisable();
}

void PrizeWheelController::OnUpdate() {
  // Set on each update because _phase is a plain field that tells nobody when it changes.
  _presenter->View()->SetCanSpin(isVisible && _phase == Phases::Resting && _service->IsReadyToSpin());
}

AdUnitHandle PrizeWheelController::AdUnit() const { return _service->AdUnit(); }

int PrizeWheelController::RemainingSpins() const { return _service->RemainingSpins(); }

int PrizeWheelController::UsedSpins() const { return _service->UsedSpins(); }

// ---- Coming and going

void PrizeWheelController::OnRequested(const Signals::RequestPrizeWheel& request) { Open(request.context); }

void PrizeWheelController::Open(std::string context) {
  // A second request is dropped while the wheel is open, since going on would purge the prizes in
  // use.
  if (_presenter->IsOpen() || !_service->IsPrizeAvailable()) return;
  // Loading starts here because even the first spin has to wait for a watched advert.
  _adsService->RewardedAds()->Load(AdUnit());

  // Past winners must go before new prizes come: DrawWeights would otherwise zero their segments
  // on the new wheel, or throw if it has fewer.
  PurgePrizes();
  SetWheelDefinition(_service->FetchBestWheel());
  RegeneratePrizes(_cachedWheelDefinition);

  _cachedContext = std::move(context);
  Show();
  Hub::Publish(Signals::PrizeWheelPresented{_cachedContext});
}

void PrizeWheelController::Show() {
  _presenter->Show();
  _presenter->ResetWheel();
  _phase = Phases::Resting;
}

// OnStart calls this too, so PrizeWheelClosed is also published at start-up and not only after an
// opening.
void PrizeWheelController::Hide() {
  _presenter->Hide();
  _presenter->StopSpinning();
  _phase = Phases::Offline;
  Hub::Publish(Signals::PrizeWheelClosed{});
}

void PrizeWheelController::OnDismissed() {
  constexpr float kRespinDelay = 0.5f;
  // In the other phases a spin is being paid for, turned or handed out, or the wheel is offline
  // already, so dismissal is ignored.
  if (_phase != Phases::Resting) return;
  // Only a player who has spun and can spin again is asked to stay. One spin used and two left
  // brings the dialog; none used, or none left, closes at once.
  if (UsedSpins() < 1 || RemainingSpins() < 1) return Hide();

  const auto spinAgain = [this] {
    _confirmDialog->Hide();
    // TrySpinWheel checks the phase and the service again after the delay, so a wheel that was
    // closed meanwhile does not start an advert.
    _scheduler->ScheduleSeconds(kRespinDelay, {this, [this] { TrySpinWheel(); }});
  };
  const auto leave = [this] {
    _confirmDialog->Hide();
    Hide();
  };
  _confirmDialog->Present({this, spinAgain}, {this, leave});
}

// ---- The prizes

void PrizeWheelController::SetWheelDefinition(Data::PrizeWheelDefinition definition) {
  if (definition.id != _cachedWheelDefinition.id) _cachedWheelDefinition = std::move(definition);
}

void PrizeWheelController::PurgePrizes() {
  _prizeList.clear();
  _winnersSoFar.clear();
}

void PrizeWheelController::RegeneratePrizes(const Data::PrizeWheelDefinition& definition) {
  GeneratorOptions options;
  // Only unlocked cards without a charged power put up their creature, and a card with no creature
  // definition is passed over.
  for (const Ref<Vantu::Card>& card : Game::Player().UnlockedCards(IsPowerPrizeCandidate)) {
    if (const auto* creature = Game::FindCreatureDefinition(card->name))
      options.creatures.push_back(creature->code);
  }
  _prizeList = GenerateNewPrizeList(definition, std::move(options));
  _presenter->PopulatePrizes(_prizeList);
}

PrizeList PrizeWheelController::GenerateNewPrizeList(const Data::PrizeWheelDefinition& definition,
                                                     GeneratorOptions options) {
  // The options are this call's own copy and are used up from segment to segment, which keeps
  // creatures from repeating while others remain. Null prizes are kept in the list, so that an
  // index here is also the segment's index in the definition.
  PrizeList prizes;
  for (const auto& reward : definition.composition) prizes.push_back(CreatePrize(options, reward));
  return prizes;
}

PrizeHandle PrizeWheelController::CreatePrize(GeneratorOptions& options,
                                              const Data::PrizeWheelDefinition::Reward& reward) {
  const RewardCategories category = reward.GetCategory();
  if (category == RewardCategories::None) return nullptr;
  if (category == RewardCategories::Star) return std::make_shared<Prizes::StarPrize>(reward.weight);
  if (category != RewardCategories::Powers)
    return std::make_shared<StandardPrize>(category, reward.amount, reward.weight);
  if (options.creatures.empty()) return nullptr;

  // The last candidate stays, to fill any further segments.
  const CreatureCodes creature = Random::Pick(options.creatures);
  // With creatures A and B and three power segments, a first pick of A leaves B for the second,
  // and B again for the third.
  if (options.creatures.size() > 1) std::erase(options.creatures, creature);
  return std::make_shared<PowerPrize>(creature, reward.weight);
}

void PrizeWheelController::LockPrize(int index) {
  _presenter->TogglePrizeLocked(index, true);
  // PrizesToChests passes over weights below 1, so a later star does not pay out a locked prize. A
  // null segment has only its display locked.
  if (const PrizeHandle& prize = _prizeList.at(index)) prize->Weight = 0;
}

// ---- Spinning

bool PrizeWheelController::TrySpinWheel(PrizeCallback onDone) {
  if (_presenter->IsSpinning() || _phase != Phases::Resting || !_service->IsReadyToSpin()) return false;
  // Checked before the advert, so that nobody watches one for a draw without a possible winner.
  if (std::ranges::none_of(DrawWeights(), [](float weight) { return weight > 0; })) return false;

  const auto onAdEnded = [this, onDone](const ShowRewardAdRequest::Response& response) {
    if (response.Succeeded() && response.Result.watched) {
      _service->Claim();
      SpinWheel(onDone);
    } else {
      // An advert that failed or was not watched to its end costs nothing here: no claim is made,
      // and the wheel can be tried again.
      _phase = Phases::Resting;
    }
  };
  // Set before the advert is shown, so another press during it is turned away by the phase check
  // above.
  _phase = Phases::Waiting;
  if (_pendingAdRequest) _pendingAdRequest->Abort();
  _pendingAdRequest = ShowRewardAdRequest::Create(AdUnit(), "Prize Wheel", {this, onAdEnded});
  _adsService->ShowRewardAd(_pendingAdRequest);
  return true;
}

void PrizeWheelController::SpinWheel(PrizeCallback onDone) {
  const std::optional<int> winner = SimulateSpin();
  if (!winner) return;
  // Recorded at the draw, not when the wheel stops; DrawWeights then leaves this segment out of
  // later spins.
  _winnersSoFar.push_back(*winner);

  // The callback holds its own handle to the prize. By the time onDone hears of it, OnPrizeWon has
  // claimed and saved the chests, though their presentation may still be running.
  _presenter->SpinToSegment(*winner, {this, [this, index = *winner, prize = _prizeList[*winner], onDone] {
                                        OnPrizeWon(index, prize);
                                        onDone(prize);
                                      }});
  _phase = Phases::Spinning;
  Spin();
}

std::vector<float> PrizeWheelController::DrawWeights() const {
  std::vector<float> weights;
  for (const Fraction& chance : _service->CalcProbabilities(_prizeList))
    weights.push_back(chance.AsPercentage());
  // Winners are zeroed and the rest is not rescaled: 0.5, 0.3 and 0.2 become 0, 0.3 and 0.2 after
  // the first has won, which leaves the others at three to two.
  for (const int winner : _winnersSoFar) weights.at(winner) = 0;
  return weights;
}

std::optional<int> PrizeWheelController::SimulateSpin() const {
  const auto index = Random::Source().WeightedIndex(DrawWeights());
  return index ? std::optional(static_cast<int>(*index)) : std::nullopt;
}

// ---- Winning

void PrizeWheelController::OnPrizeWon(int winnerIndex, PrizeHandle prize) {
  const bool wonEverything = prize->Category() == RewardCategories::Star;
  // A star pays out the rest of the wheel instead of anything of its own. On a wheel of locked
  // coins, energy and a star, the star is erased here and PrizesToChests drops the coins, so only
  // the energy is given.
  PrizeList granted = wonEverything ? _prizeList : PrizeList{prize};
  if (wonEverything) std::erase(granted, prize);

  _phase = Phases::Winning;
  Won(prize);

  const std::vector<ChestContents> chests = PrizesToChests(granted);
  if (!chests.empty()) {
    // The signal carries everything as one sum, while the claims below stay separate so that each
    // prize gets its own reveal.
    const ChestContents sum = std::accumulate(chests.begin(), chests.end(), ChestContents::empty());
    Hub::Publish(Signals::PlayerSpunPrizeWheel{_cachedWheelDefinition, winnerIndex, sum, _cachedContext});
  }
  std::vector<Vantu::ClaimedChest> claimed;
  for (const ChestContents& chest : chests) {
    // A prize that fills no field of the chest still counts towards the signal, but empty contents
    // are neither claimed nor revealed.
    const Vantu::ContentsMap contents = Vantu::ScriptHelpers::ToDictionary(chest);
    if (!contents.empty()) claimed.push_back(Vantu::ClaimChest(contents));
  }
  // The spin was spent on the signal, and is saved with what it gave.
  if (!chests.empty()) Game::SaveGame()->Save(true, "prize wheel");
  StartRoutine(
      PresentPrizes(std::move(claimed), {this, [=, this] { FinishSpin(winnerIndex, wonEverything); }}));
}

// Fills just the field that belongs to the prize. A category not named here, such as the star,
// gives an empty chest.
auto PrizeWheelController::PrizeToChest(const IPrize& prize) -> ChestContents {
  ChestContents chest;
  if (const auto* power = dynamic_cast<const PowerPrize*>(&prize))
    chest.creatures.insert(CreatureName(*power));
  if (const auto* standard = dynamic_cast<const StandardPrize*>(&prize)) {
    if (prize.Category() == RewardCategories::Coins) chest.gold = standard->amount;
    if (prize.Category() == RewardCategories::Energy) chest.energy = standard->amount;
    if (prize.Category() == RewardCategories::Redeals) chest.redeals = standard->amount;
  }
  return chest;
}

auto PrizeWheelController::PrizesToChests(const PrizeList& prizes) -> std::vector<ChestContents> {
  std::vector<ChestContents> chests;
  for (const PrizeHandle& prize : prizes) {
    // The winner still has its weight at this point because FinishSpin locks it only after the
    // payout. Locking it earlier would make the win worth nothing.
    if (prize && prize->Weight >= 1) chests.push_back(PrizeToChest(*prize));
  }
  return chests;
}

// Shows the claimed chests one after another, each waiting for the last to be closed, and only
// then lets the spin finish.
Routine PrizeWheelController::PresentPrizes(std::vector<Vantu::ClaimedChest> chests, Action onDone) {
  _phase = Phases::Rewarding;
  for (Vantu::ClaimedChest& chest : chests) {
    const auto reveal = Game::getUIChestInspector(true);
    reveal->reveal("", "PrizeWheel", std::move(chest), /*skip_intro=*/true, _showChestBadge);
    // The inspector may be gone before it reports itself closed, so a null reference ends the wait
    // too.
    co_await Until([reveal] { return !reveal || !reveal->IsOpen(); });
  }
  co_await Seconds(1);
  // Must come before onDone: FinishSpin may hide the wheel, and setting Resting afterwards would
  // overwrite Offline.
  _phase = Phases::Resting;
  onDone();
}

void PrizeWheelController::FinishSpin(int winnerIndex, bool wonEverything) {
  LockPrize(winnerIndex);
  for (int index = 0; index < std::ssize(_prizeList); ++index) {
    if (_prizeList[index] && IsOfNoUse(*_prizeList[index])) LockPrize(index);
  }
  // After a star the wheel closes even with spins left, as its prizes have been given out.
  if (RemainingSpins() > 0 && !wonEverything) return;
  PurgePrizes();
  Hide();
}

// ---- For developers

void PrizeWheelController::DebugSimulateSpins(int iterations) const {
  // Draws with the same SimulateSpin as a real spin but records no winners, so the wheel is
  // unchanged and one segment can win many times.
  std::vector<int> wins(_prizeList.size());
  for (int spin = 0; spin < iterations; ++spin) {
    if (const auto winner = SimulateSpin()) ++wins[*winner];
  }

  // These are the service's chances before past winners are taken out, so the two columns agree
  // only while nothing has been won.
  const std::vector<Fraction> expected = _service->CalcProbabilities(_prizeList);
  std::string report = fmt::format("iterations:{}", iterations);
  for (std::size_t index = 0; index < wins.size(); ++index) {
    report += fmt::format("\nindex:{}, actual:{} ({:.2f} %), expected:{:.2f} %", index, wins[index],
                          100 * Fraction(wins[index], iterations).AsPercentage(),
                          100 * expected[index].AsPercentage());
  }
  logger.Info(report);
}

// Searches the game's configuration and swaps the prizes alone, leaving _cachedWheelDefinition as
// it is. An unknown id changes nothing.
void PrizeWheelController::TestPopulate(std::string_view definitionId) {
  for (const Data::PrizeWheelDefinition& definition : Game::Config().Data().prizeWheel.definitions) {
    if (Extensions::EqualsIgnoringCase(definition.id, definitionId)) return RegeneratePrizes(definition);
  }
}

}  // namespace PrizeWheel
