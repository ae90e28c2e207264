// The chests, the stage on which they are opened, and the cards that come out.

#include "content/effects/flipbooks.h"
#include "content/effects/pieces.h"
#include "content/kit/screens.h"
#include "content/prizes/prizes.h"
#include "economy/chests/ui_chest_inspector.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalars.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/clip_player.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/widgets/widgets.h"
#include "screens/cards/ui_playable_character_card_charge.h"
#include "ui/animation/curved_text.h"

namespace {

using Effects::Ending;
using Vantu::UIChestInspector;

// Registers templates for the chests, the card, the glows behind it and the whole reveal screen. A
// template's builder runs only when the template is built, so what it needs is captured by value.
// BuildReveal puts a UIChestInspector on the screen and passes it to helpers that fill its fields,
// while other parts, such as CardSpawn and CardInfoGroup, are known by their node names alone.
// Repeated movement goes through Loop, which KeepTurning also uses.
constexpr Vec2 kTable{0, -432};
// Shared by the glows and the CardGiven node, so that a glow is centred on the resting card.
constexpr Vec2 kCardRest{0, 205};
// A card is built at twice the size that it lands at.
constexpr Vec2 kCardSize{540, 714};
// The same square as kPortrait, so the rays fill the area behind the portrait. On a card of 540 by
// 714 it leaves 52 at each side, 86 above and 192 below.
constexpr Spot kCardWindow{.at = {0, 53}, .size = {436, 436}};
constexpr Spot kPortrait{.at = {0, 53}, .size = {436, 436}};

// The clip names itself as the next one and so runs without end. The function is given the
// progress from 0 to 1, and what it shows at 1 has to match what it shows at 0, or the object
// jumps at each turn. Each call adds another player to the object.
void Loop(Node object, float seconds, Delegate<void(float)> show) {
  const auto player = object->Add<ClipPlayer>();
  player->Define("Loop", {.seconds = seconds, .show = std::move(show), .next = "Loop"});
  player->firstClip = "Loop";
}

// Makes three templates for a kind: "gold" gives chest_animated_gold, chest_animated_gold_large
// and chest_animated_gold_small. The figure is separate because some kinds are drawn with a
// skeleton of another name.
void RegisterChest(std::string_view kind, std::string figure) {
  struct Size {
    std::string_view suffix;
    float scale;
    Vec2 feet;
  };
  for (const Size& size : {Size{"", 0.72f, kTable}, Size{"_large", 0.56f, {}}, Size{"_small", 0.24f, {}}}) {
    // Copies size and figure, since the builder runs long after the loop and its list are gone.
    Template::Register(fmt::format("chest_animated_{}{}", kind, size.suffix), [=](Node root) {
      // Only the plain size stands on the reveal's table. The other two stay at the origin, for
      // their parents to place.
      root->SetAnchoredPosition(size.feet);
      const auto skeleton = root->Add<Skeleton>(figure);
      skeleton->size = size.scale;
      // With no mixing time, one animation cuts straight to the next.
      skeleton->mixSeconds = 0;
      root->Add<SkeletonGraphic>();
    });
  }
}

// ---- The card

Ref<Vantu::AnimatedFX> AddFlash(Node card, std::string name, std::string_view flipbook, float seconds) {
  const auto flash =
      Effects::Flip(Kit::Group(card, std::move(name), {.size = kCardSize}), flipbook, seconds, Ending::Hide);
  // Waits until it is played, then hides itself at the end, so it can lie over the card unseen.
  flash->autoPlay = false;
  return flash;
}

void AddChargeOverlay(Node card) {
  const Node overlay = Kit::Group(card, "Charge");
  overlay->SetActive(false);
  const auto charge = overlay->Add<UIPlayableCharacterCardCharge>();
  // The halo is 140 larger than the card each way and so shows 70 beyond every edge.
  charge->_chargeOverlay = Kit::Picture(overlay, "Halo", "chest_card_halo", {.size = kCardSize + Vec2(140)});
  charge->_chargeOverlay->material = Material("ChargeHalo");
  charge->_chargeOverlayEffect = AddFlash(overlay, "Burst", "fx_avatar_twinkle", 1);
}

void BuildCard(Node card) {
  constexpr std::array kSuits{"diamonds", "clubs", "hearts", "spades"};
  card->SetSize(kCardSize);
  // Added first, so that the halo lies behind the card's faces.
  AddChargeOverlay(card);
  // Every card carries all four suits, told apart by number: BG0 and BG0FX are diamonds, BG1 and
  // BG1FX clubs. Reordering kSuits changes which number shows which suit.
  for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
    Kit::Backing(card, fmt::format("BG{}", suit), fmt::format("chest_card_{}", kSuits[suit]));
    Effects::Flip(Kit::Group(card, fmt::format("BG{}FX", suit), kCardWindow), "fx_chest_card_rays", 0.9f,
                  Ending::Loop);
  }
  // An image without a sprite, as the template does not know which creature it will show.
  Kit::Group(card, "Front", kPortrait)->Add<Image>();
  AddFlash(card, "FlashFX", "fx_avatar_flash", 0.5f);
  // Turned away with the card, so that it is the side seen while the card flies in face down.
  Kit::Backing(card, "Back", "chest_card_back")->Object()->SetLocalEuler({0, 180, 0});
}

