// Makes the tile for a creature. Content registers one as the resource "CardFactory".
#pragma once

#include <array>
#include <string_view>

#include "platform/base/delegate.h"
#include "platform/scene/template.h"

class ISpriteAtlasLoader;

namespace Vantu {

class Card;
class UITeamInspectorCard;

class UICardFactory {
 public:
  // With no parent. A locked creature's tile takes no action.
  Ref<UITeamInspectorCard> Create(Ref<Card> data, bool isLocked, Action onClick = {}) const;
  void SetCardDetails(Ref<UITeamInspectorCard> cardUI, Ref<Card> characterCard, std::string_view creatureName,
                      bool isLocked, Action onClick) const;

  std::array<Template, 4> _unlockedTemplatesBySuitIndex;
  std::array<Template, 4> _lockedTemplatesBySuitIndex;
  Template _lockOverlayTemplate;
  const ISpriteAtlasLoader* _spriteCache = nullptr;
};

}  // namespace Vantu
