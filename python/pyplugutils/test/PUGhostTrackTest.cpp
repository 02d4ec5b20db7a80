/*
 * Runs ghost tracks against the test host's scenario data and checks what lands on the combined
 * track. Points fed through the data API reach a ghost track by its registered call-back, whereas
 * application events are handed to it directly with listenToEvents. An event alone therefore
 * changes nothing in the host, and a platform reported as removed can still be fed to show that
 * copying has stopped.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "python/pyplugutils/PUGhostTrack.h"
#include "testing/PluginDataHost.h"

namespace
{

/// A ghost track over the host's real scenario data.
class PUGhostTrackTest : public ::testing::Test
{
protected:
  /// Adds a point at the time to the platform, as a feed does.
  void feed(DOVeri::UniqueID_t id, double time)
  {
    // The altitude follows the time: a feed at 10.0 gives 1010.0.
    const DOVeri::PIPlatformPoint point(time, DOVeri::PIPoint(0.5, 0.25, 1000.0 + time), DOVeri::PI_INVALID_POINT,
                                        DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
                                        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    ASSERT_EQ(DOVeri::addDataPoint(id, &point), 0);
  }

  size_t points(DOVeri::UniqueID_t id) const { return static_cast<size_t>(DOVeri::getNumberDataPoints(id)); }

  std::vector<std::string> ghostEntries(DOVeri::UniqueID_t id) const
  {
    std::vector<DOVeri::PICategoryDataPoint> entries;
    DOVeri::retrieveAllCategoryData(id, &entries);
    std::vector<std::string> texts;
    for (const DOVeri::PICategoryDataPoint& entry : entries)
      texts.push_back(entry.category + "=" + entry.value);
    return texts;
  }

  // Being a fixture member, the host outlives the ghost tracks local to a test body, whose
  // destructors still remove call-backs from it.
  kelTest::PluginDataHost host;
};

TEST_F(PUGhostTrackTest, WaitsForAPlatformOfTheNameAndFollowsItWhenItIsAdded)
{
  PUGhostTrack::PUGhostTrack ghost("combined");
  ghost.ghost("golf");
  EXPECT_EQ(ghost.getCurrentGhostTrack(), 0u);
  const DOVeri::UniqueID_t other = host.platform("Golf");  // letter case differs: no match
  // The cast is needed because events carry a non-const void pointer; the handler just reads the
  // id.
  ghost.listenToEvents(PI_APPEVENT_ADDPLATFORM, const_cast<DOVeri::UniqueID_t*>(&other));
  EXPECT_EQ(ghost.getCurrentGhostTrack(), 0u);

  const DOVeri::UniqueID_t golf = host.platform("golf", 5.0);
  ghost.listenToEvents(PI_APPEVENT_ADDPLATFORM, const_cast<DOVeri::UniqueID_t*>(&golf));
  EXPECT_EQ(ghost.getCurrentGhostTrack(), golf);
  ASSERT_NE(ghost.getID(), 0u);
  EXPECT_EQ(points(ghost.getID()), 1u);  // the platform's last point
  feed(golf, 10.0);
  feed(other, 10.0);
  // One point came from the add event and one from golf's feed; the other platform's feed is not
  // copied.
  EXPECT_EQ(points(ghost.getID()), 2u);
}

TEST_F(PUGhostTrackTest, AfterTheFileClosesAndAnotherLoadsItFollowsTheNameAgainInANewTrack)
{
  const DOVeri::UniqueID_t hotel = host.platform("hotel");
  PUGhostTrack::PUGhostTrack byName("named");
  byName.ghost("hotel");
  // Following by name copies no existing point, so this feed is what creates the track. The ghost
  // track that follows by id further down needs no feed, since it copies the current point at
  // once.
  feed(hotel, 10.0);
  const DOVeri::UniqueID_t first = byName.getID();
  ASSERT_NE(first, 0u);
  PUGhostTrack::PUGhostTrack byId("numbered");
  byId.ghost(hotel);
  ASSERT_NE(byId.getID(), 0u);

  for (PUGhostTrack::PUGhostTrack* ghost : {&byName, &byId})
  {
    // The host keeps its platforms here, so "hotel" is found again under its old id while the new
    // combined track gets a different one.
    ghost->listenToEvents(PI_APPEVENT_CLOSEFILE, nullptr);
    EXPECT_EQ(ghost->getID(), 0u);
    ghost->listenToEvents(PI_APPEVENT_LOADFILE, nullptr);
  }
  EXPECT_NE(byName.getID(), 0u);
  EXPECT_NE(byName.getID(), first);
  EXPECT_EQ(byName.getCurrentGhostTrack(), hotel);
  // There is one entry because the load event makes the track first and then records the name on
  // it.
  EXPECT_EQ(ghostEntries(byName.getID()), std::vector<std::string>({"named Ghost=hotel"}));
  // The id was forgotten at closing and no name was kept, so loading has nothing to resume.
  EXPECT_EQ(byId.getID(), 0u);
  EXPECT_EQ(byId.getCurrentGhostTrack(), 0u);
  feed(hotel, 20.0);
  EXPECT_EQ(points(byName.getID()), 1u);  // the track was made without a point: this is its first
}

TEST_F(PUGhostTrackTest, TheRemovalOfTheFollowedPlatformStopsTheCopies)
{
  const DOVeri::UniqueID_t india = host.platform("india");
  PUGhostTrack::PUGhostTrack ghost("combined");
  ghost.ghost(india);
  const DOVeri::UniqueID_t combined = ghost.getID();
  ASSERT_NE(combined, 0u);
  ghost.listenToEvents(PI_APPEVENT_REMOVEOBJECT, nullptr);  // no entity data: ignored
  EXPECT_EQ(ghost.getCurrentGhostTrack(), india);
  DOVeri::UniqueID_t removed = india;
  ghost.listenToEvents(PI_APPEVENT_REMOVEOBJECT, &removed);
  EXPECT_EQ(ghost.getCurrentGhostTrack(), 0u);
  EXPECT_EQ(ghost.getCurrentGhostTrackName(), "");
  feed(india, 10.0);
  // The single point is the one copied when following began; the feed after the removal event
  // added none.
  EXPECT_EQ(points(combined), 1u);
  EXPECT_EQ(ghost.getID(), combined);
}

// The id is stored before the header is read, so it is reported even though no platform has it.
TEST_F(PUGhostTrackTest, AnUnknownIdIsKeptWithoutACallback)
{
  const DOVeri::UniqueID_t juliet = host.platform("juliet");
  PUGhostTrack::PUGhostTrack ghost("combined");
  ghost.ghost(juliet);
  const DOVeri::UniqueID_t combined = ghost.getID();
  ghost.ghost(DOVeri::UniqueID_t(987654));
  EXPECT_EQ(ghost.getCurrentGhostTrack(), 987654u);
  // The first switch to juliet left no entry either, because the combined track did not exist yet
  // when it would have been recorded.
  EXPECT_TRUE(ghostEntries(combined).empty());  // the unreadable header adds no entry
  feed(juliet, 10.0);  // the old call-back sees the point but no longer copies it
  EXPECT_EQ(points(combined), 1u);
}

TEST_F(PUGhostTrackTest, WithoutAScenarioNoTrackIsMade)
{
  const DOVeri::UniqueID_t kilo = host.platform("kilo");
  // The platform is made beforehand; mode 0 then stands for a scenario that is not initialized,
  // which stops the creation of the combined track but not the following.
  host.scenario.mode = 0;
  PUGhostTrack::PUGhostTrack ghost("combined");
  ghost.ghost(kilo);
  EXPECT_EQ(ghost.getCurrentGhostTrack(), kilo);
  EXPECT_EQ(ghost.getID(), 0u);
}

}
