/*
 * Builds the tutorials' visible pieces from the kit: tips, the sealed letter and the highlight
 * ring. AddTip turns a TipPlan into either a titled window with example cards or portraits, or a
 * narrow strip of words, and derives the text's term from the plan's name. AddLetter stacks the
 * parts of an envelope and drives them all from one clip, whose single function sets the whole
 * pose for a given moment. What has to breathe shares Pulse. The pieces are handed over switched
 * off, for a script to show.
 */
#include "content/tutorials/tips.h"

#include "content/kit/kit.h"
#include "core/extensions/text.h"
#include "core/util/interpolate.h"
#include "game/layout.h"
#include "platform/math/scalars.h"
#include "platform/skeleton/clip_player.h"
#include "platform/widgets/widgets.h"

namespace {

// Breathes for as long as it is active.
void Pulse(Node object, float amount) {
  // The clip names itself as the next, so it loops, and a sine over one full turn starts and ends
  // at scale 1, so the seam doesn't show. It sets the scale outright: with an amount of 0.035 the
  // object swings between 0.965 and 1.035, and a scale given to it elsewhere is lost.
  const auto player = object->Add<ClipPlayer>();
  const auto show = [=](float t) { object->SetLocalScale(1 + amount * std::sin(t * 2 * Math::kPi)); };
  player->Define("Pulse", {.seconds = 1.3f, .show = show, .next = "Pulse"});
  player->firstClip = "Pulse";
}

Node AddPrompt(Node parent, const Spot& spot, std::string_view term) {
  const Node prompt = Kit::Caption(parent, "Prompt", Style::Pale, spot, term)->Object();
  Pulse(prompt, 0.035f);
  return prompt;
}

// From -1 at the left to 1 at the right; 0 for one alone.
float PlaceInRow(std::size_t index, std::size_t count) {
  // Three in a row give -1, 0 and 1, and two give -1 and 1. The guard matters for fewer: with one
  // the division would be by zero, and with none the unsigned count - 1 would wrap round.
  return count < 2 ? 0 : 2 * static_cast<float>(index) / static_cast<float>(count - 1) - 1;
}

void AddExampleCards(Node stand, const std::vector<std::string>& cards) {
  // In the order of Palette::Suits, which is indexed below by a suit's position here.
  const std::array<std::string, 4> suits{"diamonds", "clubs", "hearts", "spades"};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const float across = PlaceInRow(i, cards.size());
    // "diamonds_3" gives "diamonds" and "3". A card without the underscore has no second word, and
    // at(1) throws.
    const std::vector<std::string> suitAndRank = Extensions::Words(cards[i], '_');
    const auto suit = std::ranges::find(suits, suitAndRank.at(0)) - suits.begin();

    // Lays the cards out as a held fan. Of three, the outer two stand 104 to either side, 8 lower
    // than the middle one and tilted 8 degrees away from it; squaring the place makes both ends
    // drop alike.
    const Node card =
        Kit::Picture(stand, "Example", "face_" + cards[i], {.at = {across * 104, -across * across * 8}})
            ->Object();
    card->SetLocalScale(0.8f);
    card->SetLocalEuler({0, 0, -across * 8});
    Kit::Text(card, "Rank", Style::Heading.Sized(56).Coloured(Palette::Suits.at(suit)),
              {Anchor::TopLeft, {32, -30}, {54, 72}}, suitAndRank.at(1));
  }
}

void AddPortraits(Node stand, const std::vector<std::string>& sprites) {
  // Added before the portraits so that it lies behind them.
  Kit::Picture(stand, "Rays", "shape_rays", {.size = {300, 220}}, Palette::Gold.WithAlpha(0.55f));
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const Spot spot{.at = {PlaceInRow(i, sprites.size()) * 96, 0}, .size = {190, 190}};
    Kit::Picture(stand, "Portrait", sprites[i], spot)->keepAspect = true;
  }
}

