// The card table of a battle. Each turn it deals the hand up to five, offers a row of three to pick from
// until the hand holds eight, waits for a meld or a discard, plays the attack out and lets the enemies
// answer.
//
// One routine, card_logic_script, leads all that. Touches, tutorials and special powers talk to it only
// through the flags below. Its sources are in game_board/, one to a topic; the rules proper are in rules/.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/battle_phases.h"
#include "board/rules/card_index.h"
#include "board/rules/melds.h"
#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "core/storage/features.h"
#include "game/config/game_config_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/curve.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

class Camera;
class CanvasGroup;
class Image;
class IRemoteConfigService;
class Label;
class Pin;
class SlidingHUD;
class UIDealCard;
class UIDealCardController;

namespace Orvia::Services {
class ICardService;
}
namespace Services {
class ISaveGameService;
}
namespace Signals {
struct FullscreenModeToggled;
struct PlayerBattleEnd;
struct TeamSelected;
}  // namespace Signals

namespace Vantu {

class AnimatedFX;
class Card;
class DragDropCard;
class InfoArrow;
class ObjectiveEnemy;
class ObjectiveGroup;
class Player;
class IBattleHUD;

class GameBoard final : public Component {
 public:
  using CardIndex = Vantu::CardIndex;
  using PlayingCard = Ref<DragDropCard>;
  using PlayingCards = std::vector<PlayingCard>;

  static constexpr int MaxPlayerCardsCount = 8;
  static constexpr int RummyCardCount = 7;
  static constexpr int RummyDiscardMax = 1;
  static constexpr float CARD_Z_SPACING = 0.1f;
  static constexpr int kAnySuit = -1;

  // ---- The battle scene, handed over as it is built; the gold meter, which outlives it, and the layers
  // are found by name when the board starts. An object is its own rectangle.

  // The running board, set as it wakes. The game reaches it through the hub, as Game::Board().
  static inline Ref<GameBoard> instance;
  static inline Ref<Camera> Camera2D, Camera_3DCards;
  static inline Node GameCanvas, CardCanvas, CardsInHandWrapper, CharacterAvatarWrapper;
  static inline Node CharactersCanvasWrapper, EnemyHUDCanvas, FullscreenWrapper;
  static inline Node GoldMeter, EnemyMeter, LivesMeter;
  static inline Node &GameCanvasRT = GameCanvas, &CardCanvasRT = CardCanvas;
  static inline Node &CardsInHandWrapperRT = CardsInHandWrapper, &FullscreenWrapperRT = FullscreenWrapper;
  static inline Node& CharacterAvatarWrapperRT = CharacterAvatarWrapper;
  static inline Node& CharactersCanvasWrapperRT = CharactersCanvasWrapper;
  static inline int OverDrawLayer = 0;
  static inline int Cards3DLayer = 0;

  Vantu::Player& Player() const;
  Ref<ObjectiveGroup> CurrentObjective() const;
  Ref<::Services::ISaveGameService> SaveGameService() const;
  bool ShowGoldMeter() const { return static_cast<bool>(_showGoldMeter); }

  // ---- The turn

  BattlePhasesProperty phase;
  Framework::BoolProperty isDealingCards;
  // The picks are over, and cards of the hand may be selected.
  Framework::BoolProperty playerCardChoice;
  bool playerCanUseSpecials = false;
  bool ENEMY_TURN = false;
  // The player is choosing for as long as both are true.
  bool awaitingAttackButtonPress = true;
  bool awaitingDiscardButtonPress = true;
  bool attackButtonEnabled = false;
  bool dealButtonEnabled = false;
  int _playerTurnCount = 1;
  Ref<ObjectiveGroup> currentObjective;

  bool awaitingPlayerCardChoice() const { return playerCardChoice; }
  void setCurrentObjective(Ref<ObjectiveGroup> objective) { currentObjective = objective; }
  void setDealButtonEnabled(bool enabled) { dealButtonEnabled = enabled; }
  void setAttackButtonEnabled(bool enabled) { attackButtonEnabled = enabled; }
  bool getAttackButtonEnabled() const { return attackButtonEnabled; }
  void killEnemiesWithZeroHealth();

  // The enemies keep both counts.
  int CREATURES_DEFEATED_COUNT = 0;
  int creaturesRemaining = 0;
  void increaseCreaturesRemainingCount() { ++creaturesRemaining; }
  void decreaseCreaturesRemainingCount();
  int getCreaturesRemainingCount() const { return creaturesRemaining; }

