// Where gold is bought and spent. The gold meter and the shop itself are on the master canvas, for all
// scenes.
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class IAPSaleBannerController;
struct BattleStage;
struct Spot;

void BuildPurchasingService(Node root);
void BuildPricingService(Node root);
void BuildSalesService(Node root);

// The time that the sale has left, on a pill about 340 wide.
Ref<IAPSaleBannerController> AddSaleCountdown(Node parent, const Spot& spot);

// For as long as the scene lasts, the gold meter comes down with its middle that far from that corner, and
// its sale sign hangs from it so far along from its middle.
void DockGoldMeter(Node scene, Vec2 topCorner, Vec2 offset, float signAlong = 0);

// The purse, the button for more redeals and its dialog.
void BuildBattleShop(const BattleStage& stage);

// On a canvas of the map.
void AddNoLivesPanel(Node canvas);
