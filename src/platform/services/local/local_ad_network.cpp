/*
 * Plays a full-screen advert on a sheet, with a countdown in real time. The network creates
 * adverts and supplies the journal and the simulated outages; each advert then runs its own course
 * of Load, Show and closing. Results are posted to the frame instead of being raised inside the
 * call, so a caller can finish its own work first. A load serves one Show.
 */
#include "platform/services/local/local_ad_network.h"

#include <cmath>

#include "platform/scene/frame.h"
#include "platform/time/time.h"
#include "platform/widgets/system/sheet.h"

class LocalAdNetwork::Ad final : public FullScreenAd, public Tracked {
 public:
  Ad(LocalAdNetwork& network, std::string unitId, bool rewarded)
      : _network(network), _unitId(std::move(unitId)), _rewarded(rewarded) {}

  // Takes the sheet down with the advert, whose methods the sheet calls back.
  ~Ad() override { Sheets::Close(_sheet); }

  void Load() override {
    Record("Load");
    Frame::Post({this, &Ad::CompleteLoad});
  }

  bool IsLoaded() const override { return _loaded; }

  void Show() override {
    Record("Show");
    // The load is used up even if the show then fails, so a second Show without a new Load ends in
    // FailedToShow.
    const bool showable = std::exchange(_loaded, false) && _network.Condition() == ServiceCondition::Working;
    Frame::Post({this, [this, showable] { showable ? Open() : FailedToShow("The advert cannot be shown"); }});
  }

 private:
  void Record(const char* call) { _network.Record(call, {{"unit", _unitId}, {"rewarded", _rewarded}}); }

  void CompleteLoad() {
    if (_unitId.empty()) return FailedToLoad("The ad unit id is empty");
    if (const auto outage = _network.Outage()) return FailedToLoad(*outage);
    _loaded = true;
    Loaded();
  }

  void Open() {
    // Must be set before the sheet is built, because Message works out the seconds left from it.
    _endTime = Time::Real() + kAdSeconds;
    _sheet = Sheets::Show({
        .caption = "Advertisement",
        .picture = "acorn_tea_poster",
        .title = "Bramble & Burr's Acorn Tea",
        .message = Message(),
        .buttons = {"Close", "Learn more"},
        .backButton = kClose,
        .fullScreen = true,
        .onChosen = Delegate<void(int)>(this, &Ad::Leave),
    });
    Frame::Post({this, &Ad::CountDown});
    Opening();
  }

  // Rounds up, so 4.2 seconds left reads 5 and 0.1 reads 1. It reaches 0 only when the time is
  // really over, which keeps the text and the reward in step.
  int SecondsLeft() const { return static_cast<int>(std::ceil(_endTime - Time::Real())); }

  std::string Message() const {
    constexpr const char* kSlogan = "Brewed by woodland badgers.";
    const int left = SecondsLeft();
    if (left > 0) return fmt::format("{}\n\n{} in {}", kSlogan, _rewarded ? "Your reward" : "Ends", left);
    return fmt::format("{}\n\n{}", kSlogan,
                       _rewarded ? "You have earned your reward." : "Thank you for watching.");
  }

  void CountDown() {
    if (!Sheets::IsOpen(_sheet)) return;
    Sheets::SetMessage(_sheet, Message());
    // Runs again each frame until the time is up. The last run has already put up the closing
    // text.
    if (SecondsLeft() > 0) Frame::Post({this, &Ad::CountDown});
  }

  // Each notice is posted apart, because any of them may be answered by dropping this advert.
  void Leave(int button) {
    if (button == kLearnMore) Frame::Post({this, [this] { LeavingApplication(); }});
    // The time is judged at the press, not when the notice arrives. RewardEarned is posted before
    // Closed; closing with 1 second showing posts Closed alone.
    if (_rewarded && SecondsLeft() <= 0) Frame::Post({this, [this] { RewardEarned(); }});
    Frame::Post({this, [this] { Closed(); }});
  }

  LocalAdNetwork& _network;
  std::string _unitId;
  bool _rewarded;
  bool _loaded = false;
  double _endTime = 0;
  Sheets::Id _sheet = Sheets::Id::None;
};

AdNetwork& AdNetwork::Default() { return LocalAdNetwork::Instance(); }

void LocalAdNetwork::Initialise(Action initialised) {
  Record("Initialise");
  Later([initialised] { initialised(); });
}

std::shared_ptr<FullScreenAd> LocalAdNetwork::CreateRewarded(std::string unitId) {
  return std::make_shared<Ad>(*this, std::move(unitId), true);
}

std::shared_ptr<FullScreenAd> LocalAdNetwork::CreateInterstitial(std::string unitId) {
  return std::make_shared<Ad>(*this, std::move(unitId), false);
}
