/*
 * Feeds each file in a target's corpus folder to that target and expects no exception, as one test
 * per target. A file that cannot be read fails as well.
 */
#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "platform/device/files.h"

namespace {

using Corpus = testing::TestWithParam<FuzzTarget>;

TEST_P(Corpus, IsSurvived) {
  for (const auto& file :
       std::filesystem::directory_iterator(std::filesystem::path(ORVIA_CORPUS) / GetParam().name)) {
    EXPECT_NO_THROW(GetParam().feed(Files::Read(file).value())) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(, Corpus, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