void RegisterGlow(std::string_view rarity, Color color) {
  Template::Register(fmt::format("GlowFlare_{}", rarity), [color](Node root) {
    root->SetAnchoredPosition(kCardRest);
    const auto rays = Kit::Picture(root, "Rays", "shape_rays", {.size = {720, 720}}, color);
    // The turning is on the rays and the opening on the root, so each movement sets a property of
    // its own object.
    KeepTurning(rays->Object(), 24);

    // It opens as the card turns over.
    const auto player = root->Add<ClipPlayer>();
    // The scale stays 0 until 0.65 of the clip, which is 0.78 seconds, and reaches 1 at 1.2
    // seconds. Halfway between, at 0.99 seconds, it is 0.5. The clip names no successor, so the
    // glow opens once and stays open.
    player->Define("Open", {.seconds = 1.2f, .show = [root](float t) {
                              root->SetLocalScale(Math::SmoothStep(0, 1, Math::InverseLerp(0.65f, 1, t)));
                            }});
    player->firstClip = "Open";
  });
}

void BuildGlitter(Node root) {
  Effects::SprayInCanvas(root, "mote_spark",
                         {.palette = {Palette::Snow, Palette::Candlelight},
                          .size = {30, 70},
                          .sizeOverLife = Effects::PopAndShrink(),
                          .loop = true,
                          .rate = 9,
                          .lifetime = {0.7f, 1.2f},
                          .radius = {330, 440},
                          .speed = {20, 60}});
}

// ---- The screen

void AddBackdrop(Node screen, Ref<UIChestInspector> reveal) {
  // The scrim is itself the button, so a tap outside other controls brings the next card. It
  // neither changes its look nor makes a sound, which would suit a button but not a background.
  const auto scrim = Kit::Scrim(screen, 0.78f);
  const auto tap = scrim->Object()->Add<Button>();
  tap->look = ButtonLook::Unchanging();
  tap->sound.clear();
  tap->OnClick(reveal, &UIChestInspector::selectNextCard);

  const Node background = Kit::Group(screen, "BackgroundPattern");
  // Transparent at first, with the stage and its sparks fading in together as one group.
  background->Add<CanvasGroup>(0);
  Kit::Picture(background, "Stage", "tea_party_stage");
  Effects::SprayInCanvas(background, "mote_spark",
                         {.color = Palette::Candlelight,
                          .size = {8, 20},
                          .loop = true,
                          .rate = 7,
                          .lifetime = {1.2f, 2.2f},
                          .area = {200, 10, 0},
                          .spread = 40,
                          .speed = {60, 130}},
                         kTable + Vec2(0, 130));
}

void AddIntro(Node screen, UIChestInspector& reveal) {
  reveal.titleText = Kit::CurvedTitle(screen, "Title", {.at = {0, 358}, .size = {500, 90}});
  reveal.rewardText = Kit::CurvedTitle(screen, "Reward", {.at = {0, -120}, .size = {500, 90}}, {},
                                       Style::Banner.Coloured(Palette::Candlelight));
  reveal.rewardText->animationDelay = -2.5f;

  reveal.taskBook = Kit::Group(screen, "TaskBook", {.at = {0, 66}, .size = {360, 260}});
  KeepTurning(
      Kit::Picture(reveal.taskBook, "Rays", "shape_rays", {.size = {600, 600}}, Palette::Gold)->Object(), 24);
  Kit::Picture(reveal.taskBook, "Book", "tea_party_book");

  // The reference is kept locally as well, because the loop below captures it.
  const Node quill = reveal.quill = Kit::Picture(screen, "Quill", "tea_party_quill")->Object();
  // The pivot is near the lower left corner, so the quill tilts about that end as if writing.
  quill->SetPivot({0.08f, 0.05f});
  // Draws a figure of eight around (112, 112), 14 wide and 10 high, while the tilt swings between
  // 1 and 11 degrees. A quarter of the way through, the quill is at (119, 112) with a tilt of 6.
  // All the waves complete whole periods, so the end meets the beginning.
  Loop(quill, 1.1f, [quill](float t) {
    const float turn = 2 * Math::kPi * t;
    quill->SetAnchoredPosition({112 + 7 * std::sin(turn), 112 + 5 * std::sin(2 * turn)});
    quill->SetLocalEuler({0, 0, 6 + 5 * std::cos(turn)});
  });
}