  // ---- The cards

  // In the order of the fan. Walk a copy across any wait: the list is sorted and shrunk at any time.
  PlayingCards cardsInHand;
  PlayingCards cardsInPlayerChoice;
  std::vector<int> cardsInPack;
  std::vector<int> jokersInPack;

  int cardsInHandCount() const { return static_cast<int>(cardsInHand.size()); }
  int cardsInPlayerChoiceCount() const { return static_cast<int>(cardsInPlayerChoice.size()); }
  // Empty outside the hand.
  PlayingCard getCardAtIndex(int indexInHand) const;
  PlayingCards SelectedCardsInHand() const;
  int selectedCardsInHandCount() const;
  // The same, as of the board's last update.
  Framework::IntProperty _selectedCardsInHandCount;

  // ---- Dealing, and the luck that bends it

  float playerMinimumLuck = 0.2f;
  float playerDynamicLuck = 0;
  float playerDynamicLuckStart = 0;
  // Deals in a row that offered no meld, and turns in a row that ended with none in the hand.
  int numberOfTurnsWithoutMeld = 0;
  int numberOfTurnsWithoutMeldInHand = 0;

  // Every card that is not on the table, in order.
  void resetCardsInPack(bool clear_players_hand);
  // Best for the hand first. The first of these also gives the hand's cards among them their luckScore.
  std::vector<int> sortArrayOfCardIndexesByLuck(std::span<const int> cards);
  std::vector<int> SortByLuck(std::span<const int> cards) const;
  PlayingCard addRandomCardToHand(bool placeInPlayersHand);
  bool dealCardFromDeck();
  void dealPlayerChoices();
  void dealPlayerChoice(int choiceIndex, float animationDelay);
  // Straight into the hand, face down and not yet laid out. Empty when the pack has no card to give.
  PlayingCard createBestCardForHand();
  PlayingCard createTotallyRandomCardForHand();
  void updatePlayerLuck();
  void increasePlayerLuck();
  void resetPlayerLuck() { playerDynamicLuck = playerDynamicLuckStart; }
  int playerLuckAsPercentage() const;

  // ---- Redeals: once a turn, a fresh choice row from the best of the pack

  bool HasRedeals() const;
  bool IsRedealAllowed() const { return _playerTurnCount - _lastTurnRedealUsed >= _redealTurnsInterval; }
  bool CanRedeal() const { return !TUTORIAL_DISABLE_REDEAL && HasRedeals() && IsRedealAllowed(); }
  void OnRedealButtonPressed();
  bool TryRedeal();
  void UseRedeal();
  void ShowRedealCost();
  void HideRedealCost();
  void OnPlayerCardChoiceToggled();
  void hideRedealButton();
  void showRedealButton();
  void showRedealHintArrow(bool active);

  // ---- Laying out and touching

  void moveCardsToPlayingPosition(bool instantly);
  // Zero for a card that is not in the fan.
  void getCardPlayingPosition(PlayingCard card, Vec3& returned_pos, float& returned_angle) const;
  void moveCardsToFormationPosition();
  void sortCardsInHand(bool updateSiblingOrder);
  bool mustReorganiseCardsInHierarchy = false;
  bool cardsStillAnimating() const;
  void enableCardRaycasts(bool enable);
  void clearPlayerHeldCards();
  // One touch on a card: picks it from the row, or selects or deselects it.
  void beginCardDrag(PlayingCard card, Vec2 position = {});
  PlayingCard draggedCard;

  // ---- Melds and hints

  // The longest meld among the selected cards.
  MeldMask meldedCards = 0;
  int minimumMeldSize = 3;

  std::vector<MeldMask> createValidMelds(bool includeFlopChoices) const;
  static MeldMask SelectLongestMeld(std::span<const MeldMask> melds) { return LongestMeld(melds); }
  void calculateBestMelds(bool calculatingHints);
  void setHintCardsShimmerEnabled(bool enabled);
  void UpdateMeldHistory();

  // ---- Attacking

  bool canPotentiallyAttackEnemy() const;
  // True when the selection is a meld, and the attack begins.
  bool setAttackButtonPressed();
  void displayInvalidMeldHint();
  int getCreatureAttackValue(Ref<Card> creatureCard) const;
  void hideAllFingerPrints();
  void showStrongAttackFingerPrint(int numberOfMeldedCards, bool entirelyMeldHand);
  void playAttackAudio();
  AudioClip getAttackBounceAudio() const { return attackBounceAudio; }
  void SpawnOverkillLoot(int overkillHp, Vec3 position);
  void CreateLoot(int gold, Vec3 position);

