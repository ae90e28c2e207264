// The book's page of numbers, and its shelf of boosts.
#include "content/kit/screens.h"
#include "platform/scene/resources.h"
#include "platform/widgets/widgets.h"
#include "screens/cards/ui_creature_book.h"

using Vantu::UICreatureBook;

namespace {

// Rows are 60 apart, from -96 for row 0 down to -276 for row 3. Only the label with the value is
// returned, for the book to write to; the caption stays as it is.
Ref<Label> AddFigure(Node page, int row, std::string_view icon, std::string_view term) {
  const float y = -96 - 60 * static_cast<float>(row);
  Kit::Caption(page, "Caption", Style::Body.Aligned(Align::Left), {Anchor::Top, {-80, y}, {240, 44}}, term);
  return Kit::Counter(page, "Figure", icon, {Anchor::Top, {134, y}, {130, 44}}).value;
}

void AddBoosts(Node page, Ref<UICreatureBook> book) {
  constexpr std::array kIcons{"coin", "icon_power_cards", "clock"};
  const Node bar = Kit::Group(page, "BoostsBar", {Anchor::Bottom, {0, 200}, {400, 100}});
  // Icons and boosts are paired by index, so kIcons must keep the order of UICreatureBook::kBoosts
  // and be no longer than it.
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    const std::string boost = UICreatureBook::kBoosts[i];
    // The middle one of three sits at 0: the places are -130, 0 and 130. A fourth icon would need
    // a new offset to stay centred.
    const Spot spot{.at = {(static_cast<float>(i) - 1) * 130, 0}, .size = {96, 96}};
    const auto button = Kit::RoundButton(bar, boost, Tone::Choice, spot, kIcons[i]);
    // Each button passes its own boost's name, so one method serves all three.
    button->OnClick(book, &UICreatureBook::toggleBoost, boost);

    const Spot corner{Anchor::BottomRight, {-8, 14}, {42, 44}};
    Kit::Picture(button->Object(), "BoostBadgeEnabled", "tick", corner);
    const Node badge = Kit::Picture(button->Object(), "BoostBadge", "round_rose", corner)->Object();
    Kit::Text(badge, "BoostCount", Style::Amount.Sized(24), {.at = {0, 2}});
  }
}

// The panel hangs from the root rather than the page, so that its scrim covers the page as well.
// The cross and the buy button call straight into the book, which also gets the labels it fills in
// for the chosen boost.
void AddPurchasePanel(Node root, Ref<UICreatureBook> book) {
  book->boostPurchasePanel = Kit::Group(root, "BoostPurchase");
  Kit::Scrim(book->boostPurchasePanel);
  const auto dialog = Kit::Dialog(book->boostPurchasePanel, {.size = {470, 350}, .closable = true});
  dialog.close->OnClick(book, &UICreatureBook::cancelBoostPurchasePanel);
  book->boostTitleText = dialog.title;
  book->boostDescription =
      Kit::Text(dialog.window, "Description", Style::Body, {Anchor::Top, {0, -104}, {390, 80}});
  book->boostCount =
      Kit::Text(dialog.window, "Count", Style::Heading.Sized(44), {.at = {0, -6}, .size = {200, 56}});
  // It has no term, since its label is where the book writes the price.
  const auto buy = Kit::TextButton(dialog.window, "Buy", Tone::Buy, {Anchor::Bottom, {0, 78}});
  buy.button->OnClick(book, &UICreatureBook::purchaseBoost);
  book->purchaseCostText = buy.label;
}

// The book component is added first because the boosts and the purchase panel bind their clicks to
// it. The page then fills in its fields one by one.
void BuildCreatureBook(Node root) {
  root->Stretch();
  const auto book = root->Add<UICreatureBook>();
  const Node page = Kit::Dialog(root, {.name = "PanelUI", .size = {500, 580}, .title = "BOOK_TITLE"}).window;
  book->wonderMax = AddFigure(page, 0, "star", "BOOK_WONDER");
  book->summonCostTotal = AddFigure(page, 1, "book", "BOOK_SUMMONING");
  book->turnsRemaining = AddFigure(page, 2, "clock", "BOOK_TURNS");
  book->teamHealthTotal = AddFigure(page, 3, "heart", "BOOK_HEALTH");
  AddBoosts(page, book);

  const auto play = Kit::TextButton(page, "Play", Tone::Confirm, {Anchor::Bottom, {0, 82}}, "Play");
  play.button->OnClick(book, &UICreatureBook::playButtonPressed);
  book->playButton = play.object;
  // Added last, so that it lies over the page and its buttons.
  AddPurchasePanel(root, book);
}

const ContentRegistration kCreatureBook([] { Template::Register("CreatureBook", BuildCreatureBook); });

}  // namespace