void AddDetails(Node screen, UIChestInspector& reveal) {
  const Node info = Kit::Group(screen, "CardInfoGroup", {.at = {0, -30}, .size = {440, 110}});
  info->Add<CanvasGroup>(0);
  Kit::Picture(info, "Ribbon", "ribbon_teal", {.at = {0, 16}, .size = {440, 82}});
  Kit::Text(info, "CardTitle", Style::Title, {.at = {0, 25}, .size = {310, 52}});
  Kit::Text(info, "CardType", Style::Pale.Sized(24).Coloured(Palette::Candlelight),
            {.at = {0, -38}, .size = {400, 34}});

  // Takes nearly the same place as the power meter below, so the two overlap if both are shown.
  reveal.resourceText =
      Kit::Text(screen, "ResourceText", Style::Banner.Sized(64), {.at = {0, -132}, .size = {400, 80}});

  const Node meter =
      Kit::Picture(screen, "PowerMeter", "pill", {.at = {10, -128}, .size = {380, 54}})->Object();
  // The group is what the inspector holds, so it can fade the whole meter, orb and hint included.
  reveal.powerMeter = meter->Add<CanvasGroup>(0);
  reveal.powerHint = Kit::Text(meter, "Hint", Style::Pale.Sized(24), {.at = {26, 1}, .size = {300, 46}});
  const Node orb = Kit::Picture(meter, "Orb", "round_dusk", {Anchor::Left, {14, 0}, {76, 80}})->Object();
  reveal.powerOrb = Kit::Group(orb, "Power", {.at = {0, 2}, .size = {54, 54}})->Add<Image>();
  // The picture fills upwards, so its fill amount reads as the level of power in the orb.
  reveal.powerOrb->fill = Fill::FromBottom;
  reveal.chargedPicture = Effects::Flip(Kit::Group(orb, "Charged", {.size = {130, 130}}),
                                        "hud_multiplier_zap", 0.9f, Ending::Loop);
}

void AddBadge(Node screen) {
  // Given relative to the table, at (122, -328) on the screen, so it follows the chest if kTable
  // moves.
  const Node badge =
      Kit::Picture(screen, "ChestBadge", "round_rose", {.at = kTable + Vec2(122, 104), .size = {58, 60}})
          ->Object();
  badge->Add<CanvasGroup>(0);
  Kit::Text(badge, "CardsRemainingCounter", Style::Amount.Sized(32), {.at = {0, 3}});
}

void AddSounds(Node screen, UIChestInspector& reveal) {
  // The one source carries the looping music, which is only prepared here and not started. The
  // other sounds are handed over as bare clips.
  reveal.audioSource = screen->Add<AudioSource>();
  reveal.audioSource->clip = AudioClip::Load("music_reveal");
  reveal.audioSource->loop = true;
  reveal.audioSource->volume = 0.35f;
  reveal.cardFlyFromChest = AudioClip::Load("chest_card_fly");
  reveal.cardFoundCommon = AudioClip::Load("chest_found_common");
  reveal.cardFoundRare = AudioClip::Load("chest_found_rare");
  reveal.cardFoundEpic = AudioClip::Load("chest_found_epic");
  reveal.cardFoundLegendary = AudioClip::Load("chest_found_legendary");
}

void BuildReveal(Node screen) {
  Kit::MakeScreenCanvas(screen, {}, Sorting::Inspector);
  const auto reveal = screen->Add<UIChestInspector>();
  // Comes first, so that the scrim and the stage lie behind everything added after them.
  AddBackdrop(screen, reveal);
  AddIntro(screen, *reveal);
  AddDetails(screen, *reveal);
  AddBadge(screen);
  AddSounds(screen, *reveal);
  // Cards start at a height of -302, the point where the stage's sparks rise, and come to rest at
  // 205.
  screen->AddChild("CardSpawn")->SetAnchoredPosition(kTable + Vec2(0, 130));
  screen->AddChild("CardGiven")->SetAnchoredPosition(kCardRest);
}

const ContentRegistration kChestReveal([] {
  for (const char* kind : {"basic", "bronze", "silver", "gold", "wonderful"}) {
    RegisterChest(kind, fmt::format("chest_{}", kind));
  }
  // The kind has to keep this exact spelling, as it becomes part of the template's name.
  RegisterChest("rewardedAdGift", "chest_parcel");
  RegisterChest("PrizeWheel", "chest_fairground");

  RegisterGlow("common", Palette::Parchment.WithAlpha(0.6f));
  RegisterGlow("rare", Color::Hex(0x6FE0E0));
  RegisterGlow("epic", Color::Hex(0xFF8FD0));
  RegisterGlow("legendary", Color::Hex(0xFFD04A));
  Template::Register("GlowFlare_glitter", BuildGlitter);
  Template::Register("CardTemplate_CreatureChest", BuildCard);
  Template::Register("ChestInspectorCanvas", BuildReveal);
});

}  // namespace

// One full turn clockwise per clip: at a quarter of the time the angle is -90 degrees, and at the
// end -360, which looks the same as 0. With 24 seconds per turn that is 15 degrees a second. The
// call takes over the object's whole rotation, so any set before is lost.
void KeepTurning(Node object, float secondsPerTurn) {
  Loop(object, secondsPerTurn, [object](float t) { object->SetLocalEuler({0, 0, -360 * t}); });
}