  // ---- The multiplier, which grows with every card melded since the player was last hurt

  static constexpr int maxMultiplierNotches = 5;
  static constexpr int maxMultiplierTiers = 4;
  int _bonusMultiplier = 0;
  int meldCardsTotal = 0;

  bool multiplierEnabled() const;
  int getBonusMultiplier() const { return _bonusMultiplier; }
  void RefreshBonusMultiplier();
  void resetMultiplier();

  // ---- Discarding into the hat

  void onDiscardButtonPressed();
  bool setDiscardButtonPressed();
  // Destroys the selected cards.
  void discardUnusedCards();
  void destroyAll();
  // In the anchored coordinates of a card in the hand.
  Vec3 discardHatIconPosition();
  void playHatMagicFX();

  // The special meter is shut: it takes no charge.
  static constexpr int specialMeterMax = 7;
  int specialMeterCharge = 0;
  int getSpecialMeterCharge() const { return specialMeterCharge; }
  bool specialMeterFullyCharged() const { return specialMeterCharge >= specialMeterMax; }
  bool specialMeterCanAcceptCharge() const { return false; }
  void increaseSpecialMeterCharge(int amount);
  void resetSpecialMeterCharge() { specialMeterCharge = 0; }

  // ---- Special powers

  Ref<Card> powerDialogueCard;
  bool powerDialogueVisible = false;

  // Closes the dialog when it is already open for this creature.
  void showPowerDialogue(Ref<Card> theCard);
  void hidePowerDialogue();
  void OnTryUseSpecialPower(Ref<Card> card);
  void SpendGoldToUseSpecialPower(Ref<Card> card);
  // A used special is spent for good only by the first of these; the second gives it back.
  void CommitSpecials();
  void ClearConsumedSpecials();

  // ---- The hand, as enemies and special powers meddle with it. kAnySuit is the suit of no card.

  PlayingCards getUnweakenedCardsInSuit(int suit) const;
  PlayingCards getUnweakenedCardsNotInSuit(int suit) const;
  PlayingCards getUnstrengthenedCardsInSuit(int suit) const;
  PlayingCards getUnstrengthenedCardsNotInSuit(int suit) const;
  PlayingCards getRandomUnweakenedCardsPreferringSuit(int numCards, int suit) const;
  PlayingCards getRandomUnstrengthenedCardsPreferringSuit(int numCards, int suit) const;
  // Neither burning nor frozen; here kAnySuit allows all. Empty when there is none.
  PlayingCard getRandomCardUnmodifiedByAttacks(int mustMatchSuit) const;
  bool hasAnyCardBeenModifiedByAttacks() const;
  // The one that fits the others least. Empty when there is none.
  PlayingCard getWorstCardInHand();
  void removeFromHand(PlayingCard card);
  void throwCardAtEnemy(PlayingCard card, Ref<ObjectiveEnemy> enemy);
  void turnCardToAsh(PlayingCard card);

  // ---- Round the battle

  void HideBattleHud();
  void RevealBattleHUD();
  void ShowLivesMeter(bool visible);
  void showPlayerHealth(bool show);
  void showGameOverScreen();
  void performBossBattleIntro();
  void setEvolutionCameraEnabled(bool enabled);

  // ---- What the tutorials steer by

  bool TUTORIAL_DEAL_CARDS_PAUSED = false;
  bool TUTORIAL_DEAL_PLAYER_CHOICES_PAUSED = false;
  // The whole hand is dealt, with no choice row.
  bool TUTORIAL_START_WITH_NINE_CARDS = false;
  bool TUTORIAL_ENABLED = false;
  bool TUTORIAL_HIDE_TURNS = true;
  bool TUTORIAL_HIDE_CARD_COUNT = false;
  bool TUTORIAL_ENEMIES_PAUSED = false;
  bool TUTORIAL_TOUCH_CARDS_DISABLED = false;
  bool TUTORIAL_DISABLE_SPECIAL_MOVES = false;
  bool TUTORIAL_DISABLE_DISCARDING = false;
  // A shimmering card is raised as well.
  bool TUTORIAL_EXTRA_CARD_HIGHLIGHT = false;
  bool TUTORIAL_CARD_HINT_DISABLED = false;
  int TUTORIAL_MINIMUM_CARDS_FOR_ATTACK = 3;
  bool TUTORIAL_TOUCH_TEAM_DISABLED = false;
  bool TUTORIAL_DISABLE_EARLY_ATTACK_INDICATOR = false;
  bool TUTORIAL_DISABLE_REDEAL = false;
  // What is left of the choice row is thrown away, not kept for the next turn.
  bool TUTORIAL_DISABLE_PERSISTENT_FLOP = false;
  // Asks for the deal to be run again within this turn. A special power uses it too.
  bool TUTORIAL_PLAYER_MUST_GET_NEW_FLOP_CHOICES = false;
  int TUTORIAL_PLAYER_CHOICE_COUNT = 3;
  bool discardArrowsEnabled = true;

