// The value that each feature starts a run with. A name that is asked for and not listed here is on.

#include "core/storage/features.h"

#include "platform/device/launch_options.h"
#include "platform/scene/resources.h"

namespace {

const ContentRegistration kFeatures([] {
  FeatureAsset::Register("Production", true);
  FeatureAsset::Register("Instant Charge Specials", true);  // Without it no card ever charges.
  FeatureAsset::Register("Highlight Charged Cards", true);
  FeatureAsset::Register("Random Battles", true);
  FeatureAsset::Register("Bloom", true);
  FeatureAsset::Register("Snapshotting", false);

  FeatureAsset::Register("DebugMode", LaunchOptions::Current().developer);
  FeatureAsset::Register("Debug Disable Saving", false);
  FeatureAsset::Register("Debug Force Random Battles", false);
  FeatureAsset::Register("Debug Unlock All Enemies", false);
});

}  // namespace
