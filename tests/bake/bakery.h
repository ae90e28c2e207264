// A private copy of the test sources, with a cache and a content folder of its own.
#pragma once

#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "platform/device/content_folder.h"
#include "platform/device/scratch_folder.h"

class Bakery : public testing::Test {
 protected:
  Bakery() {
    copy(BAKE_SOURCES, folder / "assets", std::filesystem::copy_options::recursive);
    ContentFolder::SetPath(folder / "content");
  }

  void Write(const std::string& source, std::string_view text) {
    ASSERT_TRUE(Files::Replace(folder / "assets" / source, text));
  }

  // True on success. What it said is left in `printed`.
  bool Run(std::string_view arguments) {
    const std::string command = fmt::format("cd '{0}' && XDG_CACHE_HOME='{0}/cache' '{1}' {2} >printed 2>&1",
                                            folder.Path().string(), BAKE_PROGRAM, arguments);
    const int status = std::system(command.c_str());
    printed = Files::Read(folder / "printed").value_or("");
    return status == 0;
  }

  testing::AssertionResult Bake() {
    const bool succeeded = Run("all content");
    return testing::AssertionResult(succeeded) << printed;
  }

  ScratchFolder folder;
  std::string printed;
};
