// One creature of the player's collection. In a battle it also drives its avatar in the row under the hand.
// The player owns every card; all others hold a Ref.
//
// Its sources: card.cpp (the creature), card_special.cpp (using its power), card_avatar.cpp (the avatar).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/rules/ranks.h"
#include "board/rules/suits.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"
#include "team/actions/user_action.h"
#include "team/card_stats.h"

class CanvasGroup;
class Image;
class Label;
class UIPlayableCharacterCard;

namespace Vantu {

class AnimatedFX;
class DragDropCard;

class Card : public Tracked {
 public:
  using Suits = Vantu::Suits;
  using Ranks = Vantu::Ranks;

  static constexpr int suitsCount = 4;
  static constexpr std::array suits{Suits::Diamonds, Suits::Clubs, Suits::Hearts, Suits::Spades};

  // A name that the balance file lacks is an error, except that a card out of a save must not be lost.
  explicit Card(std::string creatureName, CardStats::IfUnknown ifUnknown = CardStats::IfUnknown::Throw);
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;
  ~Card();

  CardStats stats;
  std::string name;  // "bat"
  // The suit whose melded cards attack for it, and the slot of the team that it can fill.
  int cardSuit = 0;

  CardStats& Stats() { return stats; }
  const CardStats& Stats() const { return stats; }
  Suits Suit() const { return static_cast<Suits>(cardSuit); }
  const std::string& getName() const { return name; }
  const std::string& ToString() const { return name; }
  // In any letter case.
  bool HasName(std::string_view other) const;
  std::string getCreatureName() const { return "creature_" + name; }
  // "card_bat_1": the posed figure.
  std::string getCardTemplateName() const;

  std::string getTranslatedName() const;
  std::string getTranslatedDescription() const;
  // Both are empty for a card with no special.
  std::string getTranslatedSpecialName() const;
  std::string getTranslatedSpecialDescription() const;

  void setWeaknessTurns(int turns);
  void updateForOneTurn();

  // ---- Its special power

  // Throws for a card that has none.
  const CardStats::SpecialMove& SpecialPower() const { return stats.SpecialPower(); }
  void fullyChargeSpecialPower();

  // A tap on the avatar, which leads to the board's dialog or to a recorded refusal.
  void OnPressed();
  void performSpecialMove();
  bool canPerformSpecialMove(int specialIndex, UseSpecialPower::States& reason) const;
  // The player has confirmed it, or paid: the presentation begins.
  void useSpecialPower();
  // The presentation's two calls, as the special starts and when it is over. False is a refusal.
  bool performSpecialMove(int specialIndex);
  void finishedSpecial() { refreshPowerBar(); }

  // ---- Its avatar. Without one, all of these do nothing.

  Node cardImage;
  Ref<CanvasGroup> cardImageCG;
  Ref<UIPlayableCharacterCard> playableCharacterCard;
  // Where it rests in the row.
  Vec3 startAnchorPosition;
  // It has sent its first trail of this turn.
  bool startedAttacking = false;
  bool shimmering = false;

  // It slides up into its slot after `delay` times the length of that slide.
  void createCardUI(int index, float delay = 0);
  // Once a frame in a battle.
  void Update();
  void beginSlideIn();
  void resetAttackStatus();
  // Sends a trail that makes an attack card of it on landing.
  void convertMeldedCardToAttackCard(Ref<DragDropCard> playingCard);
  void refreshPowerBar();
  void setShimmerEnabled(bool enabled);
  void showCardFlashFX();
  // Now and then, to remind the player of a charged power.
  void updateSpecialPowerFlash();
  void showDamageFX();
  void stopChargeFX();

 private:
  static constexpr float ATTACK_ICON_Y = 24;

  void FindAvatarParts();
  void DressAvatar();
  void ShowWeaknessTurns();
  void UpdateLook();
  void SetLit(bool lit);
  void ShowAttack(int attack, int selected, bool enemiesTurn);
  void BounceAttackIcon(int attack);
  void Move();

  float bounceFactor = 0;
  float attackValueStart = 0;
  float attackValueEnd = 0;
  bool punching = false;
  float punchFactor = 0;
  bool slideInToView = false;
  float slideInFactor = 0;

  Ref<Image> _powerUpIcon, _powerUpBase;
  Ref<Image> cardImageImage, attackGlowImage, attackIconImage, powerFrameImage;
  Ref<Image> _animeBGImage, _plainBGImage;
  Node attackIconRT, powerFrameRT, weakenedRT;
  Ref<Label> attackText, powerText, weakenedText;
  Color originalAttackColor;
  Ref<AnimatedFX> _animeBG, chargeMeterFX, cardFlashFX, damageFX;
};

}  // namespace Vantu
