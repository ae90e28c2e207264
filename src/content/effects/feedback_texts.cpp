// The numbers, words and marks that float over a battle for a moment.

#include "content/effects/flipbooks.h"
#include "content/kit/kit.h"
#include "fx/feedback/floating_texts.h"
#include "platform/math/scalars.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"

namespace {

// A suit's colour, paled enough to be read against the wood.
Color Lettering(std::size_t suit) { return Math::Lerp(Palette::Suits[suit], Palette::Snow, 0.42f); }

// The label goes on the root itself, not on a child, so the size given here is also the box the
// text is laid out in.
void AddOwnLabel(Node root, const Style& style, Vec2 size) {
  root->SetSize(size);
  root->Add<Label>("", style.text, style.color);
}

void BuildDamageNumber(Node root, std::size_t suit) {
  root->Add<Vantu::DamageText>();
  // No text is passed, so the label starts empty. Its box is centred 20 units above the root's own
  // centre.
  Kit::Text(root, "Countdown_Text", Style::Banner.Sized(68).Coloured(Lettering(suit)),
            {.at = {0, 20}, .size = {220, 96}});
}

// It stands above the number of the same hit.
void BuildAffirmation(Node root, std::size_t suit) {
  AddOwnLabel(root, Style::Title.Coloured(Lettering(suit)), {220, 56});
  // The pivot lies 1.4 heights below the bottom edge. With a height of 56 the box therefore starts
  // 78.4 units above the point where the object is placed.
  root->SetPivot({0.5f, -1.4f});
  const auto motion = root->Add<Vantu::ComboText>();
  motion->midScale = 1;
  motion->endScale = 1.3f;
}

void BuildDangerText(Node root) {
  root->Add<Vantu::DamageText>();
  // Unlike its neighbours this text is a fixed term, so it is filled from the translation table as
  // the object is built.
  Kit::Caption(root, "Text", Style::Title.Coloured(Color::Hex(0xFF8A7A)), {.size = {220, 56}},
               "ENEMY_ABOUT_TO_STRIKE");
}

void BuildInformationText(Node root) {
  root->Add<Vantu::DamageText>()->endScale = 1.6f;
  Kit::Text(root, "TextObject", Style::Action.Coloured(Palette::Candlelight), {.size = {280, 50}});
}

void BuildPlayerDamage(Node root) {
  AddOwnLabel(root, Style::Banner.Coloured(Color::Hex(0xFF7A7A)), {300, 96});
  root->Add<Vantu::PlayerDamageNumber>();
}

void BuildComboText(Node root) {
  root->Add<Vantu::ComboText>();
  Kit::Text(root, "Countdown_Text", Style::Amount.Sized(22), {.size = {160, 36}});
}

void BuildHit(Node root, std::string_view flipbook) {
  // The size must be set before Flip, which gives an object without one the size of a frame.
  root->SetSize({340, 340});
  Effects::Flip(root, flipbook, 0.4f, Effects::Ending::Delete);
}

const ContentRegistration kFeedbackTexts([] {
  // The index becomes part of the template's name, so reordering Palette::Suits changes which
  // colour "DamageNumber_0" stands for.
  for (std::size_t suit = 0; suit < Palette::Suits.size(); ++suit) {
    // The index is captured by value, because the builder can run after the loop variable is gone.
    Template::Register(fmt::format("DamageNumber_{}", suit),
                       [suit](Node root) { BuildDamageNumber(root, suit); });
    Template::Register(fmt::format("AffirmationText_{}", suit),
                       [suit](Node root) { BuildAffirmation(root, suit); });
  }
  Template::Register("DangerText", BuildDangerText);
  Template::Register("InformationText", BuildInformationText);
  Template::Register("ShieldAttackedMessage", BuildPlayerDamage);
  Template::Register("ComboText", BuildComboText);
  Template::Register("HitFX_Slash", [](Node root) { BuildHit(root, "fx_claws"); });
  Template::Register("HitFX_Impact", [](Node root) { BuildHit(root, "fx_impact"); });
});

}  // namespace