Node AddWindowTip(Node parent, const TipPlan& plan, const std::string& term) {
  const std::string title = term + "_TITLE";
  const Node window =
      Kit::Dialog(parent, {.name = plan.name, .size = {490, 420}, .at = {0, 150}, .title = title}).window;
  const Node stand = Kit::Group(window, "Stand", {Anchor::Top, {0, -160}, {400, 200}});
  AddExampleCards(stand, plan.cards);
  // The test is here because AddPortraits draws its rays even for an empty list. AddExampleCards
  // adds nothing for one, so it needs no test.
  if (!plan.sprites.empty()) AddPortraits(stand, plan.sprites);
  Kit::Caption(window, "Words", Style::Body, {Anchor::Bottom, {0, 96}, {410, 112}}, term);
  return window;
}

Node AddStripTip(Node parent, const TipPlan& plan, const std::string& term) {
  // It fills the screen, so that its prompt can keep to the hand, and grows from where the strip is.
  const Node tip = Kit::Group(parent, plan.name);
  tip->SetPivot({0.5f, 0.85f});
  // Between the top bar, with the redeals' badge hanging from it, and the enemies' names, with its quill
  // inside it, clear of the gold. On the narrowest screen it reaches from the purse, which hangs down the
  // left under the gold, to the right edge.
  constexpr float kNarrowest = 540;
  constexpr float kGap = 8;
  // What remains of the narrowest screen beside the purse, less a gap at both ends. Moving the
  // strip's centre right by half the purse, as below, leaves exactly 8 between purse and strip and
  // 8 at the right edge.
  constexpr float kWidth = kNarrowest - Vantu::Game::purseWidth - 2 * kGap;
  const Node strip =
      Kit::Group(tip, "Strip", {Anchor::Top, {Vantu::Game::purseWidth / 2, -145}, {kWidth, 110}});
  Kit::Backing(strip, "Paper", "panel_small");
  Kit::Picture(strip, "Quill", "round_teal", {Anchor::Left, {40, 0}, {52, 52}});
  Kit::Picture(strip->Find("Quill"), "Sign", "glyph_quill", {.at = {0, 2}, .size = {30, 30}});
  // The words are 88 narrower than the strip and sit 26 right of its middle, which leaves 70 on
  // the left for the quill and 18 on the right.
  Kit::Caption(strip, "Words", Style::Body.Sized(27), {.at = {26, 0}, .size = {kWidth - 88, 96}}, term);
  return tip;
}

void AddWriting(Node sheet) {
  Kit::Caption(sheet, "Greeting", Style::Heading.Sized(42).Aligned(Align::Left),
               {Anchor::Top, {0, -112}, {380, 60}}, "LETTER_GREETING");
  Kit::Caption(sheet, "Words", Style::Body.Aligned(Align::Left), {Anchor::Top, {0, -318}, {380, 330}},
               "LETTER_BODY");
  Kit::Caption(sheet, "Signature", Style::Heading.Coloured(Palette::Dusk),
               {Anchor::Bottom, {70, 92}, {250, 50}}, "LETTER_SIGNATURE");
}

}  // namespace

void AddTip(Node parent, const TipPlan& plan) {
  // The name serves twice: "RedealTip" names the node and, in capitals, gives the term
  // "TIP_REDEALTIP". Renaming a tip therefore means renaming its text, and for a window its
  // "_TITLE" too.
  const std::string term = "TIP_" + Extensions::ToUpper(plan.name);
  const bool illustrated = !plan.sprites.empty() || !plan.cards.empty();
  const Node tip = illustrated ? AddWindowTip(parent, plan, term) : AddStripTip(parent, plan, term);
  // Either way it comes just above the hand, clear of the enemies' meters.
  if (plan.waitsForTouch)
    AddPrompt(tip, {Anchor::Bottom, {0, illustrated ? -16 : 420}, {400, 40}}, "TIP_CONTINUE");
  // Touches go through the tip to whatever lies beneath, be it the cards or the sheet that
  // advances the lesson. Even a tip that waits for a touch doesn't catch it itself.
  tip->GetOrAdd<CanvasGroup>()->takesTouches = false;
  tip->SetActive(false);
}

