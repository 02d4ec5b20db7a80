// The merge helpers over the host's real scenario data: the empty receiving platform, call signs, the track
// colour, the merge-source record, the replacement of points and the list helpers.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

using QtSep::CommonMerge;
using MergeTest::generics;
using MergeTest::pointTimes;
using MergeTest::track;

// Calls the merge helpers on small platforms and judges the outcome by reading back the header,
// point times, generic data and category data. The test framework builds a new fixture for each
// test, so the host member exists before the body adds its first platform. Where creating a
// platform or replacing points is refused, the checks look at the returned value and also at what
// was left unchanged.
class CommonMergeTest : public ::testing::Test
{
protected:
  ShellTest::EditorHost editor;
};

TEST_F(CommonMergeTest, TheEmptyPlatformKeepsTheSourcesIconAndOriginalIdUnderTheNewCallSign)
{
  const uint64_t source = track("Alpha", {10.0, 20.0}, 7);
  // Gives the source generic data besides its two points, so the empty checks below show that only
  // header fields are carried over.
  const DOVeri::PIGenericDataPoint fuel(10.0, -1.0, "Fuel", "full");
  DOVeri::createGenericData(source, &fuel);
  const uint64_t merged = CommonMerge::CreateEmptyPlatform(source, "Alpha_Merge");
  ASSERT_NE(0u, merged);
  DOVeri::PIPlatformHeader header;
  ASSERT_EQ(0, DOVeri::getHeader(merged, &header));
  EXPECT_EQ("Alpha_Merge", header.callsign);
  EXPECT_EQ("aircraft", header.iconName);
  EXPECT_EQ(7u, header.originalID);
  EXPECT_TRUE(pointTimes(merged).empty());
  EXPECT_TRUE(generics(merged).empty());

  const uint64_t radar = ShellTest::beam(source, "Radar");
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  // The platform count is taken before and after, since a returned 0 alone would not show that no
  // half-made platform stayed behind.
  EXPECT_EQ(0u, CommonMerge::CreateEmptyPlatform(radar, "Radar_Merge")) << "a beam is no platform";
  std::vector<DOVeri::UniqueID_t> after;
  DOVeri::getPlatformList(&after);
  EXPECT_EQ(platforms.size(), after.size());
}

TEST_F(CommonMergeTest, CallSignsAreReadAndWrittenThroughTheHeader)
{
  const uint64_t plane = track("plane", {10.0});
  EXPECT_EQ("plane", CommonMerge::GetPlatformCallSign(plane));
  CommonMerge::SetPlatformCallSign(plane, "jet");
  EXPECT_EQ("jet", CommonMerge::GetPlatformCallSign(plane));
  // An id that no entity holds reads as "N/A", not as an empty call sign.
  EXPECT_EQ("N/A", CommonMerge::GetPlatformCallSign(plane + 1000));
}

TEST_F(CommonMergeTest, TheTrackColourIsDecimalGenericDataWithAGreenDefault)
{
  const uint64_t plane = track("plane", {10.0, 50.0});
  // 16711935 is 0x00FF00FF, opaque green with red in the highest byte and alpha in the lowest.
  EXPECT_EQ(16711935u, CommonMerge::GetColorFromGeneric(plane, 20.0));
  CommonMerge::SetColor(plane, 10.0, 0xFF0000FFu);
  // The text reads as start time 10, duration -1, key and value; 4278190335 is 0xFF0000FF in
  // decimal.
  EXPECT_EQ((std::vector<std::string>{"10+-1 ORVANE_TrackColor=4278190335"}), generics(plane));
  // The value set at 10 holds at 20, while a query at 5 falls before it and gets the default.
  EXPECT_EQ(0xFF0000FFu, CommonMerge::GetColorFromGeneric(plane, 20.0));
  EXPECT_EQ(16711935u, CommonMerge::GetColorFromGeneric(plane, 5.0)) << "not yet in effect";
}

