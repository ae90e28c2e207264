// The pieces of interface that the online services bring, for the scenes that show them.
#pragma once

#include "content/kit/kit.h"

class SurveyRewardClaimDialogController;
class UISocialMediaBannerController;

namespace OnlineViews {

// The start screen's controller, with its buttons at the foot of `canvas` and its dialog above that.
void AddStartScreen(Node canvas);

// For the loading screen.
Ref<UISocialMediaBannerController> AddSocialBanner(Node parent, const Spot& spot);

// For the map. The button shows only while a survey is on offer.
void AddSurveyButton(Node parent, const Spot& spot);
void AddSurveyPrompt(Node canvas);
// The reward panel presents it, and dims what is behind.
Ref<SurveyRewardClaimDialogController> AddSurveyClaimDialog(Node canvas);

}  // namespace OnlineViews
