// The collection: every creature in four columns, one to a suit, under a page about the one that is chosen.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/text/text_style.h"
#include "platform/widgets/controls/scroll_view.h"

class Image;
class Label;
class ModalDialog;
class UICanvasPanel;

namespace Vantu {

class AnimatedFX;
class Card;
class UICardFactory;
class UICardTab;
class UITeamInspectorCard;

class UITeamScrollView : public ScrollView {
 public:
  Node contentRect;

 private:
  void OnStart() override { contentRect = Content(); }
};

class UITeamInspector : public Component {
 public:
  enum SortMethod { byRarity, byType, byLevel };

  static inline Ref<UITeamInspector> instance;

  bool IsOpen() const;
  // With `justUpdate` it only puts the tiles that it has in order again.
  void show(bool justUpdate);
  void restoreCardListUI() { show(false); }
  void dismissInspector();
  // Round a level-up. The tiles and the choice stay.
  void hide();
  void unhide();
  void restoreFromLevelUp();
  void setAlpha(float a);

  void closeWithXButton();
  void changeSortMethod();
  void updateSortMethod();
  void onUsePressed();
  void onUpgradePressed();
  void toggleCardInfo(Ref<UITeamInspectorCard> card, Ref<Card> creature);

  // Below 0 when the first comes first.
  int sortCardMethod(const std::string& c1, const std::string& c2) const;
  static int SortByUnlockOrder(const std::string& x, const std::string& y);
  void destroyAllContentChildren();

  std::map<std::string, Ref<UITeamInspectorCard>> cards;
  Ref<Card> characterCard;  // The chosen one.
  SortMethod sortMethod = byRarity;

  Ref<UICanvasPanel> _canvasPanel;
  std::shared_ptr<const UICardFactory> _cardFactory;
  Ref<ModalDialog> _modalDialog;
  Ref<UICardTab> teamCardTabHack;
  Ref<Label> sortMethodText;
  Node cardBackSelected;

  // The creature's page.
  std::array<FontMaterial, 4> attackTextMaterials;  // By suit.
  Ref<Image> creatureAttackImage, SpecialPowerIcon;
  Ref<Label> creaturePageName, creaturePageAttack, creatureAttackDescription;
  Ref<Label> creaturePageSpecial, creaturePageSpecialDescription;
  Node characterPivotRT;
  Ref<AnimatedFX> AnimChargeMeterUI;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void MakeTiles();
  void MakeTile(const std::string& name, Ref<Card> creature);
  // Returns how many tiles tall it is.
  int LayOutColumn(int suit);
  Ref<UITeamInspectorCard> PlaceTile(const std::string& name, int suit, int row);
  void onInfoPressed(const Card& card);
  void ShowFigure(const Card& card);
  void showCardInfo(Node card, Ref<Card> creature);

  std::vector<std::string> allCharacters;
  Node contentRect;
  Node cardInspector;  // The frame round the chosen tile.
  Node characterObject;
  float cardSelectFactor = 1;
};

}  // namespace Vantu
