// Lasers, lines of bearing and projectors in the streaming model: negative sample times, projectors that
// stay silent until complete, and the field of view a projector carries into the next file.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/filewriter/streaming/Delay.h"
#include "plugins/filewriter/streaming/LasersAndLobs.h"
#include "plugins/filewriter/streaming/Platform.h"
#include "plugins/filewriter/streaming/Projector.h"
#include "plugins/filewriter/streaming/test/StreamingHost.h"

using namespace FileWriterLib;
using Lines = std::vector<std::string>;

namespace
{

class LasersLobsAndProjectorsTest : public ::testing::Test, public FileWriterTest::StreamingHost
{
protected:
  LasersLobsAndProjectorsTest() { format.setScenarioTime(12.0); }

  /// Makes the platform in the file from start on, with a point at start + 1.
  void makePlatform(double start)
  {
    platform_.configure(start, false);
    platform_.addData(pointAt(start + 1.0), start + 1.0);
    EXPECT_EQ(4u, format.take().size());
  }

  uint64_t id_ = storedPlatform({0.0, 40.0});
  /// The last count lines written when the platform's file closes at end.
  Lines closingLines(double end, size_t count)
  {
    platform_.close(platform_.startTime(), end);
    const Lines lines = format.take();
    EXPECT_LE(count, lines.size());
    return count <= lines.size() ? Lines(lines.end() - count, lines.end()) : lines;
  }

  const std::string platformId_ = std::to_string(id_);
  Platform platform_{format, id_, 5.0};
};

TEST_F(LasersLobsAndProjectorsTest, ALaserKeepsANegativeSampleTimeWhileALineOfBearingTakesTheScenarioTime)
{
  Laser laser(format, 30, platform_);
  Lob lob(format, 31, platform_);
  platform_.addChild(&laser);
  platform_.addChild(&lob);
  makePlatform(5.0);
  laser.addData(DOVeri::PILaserPoint(-3.0, 0.1, 0.2, 0.3));
  lob.addData(DOVeri::PILobPoint(-3.0, 0.1, 0.2, 100.0));
  EXPECT_EQ((Lines{"lob " + std::to_string(id_) + " 31", "lobData 31 12"}), format.take());
  laser.addData(DOVeri::PILaserPoint(8.0, 0.1, 0.2, 0.3));
  laser.addDelay(std::make_unique<LaserMaxRangeDelay>(format, 30, 9.0, 500.0));
  EXPECT_EQ((Lines{"laser " + std::to_string(id_) + " 30", "laserData 30 8", "maxRange 30 9 500"}), format.take());
  // Without a sample in the next file neither is written there.
  platform_.close(5.0, 20.0);
  format.take();
  makePlatform(20.0);
  platform_.close(20.0, 30.0);
  const Lines closing = format.take();
  for (const std::string& line : closing)
    EXPECT_TRUE(line.rfind("point ", 0) == 0) << line;
}

TEST_F(LasersLobsAndProjectorsTest, AProjectorIsWrittenOnlyOnceCompleteAndCarriesItsFieldOfViewIntoLaterFiles)
{
  Projector projector(format, 40, platform_, "lamp");
  platform_.addChild(&projector);
  makePlatform(5.0);
  projector.addData(DOVeri::PIProjectorPoint(7.0, 10.0));
  projector.addDelay(std::make_unique<ProjectorOnOffDelay>(format, 40, 7.0, true));
  projector.close(5.0, 12.0);
  EXPECT_TRUE(format.take().empty());

  // Samples after the platform's last point wait for the platform's close.
  projector.setRasterFile("map.png");
  projector.addData(DOVeri::PIProjectorPoint(8.0, 20.0));
  EXPECT_TRUE(format.take().empty());
  const std::string header = "projector " + platformId_ + " 40 lamp map.png";
  EXPECT_EQ((Lines{header, "fov 40 8 20"}), closingLines(20.0, 2));

  // The next file starts with the last field of view at the window start before its first sample.
  makePlatform(20.0);
  projector.addData(DOVeri::PIProjectorPoint(25.0, 30.0));
  EXPECT_EQ((Lines{header, "fov 40 20 20", "fov 40 25 30"}), closingLines(30.0, 3));
  // A file without a sample still writes the last field of view at its start.
  makePlatform(30.0);
  EXPECT_EQ((Lines{header, "fov 40 30 30"}), closingLines(40.0, 2));
}

TEST_F(LasersLobsAndProjectorsTest, AProjectorPickedUpWithoutANameTheHostDoesNotKnowIsCalledUnknown)
{
  Projector projector(format, 41, platform_, "");
  platform_.addChild(&projector);
  makePlatform(5.0);
  projector.addData(DOVeri::PIProjectorPoint(7.0, 10.0));
  EXPECT_TRUE(format.take().empty());
  projector.setRasterFile("map.png");
  projector.addData(DOVeri::PIProjectorPoint(8.0, 10.0));
  EXPECT_EQ((Lines{"projector " + platformId_ + " 41 Unknown map.png", "fov 41 8 10"}), closingLines(20.0, 2));
}

}