  // These replace the next cards dealt, in order.
  std::vector<int> riggedCards;
  // While there are any, no other card answers a touch.
  std::vector<int> riggedCardsSelectable;

  void addRiggedCard(int cardIndex);
  void setRiggedCardAsForced(int cardIndex);
  void clearRiggedCards();
  void setTutorialPlayerChoiceCount(int count);

  // ---- Set by the scene

  FeatureFlag _showGoldMeter;
  FeatureFlag _allowUserToBuySpecialPowers;
  FeatureFlag _singleUseSpecialPowers;
  FeatureFlag _spawnOverkillLootFeature;
  FeatureFlag _alertWhenDiscardingMeldCard;

  Ref<IBattleHUD> _hud;
  Ref<Label> enemyCountText;
  Ref<Label> luckDisplay;  // Optional.
  Ref<Label> bossText, battleText;
  Node turnsPhrase, turnsCounterImage, cardsRemainingValue;
  Ref<AnimatedFX> potionTransitionFX;
  Ref<Camera> evolutionCamera;

  Ref<UIDealCard> _dealCard;
  Ref<UIDealCardController> _dealCardController;
  Ref<AnimatedFX> redealHintFX;
  Node redealHintArrow;

  Node discardButton, discardHatMini, hatMiddleLayerRT;
  Ref<Image> hatImage, hatBackImage;
  Sprite hatBoring, hatBackBoring;
  Ref<Image> topLights, topLightsGlow, topLightsMini, bottomLights, bottomLightsGlow, bottomLightsMini;
  Ref<AnimatedFX> hatMagicFX;
  Ref<Label> discardHintText;
  Ref<InfoArrow> discardArrow;
  Curve _cardWaveCurve = Curve::Linear({{0, 0}, {1, 1}});
  float _cardWaveMaxHeight = 1;

  Node powerDialogueRT;
  Ref<Image> powerDialogueHitBox;

  std::vector<AudioClip> cardFlipAudio, cardFlopAudio, cardAddToHand, attackStings, _overkillStings;
  AudioClip cardSelectAudio, cardDeselectAudio, cardFormationAudio, cardShuffleAudio, attackBounceAudio;
  AudioClip cardSetCreatedAudio, cardSetLargeCreatedAudio;

  Node dealCardButton, cardMeldDisplay, meldHintDisplay;
  Ref<Label> chooseCardsText;
  Ref<CanvasGroup> turnsCounterLargeCanvasGroup;
  Ref<SlidingHUD> _livesMeterSlidingUI;

  // ---- Placed when the board starts

  Vec3 dealButtonOffScreenPos, dealButtonOnScreenPos;

 private:
  using LuckRule = GameConfigData::Luck::Rule;

  static constexpr float kChoiceRowHeight = 400;

  // life_cycle.cpp
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  static void FindOutsideTheScene();
  void PrepareHat();
  void OnToggleFullscreenMode(const Signals::FullscreenModeToggled& message);
  Routine animatePlayerHealth(bool show);
  static void Refuse(std::string_view term);

  // turn_loop.cpp
  Routine card_logic_script();
  Routine OpenBattle();
  Routine MeetGroup(Ref<ObjectiveGroup> group);
  Routine PlayerTurn(Ref<ObjectiveGroup> group);
  Routine Deal();
  Routine FillHand();
  Routine PlayAttack();
  Routine PlayDiscard();
  Routine EndPlayerTurn(Ref<ObjectiveGroup> group);
  Routine EnemiesTurn(Ref<ObjectiveGroup> group);
  Routine TickFireAndFrost();
  Routine MoveOn(Ref<ObjectiveGroup> group);
  void ShowEnemyCount();

