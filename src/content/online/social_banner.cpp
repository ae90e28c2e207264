// The loading screen's invitation to visit the game's pages.

#include "content/kit/screens.h"
#include "content/online/online_views.h"
#include "online/social/social_media_buttons.h"
#include "platform/widgets/canvas_group.h"
#include "ui/buttons/ui_label_button.h"

// Builds the banner as a view, which holds a labelled button and a pressable icon, and a
// controller that drives it and is returned. The caller's spot gives only anchor and position, as
// the size is fixed, and the banner starts transparent.
Ref<UISocialMediaBannerController> OnlineViews::AddSocialBanner(Node parent, const Spot& spot) {
  const Node root = Kit::Group(parent, "SocialBanner", {spot.anchor, spot.at, {360, 84}});
  const auto view = root->Add<UISocialMediaButton>();
  view->_canvasGroup = root->Add<CanvasGroup>(0);
  view->_button =
      Kit::LabelButton(root, "Visit", Tone::Quiet, {Anchor::Right, {-136, 0}, {272, 76}}, "SOCIAL_VISIT");
  view->_iconButton = Kit::Pressable(
      Kit::Picture(root, "Icon", "social_facebook", {Anchor::Left, {40, 0}, {84, 84}})->Object());

  const auto banner = root->Add<UISocialMediaBannerController>();
  banner->_button = view;
  return banner;
}
