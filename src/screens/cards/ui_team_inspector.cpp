/*
 * Builds and runs the collection screen. show(false) makes a tile for each eligible creature,
 * LayOutColumn sorts and places them suit by suit, and onInfoPressed fills the page for the chosen
 * one. `cards` maps names to tiles and `characterCard` holds the choice. Both outlive hide, so a
 * level-up can return through restoreFromLevelUp, while dismissInspector destroys the tiles. A new
 * sort order or a change of team goes through show(true), which only moves existing tiles and so
 * relies on an earlier show(false).
 */
#include "screens/cards/ui_team_inspector.h"

#include "battle/sequence/quest_system.h"
#include "core/util/progress.h"
#include "fx/sprites/animated_fx.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/screens.h"
#include "map/village/map_hud.h"
#include "platform/math/scalars.h"
#include "platform/time/time.h"
#include "platform/tween/ease.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/cards/ui_card_factory.h"
#include "screens/cards/ui_character_level_up.h"
#include "screens/cards/ui_team_inspector_card.h"
#include "screens/cards/unlockable_character_card_ui_view.h"
#include "screens/map/map_stillness.h"
#include "screens/map/ui_card_tab.h"
#include "team/card.h"
#include "team/team_slots.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/sprites/sprite_atlas_loader.h"

