// One creature in detail, with how near it is to its next level. Its parts are found under "CardPanel".
#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

class Image;

namespace Vantu {

class Card;

class UICardInspector : public Component {
 public:
  void showCardInfo(Ref<Card> card);
  // Refused during an upgrade.
  void hideCardInfo();
  void hide();
  void upgradePressed();
  void restoreFromLevelUp();
  // Raises the level on the spot, with no ceremony but the draining of the meter.
  Routine upgradeCharacter();

  // Blue while experience is still wanted, green once there is enough.
  Sprite blueFrameImage, blueFillImage, greenFrameImage, greenFillImage;
  Ref<Card> characterCard;
  bool upgrading = false;

 private:
  void ShowProgress();
  Ref<Image> Picture(std::string_view path) const;
  void Write(std::string_view path, std::string text) const;
};

}  // namespace Vantu
