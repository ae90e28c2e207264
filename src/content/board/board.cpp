/*
 * Puts the game board into a battle scene and fills in what it works with: cameras and canvases,
 * feature switches, sounds, read-outs, meters and the boss's introduction. BuildBoard creates the
 * board first and stores it in the stage, because the builders that follow reach it through
 * stage.board. The cameras, the canvases and the objects of the two meters are static in
 * GameBoard, so they belong to the class and not to one board.
 */
#include "content/board/board.h"

#include <fmt/format.h>

#include "board/game_board.h"
#include "content/effects/flipbooks.h"
#include "content/kit/kit.h"
#include "content/scenes/battle_stage.h"
#include "game/layout.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/resources.h"
#include "platform/widgets/canvas_group.h"
#include "screens/battle/player_readouts.h"
#include "ui/panels/sliding_hud.h"

namespace {

using Vantu::GameBoard;

// Each name is used twice, to register a feature and to load its flag. The shared constants keep
// the two from drifting apart.
constexpr const char* kGoldMeterInBattle = "Show Gold Meter In Battle";
constexpr const char* kBuySpecials = "Buy Special Powers";
constexpr const char* kSingleUseSpecials = "Single Use Special Powers";
constexpr const char* kOverkillLoot = "Overkill Loot";
constexpr const char* kDiscardWarning = "Alert When Discarding Meld Card";

const ContentRegistration kBoardFeatures([] {
  FeatureAsset::Register(kGoldMeterInBattle, true);
  FeatureAsset::Register(kBuySpecials, true);
  FeatureAsset::Register(kSingleUseSpecials, false);
  FeatureAsset::Register(kOverkillLoot, true);
  FeatureAsset::Register(kDiscardWarning, true);
});

void SetFeatures(GameBoard& board) {
  board._showGoldMeter = FeatureFlag::Load(kGoldMeterInBattle);
  board._allowUserToBuySpecialPowers = FeatureFlag::Load(kBuySpecials);
  board._singleUseSpecialPowers = FeatureFlag::Load(kSingleUseSpecials);
  board._spawnOverkillLootFeature = FeatureFlag::Load(kOverkillLoot);
  board._alertWhenDiscardingMeldCard = FeatureFlag::Load(kDiscardWarning);
}

void SetSounds(GameBoard& board) {
  // The number has to match the recordings there are: 8 asks for "card_flip_1" up to
  // "card_flip_8".
  board.cardFlipAudio = LoadSoundVariants("card_flip", 8);
  board.cardFlopAudio = LoadSoundVariants("card_flop", 3);
  board.cardAddToHand = LoadSoundVariants("card_pick", 4);
  board.attackStings = LoadSoundVariants("card_throw", 5);
  board._overkillStings = LoadSoundVariants("card_overkill", 3);
  board.cardSelectAudio = AudioClip::Load("card_select");
  board.cardDeselectAudio = AudioClip::Load("card_deselect");
  board.cardFormationAudio = AudioClip::Load("card_formation");
  board.cardShuffleAudio = AudioClip::Load("card_shuffle");
  board.attackBounceAudio = AudioClip::Load("card_bounce");
  board.cardSetCreatedAudio = AudioClip::Load("meld");
  board.cardSetLargeCreatedAudio = AudioClip::Load("meld_large");
}

// On a screen wider than its picture, the table is stretched to the edges.
void BuildTable(const BattleStage& stage) {
  const Node cloth = Kit::Picture(stage.table, "Cloth", "card_table", {Anchor::Bottom, {0, 90}})->Object();
  // The larger value is taken for each side apart. The width grows to the canvas height times the
  // aspect if that is more, while the 0 leaves the height as it was. With a canvas 1000 high and
  // an aspect of 0.8, a cloth 700 wide would become 800.
  cloth->SetSize(glm::max(cloth->Size(), Vec2{Vantu::Game::defaultCanvasHeight * Screen::Aspect(), 0}));
}

// The board switches these on and off, but the prompt and the cards' own glow have left them nothing to show.
void BuildReadOuts(const BattleStage& stage) {
  GameBoard& board = *stage.board;
  // Bare objects without a picture or a text, so that the board's references point at something
  // when it switches them.
  const Node turns = stage.hand->AddChild("TurnsCounterLarge");
  board.turnsCounterLargeCanvasGroup = turns->Add<CanvasGroup>();
  board.turnsPhrase = turns->AddChild("TurnsPhrase");
  board.turnsCounterImage = turns->AddChild("TurnsCounterImage");
  board.cardsRemainingValue = turns->AddChild("CardsRemainingValue");
  board.cardMeldDisplay = stage.hand->AddChild("CardMeldDisplay");
  board.meldHintDisplay = stage.hand->AddChild("MeldHintDisplay");
}

// What a caller needs of a finished counter: the slider that moves it and the label that takes its
// number.
struct SlidingCounter {
  Ref<SlidingHUD> slider;
  Ref<Label> value;
};

// It drops in from above the screen.
SlidingCounter AddSlidingCounter(Node hud, std::string name, std::string_view icon, const Spot& spot) {
  constexpr float kOutOfSight = 200;
  const auto counter = Kit::Counter(hud, std::move(name), icon, spot);
  const auto slider = counter.object->Add<SlidingHUD>();
  slider->autoHide = false;
  slider->visiblePosition = {spot.at, 0};
  // Measured from the visible place, so the two stay in line if the spot is moved. A counter at
  // -42 under the top edge hides at 158 above it, which is well clear of its height of 42.
  slider->hiddenPosition = slider->visiblePosition + Axis::Up * kOutOfSight;
  return {slider, counter.value};
}

void BuildMeters(const BattleStage& stage) {
  GameBoard& board = *stage.board;
  const auto enemies =
      AddSlidingCounter(stage.hud, "EnemyMeter", "enemy_count_icon", {Anchor::Top, {16, -42}, {96, 42}});
  GameBoard::EnemyMeter = enemies.slider->Object();
  board.enemyCountText = enemies.value;

  // Takes the same place as the enemies' meter, so showing both at once would lay one over the
  // other.
  const auto lives = AddSlidingCounter(stage.hud, "LivesIcon", "energy", {Anchor::Top, {16, -42}, {110, 42}});
  GameBoard::LivesMeter = lives.slider->Object();
  board._livesMeterSlidingUI = lives.slider;
  // The lives get a component of their own on the label, whereas the enemies' label is handed to
  // the board.
  lives.value->Object()->Add<Vantu::PlayerLivesCounter>()->showZero = true;
}

// The board's class keeps the stage's cameras and canvases for all that works on the table.
void HandOverTheStage(const BattleStage& stage) {
  // Static members hold one stage at a time: building another battle replaces them all, and
  // whoever reads them gets the latest.
  GameBoard::Camera2D = stage.camera2D;
  GameBoard::Camera_3DCards = stage.cardCamera;
  GameBoard::GameCanvas = stage.gameCanvas;
  GameBoard::CardCanvas = stage.cardCanvas;
  GameBoard::CardsInHandWrapper = stage.hand;
  GameBoard::CharacterAvatarWrapper = stage.avatars;
  GameBoard::CharactersCanvasWrapper = stage.characters;
  GameBoard::EnemyHUDCanvas = stage.enemyHudCanvas;
  GameBoard::FullscreenWrapper = stage.fullscreen;
}

// The potion hides the wood, and a camera of its own draws the evolving enemies over that.
void BuildBossIntro(const BattleStage& stage) {
  GameBoard& board = *stage.board;
  const Node wash = Kit::Group(stage.enemyHudCanvas, "PotionTransition");
  board.potionTransitionFX = Effects::Flip(wash, "potion_wash", 1.6f, Effects::Ending::Hide);
  wash->Stretch();
  // Everything made in this function starts switched off, the camera and the two words included,
  // and waits for the board to turn it on.
  wash->SetActive(false);

  board.evolutionCamera = stage.root->AddChild("EvolutionCamera")->Add<Camera>();
  // A camera with a higher order draws later. It clears nothing, because a clear would wipe out
  // the picture that the cameras before it have drawn.
  board.evolutionCamera->order = stage.cardCamera->order + 1;
  board.evolutionCamera->clear = CameraClear::Nothing;
  // Only the evolution layer is drawn, so an enemy shows up here just while it is on that layer.
  board.evolutionCamera->cullingMask = Layers::Mask(Layer::Evolution);
  board.evolutionCamera->Object()->SetActive(false);

  // The board sets them only a little apart, so each is held by the edge that faces the other.
  const auto addWord = [&](std::string name, std::string_view term, float pivotHeight) {
    Style style = Style::Banner.Sized(104);
    style.text.fontMaterial.face = Palette::Candlelight;
    const auto word = Kit::Caption(stage.hud, std::move(name), style, {.size = {440, 130}}, term);
    // The pivot is a share of the word's height of 130. At 0.3 the upper word has 39 units below
    // its pivot and 91 above, so it reaches mostly upwards; at 0.7 the lower word does the
    // reverse.
    word->Object()->SetPivot({0.5f, pivotHeight});
    word->Object()->SetActive(false);
    return word;
  };
  board.bossText = addWord("BossText", "BOSS_TITLE_TOP", 0.3f);
  board.battleText = addWord("BattleText", "BOSS_TITLE_BOTTOM", 0.7f);
}

}  // namespace

// Variants are numbered from 1 and returned in that order. A count of 0 gives an empty list.
std::vector<AudioClip> LoadSoundVariants(std::string_view name, int count) {
  std::vector<AudioClip> clips;
  for (int variant = 1; variant <= count; ++variant) {
    clips.push_back(AudioClip::Load(fmt::format("{}_{}", name, variant)));
  }
  return clips;
}

// The stage must come with its root, cameras and canvases in place, since they are read here; the
// boss's camera, for one, takes its order from the card camera.
void BuildBoard(BattleStage& stage) {
  stage.board = stage.root->AddChild("GameBoard")->Add<GameBoard>();
  HandOverTheStage(stage);
  SetFeatures(*stage.board);
  SetSounds(*stage.board);
  BuildTable(stage);
  BuildDeck(stage);
  BuildDiscardHat(stage);
  BuildPowerDialog(stage);
  BuildReadOuts(stage);
  BuildMeters(stage);
  BuildBossIntro(stage);
}