TEST_F(CommonMergeTest, TheMergeSourceNamesTheSourceItsSourcesAndItsOriginalId)
{
  struct Case
  {
    std::vector<std::string> sources;
    std::string value;
  };
  // The value joins the call sign, each source in time order with repeats kept, and the original
  // id 7; with no source, "No_Source" takes the middle place.
  for (const Case& test : {Case{{"A", "A", "B"}, "Alpha_A_A_B_7"}, Case{{}, "Alpha_No_Source_7"}})
  {
    SCOPED_TRACE(test.value);
    const uint64_t source = track("Alpha", {10.0}, 7);
    double time = 1.0;
    // The times 1, 2 and 3 give each value a point of its own, so the repeated A is really there
    // twice.
    for (const std::string& value : test.sources)
    {
      const DOVeri::PICategoryDataPoint point(time++, "Source", value);
      DOVeri::addCategoryData(source, &point);
    }
    // This category name differs from "Source" by one letter, so X in the result would mean that
    // names are matched too loosely.
    const DOVeri::PICategoryDataPoint other(1.0, "Sources", "X");
    DOVeri::addCategoryData(source, &other);
    const uint64_t merged = track("Alpha_Merge", {10.0});
    CommonMerge::MergePlatformSourceCategoryData(merged, source, 25.0);
    EXPECT_EQ((std::vector<std::string>{"25 Merge_Source=" + test.value}), MergeTest::categories(merged));
  }
}

TEST_F(CommonMergeTest, ReplacingPointsKeepsTheOldTrackWhenTheNewOneIsRefused)
{
  const uint64_t plane = track("plane", {10.0, 20.0});
  std::vector<DOVeri::PIPlatformPoint> points{ShellTest::platformPoint(30.0), ShellTest::platformPoint(40.0)};
  EXPECT_EQ(0, CommonMerge::ReplaceDataPoints(plane, points, true));
  EXPECT_EQ((std::vector<double>{30.0, 40.0}), pointTimes(plane));

  // The list becomes 35, 30, 40, its first point built from a time alone. The refusal returns 2,
  // and the old times 30 and 40 differ from the new list, so the check can tell which track
  // survived.
  points.insert(points.begin(), DOVeri::PIPlatformPoint(35.0));
  kelTest::NotifyCapture notices;
  EXPECT_EQ(2, CommonMerge::ReplaceDataPoints(plane, points, false));
  EXPECT_EQ((std::vector<double>{30.0, 40.0}), pointTimes(plane)) << "the track is not lost";
  EXPECT_NE(std::string::npos, notices.text().find("The new points of platform plane were refused")) << notices.text();

  // An empty list is not refused: it returns 0 and leaves the platform without points.
  EXPECT_EQ(0, CommonMerge::ReplaceDataPoints(plane, {}, false));
  EXPECT_TRUE(pointTimes(plane).empty());
}

TEST_F(CommonMergeTest, TheListHelpersEraseTheFirstEqualId)
{
  std::vector<DOVeri::UniqueID_t> list{4, 5, 4, 6};
  EXPECT_EQ(0, CommonMerge::DeletePlatform(4, &list));
  EXPECT_EQ((std::vector<DOVeri::UniqueID_t>{5, 4, 6}), list);
  EXPECT_EQ(1, CommonMerge::DeletePlatform(9, &list));
  // 9 is not in the list but 6 is, and the result is 0; it is 1 when nothing was erased, as with
  // {9} or no ids.
  EXPECT_EQ(0, CommonMerge::DeletePlatforms({9, 6}, &list));
  EXPECT_EQ((std::vector<DOVeri::UniqueID_t>{5, 4}), list);
  EXPECT_EQ(1, CommonMerge::DeletePlatforms({9}, &list));
  EXPECT_EQ(1, CommonMerge::DeletePlatforms({}, &list));
}

}