namespace Vantu {
namespace {

constexpr std::string_view kListPath = "TeamInspectorGroup/BattleDeckScrollView/Viewport/Content";
constexpr Vec2 kFirstTile{-195, -24};  // The middle of its top edge.
// The suit multiplies x and the row multiplies y. Four suits stand at x = -195, -65, 65 and 195,
// evenly about the anchor; suit 2 in row 1 lands at (65, -204).
constexpr Vec2 kTileStep{130, -180};
constexpr int kNoBattle = -1;

void SetMapHudVisible(bool visible) {
  if (const auto hud = Game::Player().MapHud()) hud->SetVisible(visible);
}

template <class Key>
int Compare(const Key& a, const Key& b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

// The arrays compare element by element, so the later entries only break ties. Rarity is negated
// to put the highest first: 3 becomes -3, which sorts before -1. Levels are not negated, so the
// lowest level leads.
std::array<int, 3> SortKey(const CardStats& stats, UITeamInspector::SortMethod method) {
  const int rarestFirst = -stats.getRarityAsInt();
  const int affinity = stats.getAffinityAsInt();
  const int suit = static_cast<int>(stats.getSuit());
  if (method == UITeamInspector::byRarity) return {rarestFirst, affinity, suit};
  if (method == UITeamInspector::byType) return {affinity, suit, rarestFirst};
  return {stats.currentLevel, suit, affinity};
}

}  // namespace

void UITeamInspector::OnWake() {
  instance = this;
  contentRect = Object()->Find(kListPath);
  setAlpha(0);
  _modalDialog->SetOpen(false);
  updateSortMethod();
}

void UITeamInspector::OnUpdate() {
  constexpr float kPopSeconds = 0.3f;
  // The factor starts at 1, so nothing moves until showCardInfo sets it to 0.
  if (!cardBackSelected || cardSelectFactor >= 1) return;
  cardSelectFactor = Progress::Advanced(cardSelectFactor, kPopSeconds);
  // OutBack runs past 1 before it settles, and the unclamped lerp lets the scale overshoot with
  // it.
  cardBackSelected->SetLocalScale(Math::LerpUnclamped(0.9f, 1.f, Eased(Ease::OutBack, cardSelectFactor)));
}

bool UITeamInspector::IsOpen() const { return _modalDialog->IsOpen; }

void UITeamInspector::setAlpha(float a) { _canvasPanel->Opacity() = a; }

void UITeamInspector::show(bool justUpdate) {
  HoldMapStill();
  unhide();
  SetMapHudVisible(false);
  allCharacters = Game::Config().getAllStrings("cards.cardlist");
  // The tiles must exist before the columns are laid out, since LayOutColumn skips any name that
  // is not in `cards`.
  if (!justUpdate) MakeTiles();

  int rows = 0;
  for (int suit = 0; suit < Card::suitsCount; ++suit) rows = std::max(rows, LayOutColumn(suit));
  // The same tiles stay in the same columns, so the content keeps its height.
  if (justUpdate) return;

  constexpr float kSideMargin = 16;
  // The tallest column sets the height. With 5 rows this is -24 - 180 * 5 = -924, where a sixth
  // row would begin.
  const float lowest = kFirstTile.y + kTileStep.y * static_cast<float>(rows);
  contentRect->SetOffsets({kSideMargin, lowest}, {-kSideMargin, 0});
}

void UITeamInspector::MakeTiles() {
  destroyAllContentChildren();
  // An empty choice makes the next layout choose a creature afresh.
  characterCard = {};
  const Player& player = Game::Player();
  for (const std::string& name : allCharacters) {
    const Ref<Card> creature = player.getCardWithName(name);
    // A listed name for which the player has no card gets no tile, and the layout passes over it.
    if (!creature) continue;
    creature->stats.consumed = false;
    // One that was beaten as a boss and never joined has no place in the list.
    if (player.hasUnlockedCard(name) || player.getCreatureBossBattleScore(name) <= 0)
      MakeTile(name, creature);
  }
}

void UITeamInspector::MakeTile(const std::string& name, Ref<Card> creature) {
  const bool locked = !Game::Player().hasUnlockedCard(name);
  const auto tile = cards[name] = _cardFactory->Create(creature, locked);
  tile->Object()->SetParent(contentRect);
  tile->Object()->SetLayerWithChildren(contentRect->Layer());
  // Only an owned tile chooses its creature when pressed. A locked one shakes its padlock instead,
  // and LayOutColumn makes its first choice among the owned, so neither way leads to a locked
  // creature.
  if (!locked) {
    tile->cardButton->clicked += {this, [this, tile, creature] { toggleCardInfo(tile, creature); }};
    return;
  }

  constexpr float kSilhouetteOpacity = 0.25f;
  tile->cardBack->color = Color::White().WithAlpha(kSilhouetteOpacity);
  tile->cardButton->clicked += {tile->LockUI, &UnlockableCharacterCardUIView::ShakeLock};
  const int battle = Game::QuestSystem().GetCreatureUnlockBattleIndex(name);
  tile->LockUI->Configure(battle != kNoBattle, battle);
}

// Owned creatures come first and locked ones follow in the same run of rows: with 3 owned and 2
// locked, the locked take rows 3 and 4 and the result is 5.
int UITeamInspector::LayOutColumn(int suit) {
  std::vector<std::string> owned, locked;
  for (const std::string& name : allCharacters) {
    const auto tile = cards.find(name);
    if (tile == cards.end() || tile->second->card->cardSuit != suit) continue;
    (Game::Player().hasUnlockedCard(name) ? owned : locked).push_back(name);
  }
  // A stable sort leaves creatures with equal keys in the order of the card list.
  std::ranges::stable_sort(owned, [this](const auto& a, const auto& b) { return sortCardMethod(a, b) < 0; });
  std::ranges::stable_sort(locked, [](const auto& a, const auto& b) { return SortByUnlockOrder(a, b) < 0; });

  int row = 0;
  for (const std::string& name : owned) {
    const auto tile = PlaceTile(name, suit, row++);
    // Runs only while nothing is chosen. show goes through the suits from 0, so the choice falls
    // on the first owned creature of the lowest suit that has one.
    if (!characterCard) toggleCardInfo(tile, Game::Player().getUnlockedCardWithName(name));
  }
  for (const std::string& name : locked) PlaceTile(name, suit, row++);
  return row;
}

// The name must have a tile, or at() throws. The attack figure is written again on each layout, so
// a tile shows its new value when show(true) follows a level-up.
Ref<UITeamInspectorCard> UITeamInspector::PlaceTile(const std::string& name, int suit, int row) {
  const auto tile = cards.at(name);
  tile->Object()->SetAnchors(Anchor::Top);
  tile->Object()->SetPivot(Anchor::Top);
  tile->Object()->SetAnchoredPosition(kFirstTile + kTileStep * Vec2(suit, row));
  tile->attackText->text = std::to_string(tile->card->stats.getAttackValue());
  return tile;
}

// Both names must be of creatures the player has a card for, as the result is dereferenced at
// once. Names that have a tile meet this, since MakeTiles checks it.
int UITeamInspector::sortCardMethod(const std::string& c1, const std::string& c2) const {
  const auto key = [this](const std::string& name) {
    return SortKey(Game::Player().getCardWithName(name)->stats, sortMethod);
  };
  return Compare(key(c1), key(c2));
}

int UITeamInspector::SortByUnlockOrder(const std::string& x, const std::string& y) {
  const auto key = [](const std::string& name) {
    const int battle = Game::QuestSystem().GetCreatureUnlockBattleIndex(name);
    // As -1 it would sort before every battle. The largest int puts it last: 12, -1 and 4 come out
    // as 4, 12 and then the one without a battle.
    return battle == kNoBattle ? std::numeric_limits<int>::max() : battle;
  };
  return Compare(key(x), key(y));
}

// Always chooses, and never clears the choice: a second press on the same tile just replays the
// pop.
void UITeamInspector::toggleCardInfo(Ref<UITeamInspectorCard> card, Ref<Card> creature) {
  onInfoPressed(*creature);
  showCardInfo(card->Object(), creature);
}

void UITeamInspector::showCardInfo(Node card, Ref<Card> creature) {
  // One frame serves all the tiles. It is loaded at the first choice and then moved from tile to
  // tile.
  if (!cardInspector) cardInspector = Template::Load("CardInspector").Instantiate(card);
  cardInspector->SetParent(card);
  characterCard = creature;
  cardSelectFactor = 0;
}

// Fills the page without touching `characterCard`, so restoreFromLevelUp can use it to refresh the
// creature already chosen.
void UITeamInspector::onInfoPressed(const Card& card) {
  const ISpriteAtlasLoader& sprites = *UISpriteAtlasLoader::instance;
  const std::string suit = card.stats.getAlignmentAsString();
  ShowFigure(card);
  creaturePageName->text = card.getTranslatedName();

  creaturePageAttack->text = std::to_string(card.stats.getAttackValue());
  creaturePageAttack->style.fontMaterial = attackTextMaterials.at(static_cast<std::size_t>(card.cardSuit));
  // The alignment string ends both this sprite's name and the key of the description below, so
  // each alignment needs an entry under both.
  creatureAttackImage->sprite = sprites.GetSprite("ui_attack_icon_" + suit);
  creatureAttackDescription->text = ScriptLocalization::Get("ATTACK_DESC_" + suit);

  SpecialPowerIcon->fillAmount = 1;
  SpecialPowerIcon->sprite = sprites.GetSprite("icon_power_" + card.stats.specialIcon);
  AnimChargeMeterUI->Object()->SetActive(card.stats.hasPowerCharged());
  creaturePageSpecial->text = card.getTranslatedSpecialName();
  creaturePageSpecialDescription->text = card.getTranslatedSpecialDescription();
}

void UITeamInspector::ShowFigure(const Card& card) {
  Destroy(characterObject);
  characterObject = Template::Load(card.getCardTemplateName()).Instantiate(characterPivotRT);
  // Without a figure the rest of the page is still filled in.
  if (!characterObject) return;
  characterObject->SetLocalPosition({});
  characterObject->SetLocalScale(2);
}

void UITeamInspector::changeSortMethod() {
  // Steps through the enum and wraps at its last value: rarity, type, level, then rarity again. A
  // method added after byLevel would not be reached until this test names it.
  sortMethod = sortMethod == byLevel ? byRarity : static_cast<SortMethod>(sortMethod + 1);
  updateSortMethod();
  show(true);
}

void UITeamInspector::updateSortMethod() {
  // Indexed by SortMethod, so the terms must keep the order of the enum.
  constexpr std::array kTerms{"SORT_METHOD_RARITY", "SORT_METHOD_TYPE", "SORT_METHOD_LEVEL"};
  sortMethodText->text = ScriptLocalization::Get(kTerms.at(sortMethod));
}

void UITeamInspector::onUsePressed() {
  if (!characterCard) return;
  Game::Player().teamSlots->SetCharacter(characterCard->Suit(), characterCard->name);
  show(true);
}

void UITeamInspector::onUpgradePressed() {
  if (!characterCard) return;
  const std::optional<LevelBefore> before = BuyLevelUp(*characterCard);
  // No level was bought, so the inspector stays open as it was.
  if (!before) return;
  hide();
  Game::getUICharacterLevelUp()->show(characterCard, *before);
}

// Unlike dismissInspector, it does not call LetMapMove, so the map is not released while the
// level-up screen is up.
void UITeamInspector::hide() {
  setAlpha(0);
  _modalDialog->SetOpen(false);
  SetMapHudVisible(true);
}

void UITeamInspector::unhide() {
  _modalDialog->SetOpen(true);
  setAlpha(1);
}

void UITeamInspector::restoreFromLevelUp() {
  show(true);
  // show(true) does not rewrite the page while a creature is chosen, so the new figures have to be
  // put there separately.
  if (characterCard) onInfoPressed(*characterCard);
}

// Goes through the tab so that its `selected` flag changes along with the panel. Calling
// dismissInspector directly would leave the tab selected, and its next press would then count as a
// closing one.
void UITeamInspector::closeWithXButton() { teamCardTabHack->onPress(); }

// Leaves the map's HUD alone; UICardTab::showBattle turns it on again.
void UITeamInspector::dismissInspector() {
  LetMapMove();
  setAlpha(0);
  _modalDialog->SetOpen(false);
  destroyAllContentChildren();
  Destroy(characterObject);
}

void UITeamInspector::destroyAllContentChildren() {
  for (const Node tile : contentRect->Children()) Destroy(tile);
  cards.clear();
  // The frame hangs under one of the destroyed tiles, so the reference is dropped and the next
  // choice loads a new one.
  cardInspector = {};
}

}  // namespace Vantu
