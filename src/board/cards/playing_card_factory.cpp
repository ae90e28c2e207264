/*
 * Instantiates the card template, names the copy after its rank and suit for the scene tree, and
 * then sets both on the card.
 */
#include "board/cards/playing_card_factory.h"

#include <fmt/format.h>

#include "board/cards/ui_playing_card.h"
#include "platform/scene/scene_object.h"

namespace Orvia {
namespace {

constexpr std::string_view kCopyMark = "(Clone)";

}  // namespace

Ref<UIPlayingCard> PlayingCardFactory::Spawn(Vantu::Suits suit, Vantu::Ranks rank) const {
  const Node copy = _playingCardTemplate.Instantiate();
  // Annotate replaces this mark, so it must be added first. A name without it, such as one already
  // annotated, is left alone.
  copy->SetName(fmt::format("{}{}", copy->Name(), kCopyMark));
  Annotate(copy, suit, rank);

  const auto card = copy->Get<UIPlayingCard>();
  card->suit = suit;
  card->rank = rank;
  return card;
}

void PlayingCardFactory::Annotate(Node object, Vantu::Suits suit, Vantu::Ranks rank) {
  std::string name = object->Name();
  const auto mark = name.find(kCopyMark);
  if (mark == std::string::npos) return;
  object->SetName(name.replace(mark, kCopyMark.size(), fmt::format("({} of {})", rank, suit)));
}

}  // namespace Orvia
