// What is on each of the wheels.

#include "economy/prize_wheel/prize_wheel_service.h"

#include "economy/prize_wheel/prize_selector.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace {

using namespace PrizeWheel;
using enum RewardCategories;
using Wheel = Data::PrizeWheelDefinitionAsset;

// Each is {category, amount, weight}, clockwise from the star. The star's weight counts for a fiftieth of any
// other's, so it comes up about once in eighty spins.
// clang-format off
const Wheel kEnergyWheel{"energy", {{
    {Star, 1, 12},  {Energy, 1, 4}, {Coins, 50, 2},  {Energy, 2, 3}, {Redeals, 1, 2},
    {Energy, 1, 4}, {Coins, 150, 1}, {Energy, 3, 1}, {Redeals, 2, 1}}}};
const Wheel kRedealsWheel{"redeals", {{
    {Star, 1, 12},   {Redeals, 1, 4}, {Coins, 50, 4},  {Redeals, 2, 2}, {Coins, 100, 2},
    {Redeals, 1, 4}, {Coins, 250, 1}, {Redeals, 3, 1}, {Coins, 25, 2}}}};
const Wheel kPowersWheel{"redeals-and-powers", {{
    {Star, 1, 12},   {Redeals, 1, 4}, {Powers, 1, 3}, {Coins, 50, 4}, {Redeals, 2, 2},
    {Coins, 100, 2}, {Powers, 1, 3},  {Redeals, 3, 1}, {Coins, 250, 1}}}};
// clang-format on

void BuildService(Node root) {
  const auto selector = root->Add<DefaultPrizeWheelPrizeSelector>();
  selector->_energyWheel = kEnergyWheel;
  selector->_redealsWheel = kRedealsWheel;
  selector->_redealsAndPowersWheel = kPowersWheel;

  const auto service = root->Add<PrizeWheelService>();
  service->_defaultPrizes = kRedealsWheel;
  service->_prizeSelector = selector;
  service->_weightingScheme = std::make_shared<DefaultPrizeWeightingSchemeAsset>();
  service->_adUnit = Resources::Load<AdUnitAsset>("PrizeWheel");

  root->Add<PrizeWheelRemoteOverride>()->_service = service;
}

const ContentRegistration kPrizeWheelService([] {
  Template::Register(std::string(PrizeWheelService::kTemplate), BuildService);
});

}  // namespace
