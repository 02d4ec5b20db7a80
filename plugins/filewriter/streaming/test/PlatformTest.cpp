// The streaming platform over the host's real data store: live points written from the host's position at
// the file start to the closing time, platforms made only at a close, static and Marker platforms, the
// "Live Logging" commands, and points that arrive during a file transition.

#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/filewriter/streaming/Beams.h"
#include "plugins/filewriter/streaming/Delay.h"
#include "plugins/filewriter/streaming/Platform.h"
#include "plugins/filewriter/streaming/test/StreamingHost.h"

using namespace FileWriterLib;
using Lines = std::vector<std::string>;

namespace
{

/// An id the host's store does not know: it delivers no position for it.
constexpr unsigned long UNSTORED = 999;

class PlatformTest : public ::testing::Test, public FileWriterTest::StreamingHost
{
protected:
  static Lines made(unsigned long id, const std::vector<double>& times)
  {
    Lines lines{"platform " + std::to_string(id), "overlay " + std::to_string(id)};
    for (double time : times)
      lines.push_back(point(id, time));
    return lines;
  }
  static std::string point(unsigned long id, double time)
  {
    std::ostringstream line;
    line << "point " << id << ' ' << time;
    return line.str();
  }
  void command(Platform& platform, const std::string& value)
  {
    platform.addDelay(std::make_unique<CategoryDataDelay>(format, platform.uniqueId(),
      DOVeri::PICategoryDataPoint(1.0, "Live Logging", value)));
  }
};

TEST_F(PlatformTest, LivePointsAreWrittenFromTheHostsPositionAtTheFileStartToTheClosingTime)
{
  const uint64_t id = storedPlatform({0.0, 10.0, 20.0, 30.0});
  Platform platform(format, id, 5.0);
  platform.addData(pointAt(3.0), 12.0);
  EXPECT_TRUE(format.take().empty());
  platform.addData(pointAt(12.0), 12.0);
  EXPECT_EQ(made(id, {5.0, 12.0}), format.take());
  EXPECT_EQ(Platform::Made, platform.state());

  // Points later than the report's time wait for a later report or the close; both of one time are kept, as the host
  // keeps them.
  platform.addData(pointAt(18.0), 16.0);
  platform.addData(pointAt(18.0), 16.0);
  platform.addData(pointAt(15.0), 15.0);
  EXPECT_EQ((Lines{point(id, 15.0)}), format.take());
  platform.addData(pointAt(21.0), 20.0);
  EXPECT_EQ((Lines{point(id, 18.0), point(id, 18.0)}), format.take());
  platform.close(5.0, 20.0);
  EXPECT_EQ((Lines{point(id, 20.0)}), format.take());

  // The next file makes it again on its next point, from the host's position at the new start.
  platform.configure(20.0, false);
  EXPECT_FALSE(platform.active());
  platform.addData(pointAt(25.0), 25.0);
  EXPECT_EQ(made(id, {20.0, 21.0, 25.0}), format.take());
}

TEST_F(PlatformTest, APlatformNeverMadeIsWrittenAtTheCloseWithAStartAndAnEndPoint)
{
  Platform platform(format, UNSTORED, 0.0);
  platform.addData(pointAt(10.0), 5.0);
  EXPECT_TRUE(format.take().empty());
  EXPECT_TRUE(platform.pending(0.0, 20.0));
  EXPECT_TRUE(platform.pending(0.0, 10.0));
  EXPECT_TRUE(platform.pending(10.0, 20.0));
  EXPECT_FALSE(platform.pending(0.0, 9.0));
  EXPECT_FALSE(platform.pending(11.0, 20.0));
  platform.close(0.0, 20.0);
  EXPECT_EQ(made(UNSTORED, {10.0, 20.0}), format.take());

  // A point held at the close time itself lies in the file.
  Platform atTheEnd(format, UNSTORED, 0.0);
  atTheEnd.addData(pointAt(20.0), 5.0);
  atTheEnd.close(0.0, 20.0);
  EXPECT_EQ(made(UNSTORED, {20.0, 20.0}), format.take());
}

TEST_F(PlatformTest, AStaticPlatformIsWrittenAtEveryCloseAndAtOnceWithAnOpenEndOnceItHostsAnEntity)
{
  Platform platform(format, UNSTORED, 0.0);
  platform.addData(pointAt(-1.0), 0.0);
  for (double start : {0.0, 10.0})
  {
    platform.configure(start, false);
    platform.close(start, start + 10.0);
    EXPECT_EQ(made(UNSTORED, {-1.0}), format.take());
    EXPECT_EQ(Platform::StaticAtClose, platform.state());
  }
  platform.configure(20.0, false);
  BeamRae beam(format, 50, platform);
  platform.addChild(&beam);
  EXPECT_EQ(made(UNSTORED, {-1.0}), format.take());
  EXPECT_EQ(Platform::StaticMade, platform.state());
  platform.configure(30.0, false);
  EXPECT_EQ(made(UNSTORED, {-1.0}), format.take());

  // Only a flush of a remapped platform takes its lone static point.
  Platform flushed(format, UNSTORED, 0.0);
  flushed.addData(pointAt(-1.0), 0.0);
  flushed.flush(PluginClient::Interfaces::LiveLoggingInterface::FLUSH_RECURSIVE);
  EXPECT_TRUE(flushed.pending(0.0, 10.0));
  flushed.flush(PluginClient::Interfaces::LiveLoggingInterface::FLUSH_REMAPPED);
  EXPECT_FALSE(flushed.pending(0.0, 10.0));
}

TEST_F(PlatformTest, LiveLoggingCommandsChangeOnlyAPlatformNotYetMadeExceptMarker)
{
  /// The platform before the commands: never made, made in this file, or made in the file before, so that it
  /// is Made but not active.
  enum Start
  {
    Fresh,
    MadeNow,
    MadeBefore
  };
  struct Case
  {
    Start start;
    std::vector<std::string> values;
    Platform::State state;
  };
  const std::vector<Case> cases = {
    {Fresh, {"Ignore"}, Platform::Ignore},
    {MadeNow, {"Ignore"}, Platform::Made},
    {Fresh, {"Pending"}, Platform::Pending},
    {MadeNow, {"Pending"}, Platform::Made},
    {Fresh, {"Pending", "Active"}, Platform::NotMade},
    {MadeBefore, {"Pending", "Active"}, Platform::Made},
    {Fresh, {"Active"}, Platform::NotMade},
    {MadeBefore, {"Active"}, Platform::NotMade},
    {MadeNow, {"Active"}, Platform::Made},
    {Fresh, {"Ignore", "Active"}, Platform::Ignore},
    {Fresh, {"Marker"}, Platform::Marker},
    {MadeNow, {"Marker"}, Platform::Marker},
    {Fresh, {"marker"}, Platform::NotMade},
  };
  for (const Case& c : cases)
  {
    Platform platform(format, UNSTORED, 0.0);
    if (c.start != Fresh)
      platform.addData(pointAt(1.0), 1.0);
    if (c.start == MadeBefore)
      platform.configure(10.0, false);
    for (const std::string& value : c.values)
      command(platform, value);
    EXPECT_EQ(c.state, platform.state()) << c.values.back() << " from start " << c.start;
  }
  format.take();

  // An ignored platform writes nothing of its own nor of what it hosts; a pending one waits for Active.
  Platform ignored(format, UNSTORED, 0.0);
  BeamRae beam(format, 50, ignored);
  ignored.addChild(&beam);
  command(ignored, "Ignore");
  ignored.addData(pointAt(1.0), 1.0);
  beam.addData(DOVeri::PIBeamPoint(1.0, 0.5, 0.0, 10.0));
  EXPECT_FALSE(ignored.pending(0.0, 10.0));
  ignored.close(0.0, 10.0);
  Platform pending(format, UNSTORED, 0.0);
  command(pending, "Pending");
  pending.addData(pointAt(1.0), 1.0);
  EXPECT_TRUE(format.take().empty());
  command(pending, "Active");
  pending.addData(pointAt(2.0), 2.0);
  Lines expected = made(UNSTORED, {1.0, 2.0});
  expected.push_back("category 999 1 Live Logging Pending");
  expected.push_back("category 999 1 Live Logging Active");
  EXPECT_EQ(expected, format.take());
}

TEST_F(PlatformTest, AMarkerPlatformIsWrittenFromTheHostsFirstTwoStoredPointsClippedToTheWindow)
{
  const uint64_t id = storedPlatform({0.0, 30.0});
  Platform platform(format, id, 0.0);
  command(platform, "Marker");
  platform.addData(pointAt(5.0), 5.0);
  EXPECT_TRUE(platform.pending(0.0, 1.0));
  platform.close(10.0, 20.0);
  EXPECT_EQ((Lines{"platform " + std::to_string(id), point(id, 10.0), point(id, 20.0), "overlay " + std::to_string(id)}),
    format.take());
}

TEST_F(PlatformTest, PointsAfterAPendingTransitionWaitForTheNextFile)
{
  const uint64_t id = storedPlatform({0.0, 30.0});
  Platform platform(format, id, 0.0);
  platform.addData(pointAt(10.0), 10.0);
  format.take();
  platform.startTransition(20.0);
  platform.addData(pointAt(25.0), 21.0);
  platform.addData(pointAt(19.0), 21.0);
  platform.close(0.0, 20.0);
  EXPECT_EQ((Lines{point(id, 19.0), point(id, 20.0)}), format.take());
  platform.endTransition();
  platform.configure(20.0, false);
  platform.addData(pointAt(26.0), 26.0);
  EXPECT_EQ(made(id, {20.0, 25.0, 26.0}), format.take());
}

TEST_F(PlatformTest, PointsHeldWhilePendingBeforeTheFileStartAreNotWrittenIntoTheNextFile)
{
  const uint64_t id = storedPlatform({0.0, 30.0});
  Platform platform(format, id, 0.0);
  command(platform, "Pending");
  platform.addData(pointAt(5.0), 5.0);
  platform.close(0.0, 10.0);
  platform.configure(10.0, false);
  command(platform, "Active");
  EXPECT_TRUE(format.take().empty());
  platform.addData(pointAt(12.0), 12.0);
  EXPECT_EQ(made(id, {10.0, 12.0}), format.take());

  // Made only at the close of the next file, from what the host holds at its start and end.
  Platform closing(format, id, 0.0);
  command(closing, "Pending");
  closing.addData(pointAt(5.0), 5.0);
  closing.configure(10.0, false);
  command(closing, "Active");
  closing.close(0.0, 20.0);
  EXPECT_EQ(made(id, {10.0, 20.0}), format.take());

  // A point held at the data start itself lies in the next file: it is written there, where the host has
  // no position to stand in for it.
  Platform atStart(format, UNSTORED, 0.0);
  command(atStart, "Pending");
  atStart.addData(pointAt(10.0), 10.0);
  atStart.close(0.0, 10.0);
  atStart.configure(10.0, false);
  command(atStart, "Active");
  EXPECT_TRUE(format.take().empty());
  atStart.addData(pointAt(12.0), 12.0);
  EXPECT_EQ(made(UNSTORED, {10.0, 12.0}), format.take());
}

TEST_F(PlatformTest, TheCloseAddsTheHostsPositionOnlyWhenTheLastPointLiesAMicrosecondOrMoreBeforeIt)
{
  const struct
  {
    double lastPoint;
    bool endPoint;
  } cases[] = {{20.0 - 5e-7, false}, {20.0 - 2e-6, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.lastPoint);
    const uint64_t id = storedPlatform({0.0, 30.0});
    Platform platform(format, id, 5.0);
    platform.addData(pointAt(6.0), 6.0);
    platform.addData(pointAt(c.lastPoint), 20.0);
    format.take();
    platform.close(5.0, 20.0);
    EXPECT_EQ(c.endPoint ? Lines{point(id, 20.0)} : Lines{}, format.take());
  }
}

TEST_F(PlatformTest, APlatformSentNothingInAFileIsWrittenThereAsTheHostDrawsItOnlyWhereAnEarlierFileMadeIt)
{
  // Over the file from 20 to 40 s the feed sends nothing, or only a point past the file's end, which waits for the
  // file after it: a platform made in the file before is written as the host draws it over the file, one never made
  // is not, though the host draws it there too.
  const struct
  {
    const char* what;
    bool madeBefore;
    std::vector<double> held;
  } cases[] = {
    {"made before, nothing sent", true, {}},
    {"made before, a point past the end", true, {45.0}},
    {"never made, nothing sent", false, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const uint64_t id = storedPlatform({0.0, 10.0, 50.0});
    Platform platform(format, id, 5.0);
    if (c.madeBefore)
    {
      platform.addData(pointAt(10.0), 10.0);
      platform.close(5.0, 20.0);
      format.take();
    }
    platform.configure(20.0, false);
    for (double time : c.held)
      platform.addData(pointAt(time), 30.0);
    EXPECT_EQ(c.madeBefore, platform.pending(20.0, 40.0));
    platform.close(20.0, 40.0);
    EXPECT_EQ(c.madeBefore ? made(id, {20.0, 40.0}) : Lines{}, format.take());
  }
}

TEST_F(PlatformTest, TheEndOfALateSpanMakesAPlatformOfItsHeldPointsOnlyWhereItWaitsToBeMadeOfThem)
{
  // The next file begins at 20 s; the late span after it ends at 30 s.
  const struct
  {
    const char* what;
    bool stored;
    const char* command;
    double held;
    bool written;
  } cases[] = {
    {"a point held", false, nullptr, 25.0, true},
    {"a pending platform's point", false, "Pending", 25.0, false},
    {"a static point", true, nullptr, -1.0, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const uint64_t id = c.stored ? storedPlatform({0.0, 50.0}) : UNSTORED;
    Platform platform(format, id, 20.0);
    if (c.command)
      command(platform, c.command);
    platform.addData(pointAt(c.held), 20.0);
    format.take();
    platform.writeHeldPoints(30.0);
    EXPECT_EQ(c.written ? made(id, {c.held}) : Lines{}, format.take());
  }
}

}
