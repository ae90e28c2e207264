// Features whose value or name comes from the build.
#pragma once

#include <string>
#include <utility>

#include "core/extensions/text.h"
#include "core/storage/features.h"

// Meant for another system, and so off on this one whatever it was given.
class PlatformSpecificFeatureAsset : public FeatureAsset {
 public:
  PlatformSpecificFeatureAsset(std::string name, bool enabled) : FeatureAsset(std::move(name), enabled) {
    Disable();
  }
};

namespace Build {

// Stands for a compile-time symbol, whose spelling may differ from the feature's name.
class CompileSymbolAsset : public FeatureAsset {
 public:
  CompileSymbolAsset(std::string name, bool enabled, std::string customId = {})
      : FeatureAsset(std::move(name), enabled), customId(std::move(customId)) {}

  const std::string& Id() const { return Extensions::IsBlank(customId) ? Name : customId; }

 private:
  std::string customId;
};

}  // namespace Build