  // battle_flow.cpp
  Routine ShowCharacterSelectSpinner();
  void OnTeamSelected(const Signals::TeamSelected& message);
  void CommenceBattle();
  void SaveCreatureSelection();
  void OnPlayerBeginTurn();
  void PlayerDeath();
  void BattleLost();
  Routine PlayerDeathRoutine();
  void OnBattleContinued() { phase = BattlePhases::Battling; }
  void OnBattleEnded(const Signals::PlayerBattleEnd& message);
  Routine bossBattleIntro();

  // dealing.cpp
  void DrawStartingLuck();
  void OnConfigChanged();
  std::vector<int> ShuffledRanking();
  int PickFromPack();
  PlayingCard CreateCard(int index);
  PlayingCard MoveFromPackToHand(bool best);
  Routine playCardFlipAudio(int index, float delay);
  Routine playCardFlopAudio(int index, float delay);

  // redeals.cpp
  void OnPlayerTriedToRedeal() { TryRedeal(); }
  void OnPlayerUsedRedeal();
  void OnPlayerBoughtRedeals();
  void OnShowRedealTopUpDialog();
  void OnHideRedealTopUpDialog();
  void HintAtRedeal();

  // hand_layout.cpp
  void moveCardsToPlayingPositionDelayed() { moveCardsToPlayingPosition(false); }
  PlayingCards CardsInFan() const;
  PlayingCards CardsOnTable() const;
  static std::vector<int> IndicesOf(const PlayingCards& cards);

  // touch.cpp
  void OnUpdate() override;
  void updateBoard();
  void ReadTouch();
  void PickFromChoiceRow(PlayingCard card);
  void CloseChoiceRow();
  void ToggleSelection(PlayingCard card, bool forced);
  void FadeTurnsCounter();

  // melding.cpp
  std::vector<MeldMask> MeldsAmong(const PlayingCards& cards) const;
  void FlagHintCards(MeldMask best);
  void TakeMeld(MeldMask best);
  void ShowSelectionControls(bool multiplierChanged);
  void RunHintTimer();

  // attack.cpp
  Routine convertMeldedCardsToAttackCards(Ref<Card> characterCard);
  Routine performMultiplier();
  Routine stickCardsToEnemies();
  void resetAttackStatus();

  // discarding.cpp
  void OnCardsInHandCountChanged();
  bool WarnOfBrokenMeld(PlayingCard card);
  Routine chargeMagicMeterWithCard();
  Routine CardWave(PlayingCard card, float duration, float initialDelay);
  void ShowDiscardHint(bool shown);
  void updateLightGlowStatus();
  void PulseHatLights();

  // special_powers.cpp
  void UseSpecialPowerInternal(Ref<Card> card);
  void OnPlayerUsedSpecial();
  void OnShowIapDialog();
  void OnHideIapDialog();
  void WobblePowerDialogue();
  Routine HighlightChargedCardsRoutine();

  Ref<IRemoteConfigService> _remoteConfigService;
  Ref<Orvia::Services::ICardService> _cardService;
  INJECTED_SERVICES(_remoteConfigService, _cardService)

  // Each keeps the gold meter in view while it is locked.
  std::shared_ptr<Pin> _redealPin, _iapPin, _hudPin;
  Ref<SlidingHUD> _enemyMeterSlidingUI;  // The enemy meter's, once the board has started.
  bool showTurnsCounter = false;
  float turnsCounterAlpha = 0;
  float powerDialogueAnim = 0;
  Node helperRT;

  // From remote configuration, in place of the balance's.
  std::optional<LuckRule> _cachedDiscardConfig, _cachedRedealConfig;
  int _cardsDealtThisTurn = 0;
  int _lastTurnDiscarded = -1;
  // A new choice row is on its way down.
  bool playerCardChoiceFromFlop = false;

  int _redealTurnsInterval = 1;
  int _lastTurnRedealUsed = -10;
  int _redealsUsed = 0;
  int _paidRedealsUsed = 0;
  bool _redealingBecausePlayerUsedRedeal = false;

  // Seconds that the player has hesitated, and may before a hint.
  float playerInactivityTime = 0;
  float inactivityShimmerDelay = 7;
  float playerDealingInactivityTime = 0;
  float playerDealingInactivityHintDelay = 8;
  float playerGetMoreRedealsHintDelay = 3;

  PlayingCard _warnedAboutDiscardingMeldCard;
  int cardAddToHandAudioIndex = 0;
  int attackStingIndex = 0;
};

}  // namespace Vantu