Node AddLetter(Node parent) {
  constexpr float kFlapHinge = 134;
  constexpr float kFoldedScale = 0.4f;

  const Node letter = Kit::Group(parent, "AuthorLetter", {.size = {440, 300}});
  // Later parts are drawn over earlier ones, so the order of creation matters: the sheet has to
  // come between the back and the front to look as if it were inside.
  const Node back = Kit::Picture(letter, "Back", "letter_envelope_back")->Object();
  const Node sheet = Kit::Picture(letter, "Sheet", "letter_sheet")->Object();
  const Node front = Kit::Picture(letter, "Front", "letter_envelope_front")->Object();
  // A tiny node on the fold line. Scaling it folds the flap about that line; scaling the flap
  // itself would squash it towards its own middle.
  const Node flap = Kit::Group(letter, "Hinge", {.at = {0, kFlapHinge}, .size = {1, 1}});
  Kit::Picture(flap, "Flap", "letter_flap", {.at = {0, -84}})->Object()->SetPivot(Anchor::Centre);
  const Node seal = Kit::Picture(letter, "Seal", "letter_seal", {.at = {0, -16}})->Object();
  // The side with the address faces the other way, to be seen while the letter turns over.
  const Node reverse = Kit::Picture(letter, "Reverse", "letter_envelope_reverse")->Object();
  reverse->SetLocalEuler({0, 180, 0});
  const Node openPrompt = AddPrompt(letter, {.at = {0, -196}, .size = {400, 40}}, "LETTER_OPEN");
  const Node readPrompt = AddPrompt(letter, {.at = {0, -326}, .size = {400, 40}}, "TIP_CONTINUE");
  AddWriting(sheet);
  // Also the scale from which the opening clip starts, so that the sheet doesn't jump when it
  // begins to grow.
  sheet->SetLocalScale(kFoldedScale);
  readPrompt->SetActive(false);

  // The seal pops, the flap lifts, and the envelope falls away from the sheet as that comes forward.
  const auto open = [=](float t) {
    // Gives each movement its own stretch of the clip. At t = 0.6 the fall, from 0.35 to 0.85, is
    // half done, and eased by the cube it has dropped 112.5 of its 900. The movements need the
    // result held at 0 before their stretch and at 1 after it.
    const auto phase = [t](float from, float to) { return Math::InverseLerp(from, to, t); };
    const Vec2 fall{0, Interpolate::easeInCubic(0, -900, phase(0.35f, 0.85f))};
    seal->SetLocalScale(Interpolate::easeInBack(1, 0, phase(0, 0.15f)));
    // From 1 through 0 to -1: the flap closes up to a line at the middle of its stretch, t =
    // 0.225, then opens upwards.
    flap->SetLocalScale({1, Interpolate::easeInOutSine(1, -1, phase(0.1f, 0.35f)), 1});
    // Once it points upwards the flap belongs behind the sheet. Done before t = 0.225, this would
    // make it vanish behind the envelope while still folded down.
    if (t > 0.3f) flap->SetAsFirstSibling();
    flap->SetAnchoredPosition(fall + Vec2(0, kFlapHinge));
    // The seal isn't among these, as it has shrunk to nothing by 0.15, before the fall begins.
    for (const Node part : {back, front, reverse}) part->SetAnchoredPosition(fall);
    sheet->SetAnchoredPosition({0, Interpolate::easeOutCubic(0, 14, phase(0.35f, 1))});
    sheet->SetLocalScale(Interpolate::easeOutBack(kFoldedScale, 1, phase(0.6f, 1)));
    for (const Node part : {back, front, flap, reverse}) part->SetActive(t < 0.85f);
    openPrompt->SetActive(false);
    // An exact comparison, so the prompt depends on the player ending the clip with t at precisely
    // 1.
    readPrompt->SetActive(t == 1);
  };
  const auto player = letter->Add<ClipPlayer>();
  player->Define("Open", {.seconds = 0.95f, .show = open});
  player->firstClip = "Open";
  // With a first clip set, an enabled player would open the letter as soon as it was shown,
  // without waiting for the reader.
  player->SetEnabled(false);

  letter->SetActive(false);
  return letter;
}

Node AddHighlight(Node parent, std::string name) {
  const Node ring =
      Kit::Picture(parent, std::move(name), "shape_ring", {.size = {190, 190}}, Palette::Candlelight)
          ->Object();
  Pulse(ring, 0.06f);
  ring->SetActive(false);
  return ring;
}
