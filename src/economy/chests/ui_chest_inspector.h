// Opens a chest and shows what is in it, one card for each tap. All is credited and saved as the chest is
// opened, and the cards only show it. Reached as Game::getUIChestInspector(), which makes a new one for each
// chest.
//
// Its sources: ui_chest_inspector.cpp (opening, tapping, closing), ui_chest_inspector_card.cpp (one card).
#pragma once

#include <optional>
#include <string>

#include "core/services/injection.h"
#include "economy/chests/chest_claim.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/event.h"
#include "platform/math/vectors.h"
#include "ui/panels/ui_inspector_base.h"

class AudioSource;
class CurvedText;
class Image;
class Label;
class Skeleton;
class UIPlayableCharacterCardCharge;

namespace Services {
class ISaveGameService;
}

namespace Vantu {

class AnimatedFX;
class Card;
class UIChestSlot;

class UIChestInspector : public UIInspectorBase {
 public:
  // No more than that many game seconds ago.
  static bool WasJustClosed(float secondsAgo);

  // Claims the chest, its slot's with it, and saves, then shows what it held.
  void preshow(std::string title, std::string_view chestType, const ContentsMap& contents, bool skip_intro,
               bool showBadge);
  // Only shows a chest that its owner has claimed and saved already.
  void reveal(std::string title, std::string_view chestType, ClaimedChest claimed, bool skip_intro,
              bool showBadge);
  // A tap anywhere: hurries the card that is showing, or else moves on from it.
  void selectNextCard();
  void playerCanInteract() { allowInteraction = true; }
  void dismissInspector();

  bool IsOpen() const { return _isOpen; }
  // The key of the item on show; empty before the first.
  const std::string& CurrentCard() const { return currentCard; }

  Event<> Closed;
  // The slot that the chest came from, which is emptied as it is claimed.
  Ref<UIChestSlot> chest;

  Ref<CurvedText> titleText, rewardText;
  Node taskBook, quill;
  Ref<Label> resourceText;
  Ref<CanvasGroup> powerMeter;
  Ref<Image> powerOrb;
  Ref<Label> powerHint;
  Ref<AnimatedFX> chargedPicture;
  Ref<AudioSource> audioSource;
  AudioClip cardFlyFromChest, cardFoundCommon, cardFoundRare, cardFoundEpic, cardFoundLegendary;
  float chestPopupDelay = 2.5f;

 private:
  enum class Step { None, Card, Details, GoldIncrease, Level, Done };

  void OnWake() override;
  void OnStart() override;
  void OnLateUpdate() override { Animate(); }

  void FindParts();
  void HideDetails();

  void showCard(std::string key);
  void ClearIntro();
  void PutNewCardFaceDown();
  void LaunchCard();
  void DressAsCurrency();
  void DressAsCreature();
  void ShowPower(const Card& creature);

  void Animate();
  void Begin(Step step);
  void FlyCard();
  void TurnFaceUp();
  void PlayFoundSound() const;
  void SlideInDetails();
  void FillPowerOrb();

  static inline std::optional<float> lastClosedTime;

  // What is still to be shown, the current item included.
  ContentsMap chestContents;
  ClaimedChest _claimed;
  std::string currentCard;
  Step animationMode = Step::None;
  float animationFactor = 0;
  float levelThrob = 0;
  int _powerCharge = 0;
  bool fadeBackgroundIn = false;
  bool allowInteraction = true;
  bool showChestBadge = true;
  bool _isOpen = true;

  Ref<Skeleton> _chestFigure;
  Ref<CanvasGroup> _background, _badge, _cardInfoGroup;
  Ref<Label> _remainingCounter, _cardTitle, _cardType;
  Vec2 cardInfoGroupStartPos, cardInfoGroupEndPos;
  Vec2 cardSpawnPos, cardLandPos;

  Node _card, _glow;
  // These are parts of a creature's card, and go with it.
  Node _suitBackground;
  Ref<AnimatedFX> _suitEffect, _flash;
  Ref<UIPlayableCharacterCardCharge> _chargeOverlay;

  Ref<Services::ISaveGameService> _saveGameService;
  INJECTED_SERVICES(_saveGameService)
};

}  // namespace Vantu
