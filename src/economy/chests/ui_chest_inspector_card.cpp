// One card of a chest: dressing it, its flight, and the details that follow it.

#include <array>

#include "audio/music_controller.h"
#include "core/extensions/text.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "economy/chests/chest_generator.h"
#include "economy/chests/ui_chest_inspector.h"
#include "fx/sprites/animated_fx.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton.h"
#include "platform/time/time.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/cards/ui_playable_character_card_charge.h"
#include "team/card.h"
#include "ui/animation/curved_text.h"
#include "ui/sprites/sprite_atlas_loader.h"

namespace Vantu {

namespace {

// Full length of the fade: Animate adds Time::Delta() / 0.35 to the alpha, so a frame of 0.035 s
// adds a tenth.
constexpr float kBackgroundSeconds = 0.35f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kDetailsSeconds = 0.3f;
constexpr float kGoldPauseSeconds = 0.7f;
constexpr float kFillSeconds = 0.7f;
// The f matters: 7 / 6 in whole numbers would be 1, and idle would be queued too early.
constexpr float kPopupSeconds = 7 / 6.f;
// Where the flight's phase starts: the card waits for the lid to open.
constexpr float kWaitingForLid = -0.35f;
constexpr float kLandedScale = 0.5f;

// Holds views, not copies, so what a row points at must outlive the table. The suffix follows the
// amount: 250 gold reads "+250 <sprite name=coin>".
struct CurrencyLook {
  std::string_view key, picture, term, suffix;
};

constexpr std::array kCurrencyLooks{
    CurrencyLook{Currency::kGold, "card_simple_goldpouch", "GOLD", " <sprite name=coin>"},
    CurrencyLook{Currency::kRedeals, "card_simple_redeals_card", "REDEALS", ""},
    CurrencyLook{Currency::kEnergy, "card_simple_512_energy", "ENERGY", ""}};

Sprite FindSprite(std::string_view name) { return UISpriteAtlasLoader::instance->GetSprite(name); }

std::string TypeLine(std::string_view rarity) {
  // A rarity outside these three gets no star; "epic" gets two.
  const int stars = rarity == "rare" ? 1 : rarity == "epic" ? 2 : rarity == "legendary" ? 3 : 0;
  std::string line = Extensions::ToUpper(ScriptLocalization::Get("UI_CARD_" + Extensions::ToUpper(rarity)));
  for (int star = 0; star < stars; ++star) line += " <sprite name=star>";
  return line;
}

// The casts keep the fraction that whole-number division would drop. Were the maximum 4, 1 shard
// would give 0.25, and 5 would be held at 1.
float ShareOfCharge(int shards) {
  return Math::Clamp01(static_cast<float>(shards) / static_cast<float>(CardStats::powerShardsMax()));
}

// Switches the object on first, since the effects passed here may still be inactive.
void Replay(Ref<AnimatedFX> effect) {
  effect->Object()->SetActive(true);
  effect->replayAnimation();
}

}  // namespace

// The order counts: the dressing steps read currentCard and look for parts inside the new _card,
// and LaunchCard comes last so that what dressing added to the card is made untouchable too.
void UIChestInspector::showCard(std::string key) {
  currentCard = std::move(key);
  // exchange returns the old value, so the intro is cleared for the first card only. The same flag
  // lets Animate start working.
  if (!std::exchange(fadeBackgroundIn, true)) ClearIntro();
  chargedPicture->Object()->SetActive(false);
  HideDetails();

  PutNewCardFaceDown();
  const bool currency = IsCurrency(currentCard);
  resourceText->Object()->SetActive(currency);
  powerMeter->Object()->SetActive(!currency);
  if (currency) {
    DressAsCurrency();
  } else {
    DressAsCreature();
  }
  LaunchCard();
}

void UIChestInspector::PutNewCardFaceDown() {
  Destroy(_card);
  // The glow is a sibling of the card, not a child, so it has to be destroyed separately.
  Destroy(_glow);
  // Stays empty for a currency, which is how TurnFaceUp knows that there is no suit to show.
  _suitBackground = {};
  _card = Template::Load("CardTemplate_CreatureChest").Instantiate(Object());
  _card->SetLocalScale(0);
  _card->Find("Front")->SetActive(false);
  _card->Find("Back")->SetActive(true);
  // All suits start hidden; TurnFaceUp switches on the one that DressAsCreature picked.
  for (int suit = 0; suit < Card::suitsCount; ++suit) {
    _card->Find(fmt::format("BG{}", suit))->SetActive(false);
    _card->Find(fmt::format("BG{}FX", suit))->SetActive(false);
  }
}

// Out of the chest as its lid opens, in front of all else and deaf to touch.
void UIChestInspector::LaunchCard() {
  for (const auto& graphic : _card->GetAllInChildren<Graphic>(Inactive::Include)) graphic->touchable = false;
  _card->SetAsLastSibling();
  // Moved after the card, so that the meter is drawn over it.
  powerMeter->Object()->SetAsLastSibling();
  // The current item is still in chestContents, so three entries leave two to come. It must not
  // have been taken out before this.
  _remainingCounter->text = std::to_string(chestContents.size() - 1);
  Game::playAudio(cardFlyFromChest);

  animationMode = Step::Card;
  // Below zero the flight stands still: 0.35 of 0.75 s is a wait of about 0.26 s.
  animationFactor = kWaitingForLid;
  levelThrob = 0;
  _chestFigure->Play("popup");
  _chestFigure->Queue("idle", true, kPopupSeconds);
}

void UIChestInspector::ClearIntro() {
  if (const auto music = Game::getMusicController()) music->FadeOut();
  audioSource->Play();
  for (const Node part : {titleText->Object(), rewardText->Object(), taskBook, quill}) part->SetActive(false);
}

void UIChestInspector::DressAsCurrency() {
  const auto look = std::ranges::find(kCurrencyLooks, currentCard, &CurrencyLook::key);
  // A key without a row leaves before any picture or text is written.
  if (look == kCurrencyLooks.end()) return;

  // Unlike a creature's portrait, its picture is the whole card.
  const Node front = _card->Find("Front");
  front->Stretch();
  front->Get<Image>()->sprite = FindSprite(look->picture);
  _cardTitle->text = ScriptLocalization::Get(look->term);
  _cardType->text = ScriptLocalization::Get("RESOURCE_CARD");
  resourceText->text = fmt::format("+{}{}", chestContents.At(currentCard), look->suffix);
}

void UIChestInspector::DressAsCreature() {
  const Ref<Card> creature = Game::Player().getCardWithName(currentCard);

  const std::string rarity = ScriptHelpers::RarityOf(currentCard);
  const Template glow = Template::Find("GlowFlare_" + rarity);
  // A rarity without a glow of its own gets the common one.
  _glow = (glow ? glow : Template::Load("GlowFlare_common")).Instantiate(Object());
  // Just above the background, and so behind the card.
  _glow->SetSiblingIndex(_background->Object()->SiblingIndex() + 1);
  Template::Load("GlowFlare_glitter").Instantiate(_card);

  _card->Find("Front")->Get<Image>()->sprite =
      FindSprite(fmt::format("card_simple_{}_{}", currentCard, creature->stats.evolutionLevel));
  _cardTitle->text = creature->getTranslatedName();
  _cardType->text = TypeLine(rarity);

  // Only remembered here, since the card is still face down. _suitEffect and _flash belong to this
  // card and are valid no longer than it is.
  _suitBackground = _card->Find(fmt::format("BG{}", creature->cardSuit));
  _suitEffect = _card->Find(fmt::format("BG{}FX", creature->cardSuit))->Get<AnimatedFX>();
  _flash = _card->Find("FlashFX")->Get<AnimatedFX>();
  _chargeOverlay = _card->GetInChildren<UIPlayableCharacterCardCharge>(Inactive::Include);
  _chargeOverlay->Object()->SetActive(false);
  ShowPower(*creature);
}

// As it was before the chest charged it.
void UIChestInspector::ShowPower(const Card& creature) {
  // Taken from the claim, because the player's own card has been charged by now. A creature
  // missing from chargeBefore counts as 0.
  _powerCharge = std::min(_claimed.chargeBefore.ValueOr(currentCard, 0), CardStats::powerShardsMax());
  // A creature that was full already shows it at once. The active chargedPicture then also keeps
  // FillPowerOrb from playing the charging effects.
  if (_powerCharge == CardStats::powerShardsMax()) {
    Replay(chargedPicture);
    _chargeOverlay->IsCharged = true;
    _chargeOverlay->Object()->SetActive(true);
  }
  powerOrb->sprite = FindSprite("icon_power_" + creature.stats.specialIcon);
  powerOrb->fillAmount = ShareOfCharge(_powerCharge);
  powerHint->text = ScriptLocalization::Get(fmt::format("POWER_HINT_{}", _powerCharge));
}

// Runs once a frame and does nothing before the first card. The fade goes on beside whichever step
// is current.
void UIChestInspector::Animate() {
  if (!fadeBackgroundIn) return;
  _background->alpha = Math::Clamp01(_background->alpha + Time::Delta() / kBackgroundSeconds);
  _badge->alpha = showChestBadge ? _background->alpha : 0;

  switch (animationMode) {
    case Step::Card: return FlyCard();
    case Step::Details: return SlideInDetails();
    case Step::GoldIncrease:
      animationFactor += Time::Delta() / kGoldPauseSeconds;
      if (animationFactor >= 1) Begin(Step::Done);
      return;
    case Step::Level: return FillPowerOrb();
    case Step::None:
    case Step::Done: return;
  }
}

// The steps share animationFactor, so each must start from zero. LaunchCard sets its own start
// instead, to get the wait.
void UIChestInspector::Begin(Step step) {
  animationMode = step;
  animationFactor = 0;
}

void UIChestInspector::FlyCard() {
  animationFactor += Time::Delta() / kFlightSeconds;
  // The clamp holds the card at its spawn point while the factor is still negative.
  const float phase = Math::Clamp01(animationFactor);

  const float turn = Interpolate::easeInQuint(-180, 0, phase);
  // At -90 degrees the card is edge-on, so the swap of sides can't be seen. Testing Back makes it
  // happen once per card.
  if (turn > -90 && _card->Find("Back")->IsActive()) TurnFaceUp();
  _card->SetLocalEuler({0, turn, 0});
  _card->SetAnchoredPosition({Interpolate::linear(cardSpawnPos.x, cardLandPos.x, phase),
                              Interpolate::easeOutBack(cardSpawnPos.y, cardLandPos.y, phase)});
  _card->SetLocalScale(kLandedScale * Interpolate::easeOutBack(0.f, 1.f, phase));
  // Tested after the pose is set, so the card has reached its exact landing place before the
  // details begin.
  if (phase < 1) return;

  Begin(Step::Details);
  PlayFoundSound();
}

void UIChestInspector::TurnFaceUp() {
  _card->Find("Front")->SetActive(true);
  _card->Find("Back")->SetActive(false);
  // A currency stops here, before _suitEffect, which may still refer to an earlier card that is
  // gone.
  if (!_suitBackground) return;
  _suitBackground->SetActive(true);
  if (_powerCharge == CardStats::powerShardsMax()) Replay(_suitEffect);
}

void UIChestInspector::PlayFoundSound() const {
  // Gold is given the common sound without asking for its rarity. A rarity that is not in the map
  // plays nothing.
  const std::string rarity = currentCard == Currency::kGold ? "common" : ScriptHelpers::RarityOf(currentCard);
  const OrderedMap<std::string_view, AudioClip> sounds{{"common", cardFoundCommon},
                                                       {"rare", cardFoundRare},
                                                       {"epic", cardFoundEpic},
                                                       {"legendary", cardFoundLegendary}};
  if (const AudioClip* sound = sounds.Find(rarity)) Game::playAudio(*sound);
}

void UIChestInspector::SlideInDetails() {
  animationFactor = Progress::Advanced(animationFactor, kDetailsSeconds);
  // Both the meter and the resource text are faded, though showCard left just one of them active.
  _cardInfoGroup->alpha = powerMeter->alpha = animationFactor;
  resourceText->SetAlpha(animationFactor);
  _cardInfoGroup->Object()->SetAnchoredPosition(Math::Lerp(
      cardInfoGroupStartPos, cardInfoGroupEndPos, Interpolate::easeOutCubic(0.f, 1.f, animationFactor)));
  if (animationFactor < 1) return;

  // Gold pauses for 0.7 s before Done, other currencies are done at once, and a creature goes on
  // to its orb.
  Begin(currentCard == Currency::kGold ? Step::GoldIncrease
        : IsCurrency(currentCard)      ? Step::Done
                                       : Step::Level);
}

// Fills the orb from the old charge to one shard more: were the maximum 4, a charge of 2 would go
// from 0.5 to 0.75. At full charge both ends are clamped to 1 and the orb stays still.
void UIChestInspector::FillPowerOrb() {
  constexpr float kLongestPulseOffset = 5;
  levelThrob = Progress::Advanced(levelThrob, kFillSeconds);
  const float filled = ShareOfCharge(_powerCharge + 1);
  powerOrb->fillAmount = Math::Lerp(ShareOfCharge(_powerCharge), filled, levelThrob);
  // The step remains Level after the fill, so this runs every frame. Replay activates
  // chargedPicture, and that test then stops the effects from starting again.
  if (filled < 1 || levelThrob < 1 || chargedPicture->Object()->IsActive()) return;

  for (const auto& effect : {chargedPicture, _suitEffect, _flash}) Replay(effect);
  _chargeOverlay->Configure(Random::Cosmetic().Range(0.f, kLongestPulseOffset));
  _chargeOverlay->Object()->SetActive(true);
  _chargeOverlay->PlayChargeAnimation();
}

}  // namespace Vantu
