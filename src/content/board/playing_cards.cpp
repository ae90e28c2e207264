/*
 * Registers, by name, the builders of the playing card, of the effects that befall it and of the
 * service that holds the deck's looks. A builder fills in the node it is given, and the names are
 * the link: the card service loads "PlayingCard" by the same string that is registered at the end.
 * A card starts with a joker's face and gets its rank and suit later, from the sprites and letters
 * that the service lists from ace to king. The effects differ in how they end: some delete
 * themselves, some hide, and others stay until they are removed.
 */
#include "content/board/playing_cards.h"

#include <array>

#include <fmt/format.h>

#include "board/cards/card_service.h"
#include "board/cards/drag_drop_card.h"
#include "board/cards/ui_card_image.h"
#include "board/cards/ui_playing_card.h"
#include "board/rules/card_index.h"
#include "content/effects/flipbooks.h"
#include "content/kit/kit.h"
#include "platform/particles/canvas_effect.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/ribbon_trail.h"
#include "platform/render/drawable.h"
#include "platform/scene/resources.h"

namespace {

using Effects::Ending;

// ---- The card

// A back is seen while the card is turned away, so it is turned too.
void FaceBackwards(Node side) {
  side->SetSize(kPlayingCardSize);
  // Half a turn about the upright axis mirrors the side, so that its print reads the right way
  // round once the card itself has been turned.
  side->SetLocalEuler({0, 180, 0});
}

void BuildAttackBack(Node back) {
  FaceBackwards(back);
  // The back takes no touches of its own, so it does not come between a finger and the card.
  back->Add<Image>("playing_card_attack")->touchable = false;
  Kit::Text(back, "CardAttackValue", Style::Title.Sized(62), {.size = {112, 80}});

  const Node charge = back->AddChild("Anim_CardCharge_UI");
  Effects::Flip(charge, "card_charge", 0.5f, Ending::Hide);
  // Off until the attack is charged, so the flipbook does not show as soon as the back is made.
  charge->SetActive(false);
}

// It starts out as a joker, and the decorator gives it any other face.
void BuildPlayingCard(Node root) {
  root->Place(Anchor::Bottom, {}, kPlayingCardSize);
  root->SetLayer(Layer::Cards);

  const auto face = root->Add<UIPlayingCard>();
  face->_bg = root->Add<UICardImage>("face_joker");
  // The name must match the shader registered as "CardFace", which reads the vertex colour as the
  // card's states.
  face->_bg->material = Material("CardFace");

  Style rankStyle = Style::Heading.Sized(56);
  // The rank "10" has two characters and must stay on one line in a box 54 units wide.
  rankStyle.text.wrap = false;
  rankStyle.text.fontMaterial = {.outline = Palette::Ink, .outlineWidth = 0.022f};
  face->_rankText = Kit::Text(root, "Rank", rankStyle, {Anchor::TopLeft, {32, -30}, {54, 72}});
  root->Add<UIPlayingCardDecorator>()->_card = face;

  const auto card = root->Add<Vantu::DragDropCard>();
  card->cardBackResource = Template("AttackBack", BuildAttackBack);
  card->facePrint = face->_rankText->Object();
  card->frost = Kit::Picture(root, "Frost", "card_frost")->Object();
  card->frost->SetActive(false);

  // Added after the rank and the frost, so that it covers them when the card is turned.
  FaceBackwards(Kit::Picture(root, "Back", "playing_card_back")->Object());
}

// ---- What happens to it

// The camera draws it, not the canvas, so that it lies behind every card.
void BuildTrail(Node root) {
  root->SetLayer(Layer::Cards);
  const auto trail = root->Add<RibbonTrail>();
  trail->order = DrawOrder::kInterface + 1;
  trail->fogged = false;
  trail->width = kPlayingCardSize.x;
  trail->lifetime = 0.2f;
  trail->material = Material::Additive();
  // The alpha runs down to 0 over the trail's 0.2 seconds, so its tail fades out instead of ending
  // in a hard edge.
  trail->colorOverLife = {{0, Palette::Candlelight.WithAlpha(0.55f)}, {1, Palette::Rose.WithAlpha(0)}};
}

// One burst from all over the card.
ParticleSettings& AddSparks(Node root, std::string_view sprite, int count) {
  // Overwrites the whole of the settings and returns a reference to them, not a copy, so callers
  // adjust the result afterwards. The burst is over at once, and its sparks live 0.4 to 0.8
  // seconds; then the effect destroys itself, so a new one is needed for each use.
  root->Add<CanvasEffect>();
  auto& sparks = root->Add<ParticleSystem>()->settings;
  sparks = {.sprite = Sprite::Find(sprite),
            .sizeOverLife = Curve::Eased({{0, 0.3f}, {0.25f, 1}, {1, 0}}),
            .duration = 0.1f,
            .bursts = {{count}},
            .whenStopped = WhenStopped::Destroy,
            .lifetime = {0.4f, 0.8f},
            .area = {kPlayingCardSize, 0}};
  return sparks;
}

void BuildGlitter(Node root) {
  auto& glitter = AddSparks(root, "shape_sparkle", 16);
  glitter.palette = {Palette::Snow, Palette::Candlelight, Palette::Gold};
  glitter.size = {26, 56};
  glitter.speed = {60, 220};
  glitter.drag = 3;
}

void BuildEnergyBuff(Node root) {
  auto& arrows = AddSparks(root, "arrow", 10);
  arrows.size = {36, 58};
  // The arrow sprite points down, so half a turn makes it point up. With no spread, the arrows
  // keep to one course.
  arrows.angle = 180;
  arrows.spread = 0;
  arrows.speed = {140, 280};
}

void BuildFire(Node root) {
  // The pivot lies at 5 percent of the height, so 12 of the 240 units hang below the card's lower
  // edge and the flames seem to rise from it. The flipbook loops, so the fire burns until it is
  // removed.
  root->SetPivot({0.5f, 0.05f});
  root->Place(Anchor::Bottom, {}, {320, 240});
  Effects::Flip(root, "card_fire", 0.7f, Ending::Loop);
}

void BuildAshes(Node root) {
  Effects::Flip(root, "card_ashes", 1.1f, Ending::Hide);
  // Built switched off, to be started by whoever holds it. The scratch below instead plays as soon
  // as it is made and then deletes itself.
  root->SetActive(false);
}

void BuildWeakness(Node root) { Kit::Picture(root, "Cracks", "card_weakened"); }

void BuildScratch(Node root) { Effects::Flip(root, "card_scratch", 0.5f, Ending::Delete); }

// ---- The deck

DeckThemeAsset::SuitSprites SuitLook(std::string_view suit, Color colour) {
  DeckThemeAsset::SuitSprites look{
      .colour = colour,
      .lockedColor = colour * Color::Grey(0.45f),
      .textMaterial = {.outline = colour * Color::Grey(0.8f), .outlineWidth = 0.11f, .shadow = Palette::Ink},
      .suitGlyph = Sprite::Find(fmt::format("suit_{}", suit))};
  // Pushed in rising order, so a face is found at index rank - kAce, with the ace at 0.
  for (int rank = Vantu::kAce; rank <= Vantu::kKing; ++rank) {
    look.cards.push_back(Sprite::Find(fmt::format("face_{}_{}", suit, rank)));
  }
  return look;
}

DeckFormatAsset Format(DeckFormats format, const char* ace, const char* jack, const char* queen,
                       const char* king) {
  // Thirteen labels from ace to king, in the same order as the faces in SuitLook, so that one
  // index serves both.
  return {format, {ace, "2", "3", "4", "5", "6", "7", "8", "9", "10", jack, queen, king}};
}

void BuildCardService(Node root) {
  const auto service = root->Add<Orvia::Services::CardServiceProvider>();
  service->_defaultDeckTheme = std::make_shared<DeckThemeAsset>(DeckThemeAsset{
      .joker = Sprite::Find("face_joker"),
      .diamonds = SuitLook("diamonds", Palette::Suits[0]),
      .clubs = SuitLook("clubs", Palette::Suits[1]),
      .hearts = SuitLook("hearts", Palette::Suits[2]),
      .spades = SuitLook("spades", Palette::Suits[3]),
  });
  // The list shares the default theme and does not copy it, so a change to one is seen through the
  // other.
  service->_deckThemes = {service->_defaultDeckTheme};
  // The Russian letters are Cyrillic, even those that look Latin, so take care not to retype them
  // on a Latin keyboard.
  service->_decksFormats = {
      Format(DeckFormats::English, "A", "J", "Q", "K"),
      Format(DeckFormats::French, "A", "V", "D", "R"),
      Format(DeckFormats::German, "A", "B", "D", "K"),
      Format(DeckFormats::Russian, "Т", "В", "Д", "К"),
  };
  service->_playingCardFactory._playingCardTemplate = Template::Load("PlayingCard");
}

// Both card names share one builder, since a card is a joker until it is decorated. These strings
// are what templates are looked up by, so a renamed one must be changed wherever it is loaded.
const ContentRegistration kPlayingCards([] {
  Template::Register("CardServiceProvider", BuildCardService);
  Template::Register("PlayingCard", BuildPlayingCard);
  Template::Register("PlayingCard_Joker", BuildPlayingCard);
  Template::Register("CardTrail", BuildTrail);
  Template::Register("CardCollectGlitter", BuildGlitter);
  Template::Register("PlayingCard_EnergyBuff", BuildEnergyBuff);
  Template::Register("PlayingCard_Fire", BuildFire);
  Template::Register("PlayingCard_Explode", BuildAshes);
  Template::Register("PlayingCard_Weaken", BuildWeakness);
  Template::Register("PlayingCard_Damage", BuildScratch);
});

}  // namespace
