// The playtest's account of its slowest frames: the slowest 1 % of them, and what they did.

#include <gmock/gmock.h>

#include "playtest/run.h"

namespace {

TEST(SlowestFrames, CountsWhatTheSlowestOnePerCentDid) {
  SlowestFrames slowest;
  // 1 000 frames of 0 to 999 ms, out of order; every tenth loads a page and every fifth paints all.
  for (int i = 0; i < 1000; ++i) {
    const int ms = (i * 7) % 1000;
    slowest.Add({.number = i,
                 .milliseconds = static_cast<float>(ms),
                 .scene = "Woods",
                 .repainted = ms % 5 == 0 ? 1.f : 0.5f,
                 .work = {.pagesLoaded = ms % 10 == 0 ? 1 : 0, .loadingMs = ms % 10 == 0 ? 2.f : 0.f}});
  }
  const Json report = slowest.Report();
  EXPECT_EQ(report["frames"].AsInt(), 10);
  EXPECT_EQ(report["fromMs"].AsFloat(), 990);
  EXPECT_EQ(report["paintedWhole"].AsInt(), 2);  // 990 and 995.
  EXPECT_EQ(report["loadingPages"].AsInt(), 1);
  EXPECT_EQ(report["loadingMs"].AsFloat(), 2);
  ASSERT_EQ(report["slowest"].Size(), 5);
  EXPECT_EQ(report["slowest"][0]["ms"].AsFloat(), 999);
  EXPECT_EQ(report["slowest"][0]["frame"].AsInt(), 857);  // 857 * 7 = 5999.
  EXPECT_EQ(report["slowest"][4]["ms"].AsFloat(), 995);
}

TEST(SlowestFrames, KeepsNoMoreThanItCanReportWhenTheRunIsLong) {
  SlowestFrames slowest;
  for (int i = 0; i < 100'000; ++i) slowest.Add({.number = i, .milliseconds = static_cast<float>(i % 500)});
  const Json report = slowest.Report();
  EXPECT_EQ(report["frames"].AsInt(), 100) << "as many as were kept, though 1 % is 1 000";
  EXPECT_EQ(report["fromMs"].AsFloat(), 499);
  EXPECT_EQ(report["slowest"][0]["ms"].AsFloat(), 499);
}

}  // namespace
