// The pieces of interface that the online services bring, for the scenes that show them.
#pragma once

#include "content/kit/kit.h"

class SurveyRewardClaimDialogController;
class UILinkAccountDialog;
class UISocialMediaBannerController;

namespace OnlineViews {

// Closed at first. While the account is linked, its buttons offer to unlink it.
Ref<UILinkAccountDialog> AddLinkAccountDialog(Node canvas);
// The button that opens the link-account dialog. It slides away while the dialog would offer nothing.
void AddAccountButton(Node parent, const Spot& spot, Node dialogs);
// The emblem of the network that the player logged in with.
void AddLoginMethodIcon(Node parent, const Spot& spot);

// For the loading screen.
Ref<UISocialMediaBannerController> AddSocialBanner(Node parent, const Spot& spot);

// For the map. The button shows only while a survey is on offer.
void AddSurveyButton(Node parent, const Spot& spot);
void AddSurveyPrompt(Node canvas);
// The reward panel presents it, and dims what is behind.
Ref<SurveyRewardClaimDialogController> AddSurveyClaimDialog(Node canvas);

}  // namespace OnlineViews
