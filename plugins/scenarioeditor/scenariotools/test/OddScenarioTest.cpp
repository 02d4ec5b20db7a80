// Merges, validation and the time shift over scenarios of odd shapes: platforms without points, static
// platforms, equal times, tables without columns or rows and call signs with pattern characters. Nothing
// crashes, a refusal names the entity, and no platform is removed unless its data reached the receiver.

#include <cctype>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/scenarioeditor/scenariotools/AdjustScenarioTimes.h"
#include "plugins/scenarioeditor/scenariotools/AutoMerge.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/scenariotools/PlatformMerge.h"
#include "plugins/scenarioeditor/scenariotools/ValidateScenario.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

using MergeTest::track;

// One odd scenario and what the automatic merge should make of it. The count is taken after the
// platforms reported as merged were removed, and an empty warning means that the notices are not
// checked.
struct Shape
{
  const char* what;
  // A function rather than ready ids, because the parameters are made before the fixture's host
  // exists and platforms can be created only once it does.
  std::function<std::vector<uint64_t>()> build;
  size_t platformsAfterMerge;
  std::string warning;
};

class OddScenarioTest : public ::testing::TestWithParam<Shape>
{
protected:
  ShellTest::EditorHost editor;
};

TEST_P(OddScenarioTest, NoToolCrashesAndNothingIsLostUnreported)
{
  const Shape& shape = GetParam();
  const std::vector<uint64_t> group = shape.build();
  // Started after the build, so it collects what the tools report and nothing from setting up the
  // shape.
  kelTest::NotifyCapture notices;
  std::vector<uint64_t> merged;
  QtSep::AutoMerge().merge(group, &merged);
  // Only platforms the merge reports as taken over are removed. One whose points were refused must
  // be missing from this list, so the static receiver's shape still counts 2 platforms.
  for (const uint64_t id : merged)
    DOVeri::removeEntity(id, false);
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  EXPECT_EQ(shape.platformsAfterMerge, platforms.size());
  if (!shape.warning.empty())
  {
    EXPECT_NE(std::string::npos, notices.text().find(shape.warning)) << notices.text();
  }
  QtSep::ValidateScenario validator;
  EXPECT_EQ(0, validator.validate());
  // Keeps the year and moves the start by 60 s, so the shift also runs over the shape's odd data.
  QtSep::AdjustScenarioTimes().execute(DOVeri::getReferenceYear(), DOVeri::clockGetBegin() + 60.0);
  DOVeri::UniqueID_t fillTrack = 0;
  // A refusal is accepted here, since not every shape need yield a fill track. Where one is made,
  // it is used for the back fill and then removed.
  if (QtSep::CommonMerge::FillTrack(&fillTrack, group.front(), -1e9, 1e9, 1, false))
  {
    std::vector<QtSep::DropOut> dropOuts;
    QtSep::CommonMerge::CalculateBackFillTrack(fillTrack, {group.begin(), group.end()}, -1e9, 1e9, 15.0, &dropOuts,
      false, {1, 2});
    DOVeri::removeEntity(fillTrack, false);
  }
}

// Adds one table without columns and one with a column but no rows, and returns the platform so
// the call can stand inside a shape's list.
uint64_t withEmptyTables(uint64_t platform)
{
  MergeTest::table(platform, "NoColumns", {});
  MergeTest::table(platform, "NoRows", {"Speed"});
  return platform;
}

INSTANTIATE_TEST_SUITE_P(Shapes, OddScenarioTest,
  ::testing::Values(
    Shape{"a platform without points", [] {
            // Created with a point that is then flushed, which leaves a platform without any. It
            // is made first but listed second, and its call sign holds characters with a meaning
            // in patterns.
            const uint64_t empty = track("a.b*(c)", {10.0});
            DOVeri::flushEntityData(empty, DOVeri::FLUSH_TSPI);
            return std::vector<uint64_t>{track("a.b*(c)", {20.0, 30.0}), empty};
          }, 1, ""},
    Shape{"a static receiver", [] { return std::vector<uint64_t>{track("site", {-1.0}), track("site", {5.0, 9.0})}; },
      2, "The points of platform site"},
    Shape{"equal times", [] { return std::vector<uint64_t>{track("twin", {10.0, 10.0}), track("twin", {10.0})}; }, 1,
      ""},
    Shape{"tables without columns or rows",
      [] { return std::vector<uint64_t>{track("tab", {1.0, 2.0}), withEmptyTables(track("tab", {3.0, 4.0}))}; }, 1,
      ""}),
  [](const ::testing::TestParamInfo<Shape>& info) {
    // GoogleTest takes only letters, digits and underscores in these names, so "a static receiver"
    // becomes "a_static_receiver". Descriptions must stay distinct after this replacement.
    std::string name = info.param.what;
    for (char& c : name)
      c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
  });

}
