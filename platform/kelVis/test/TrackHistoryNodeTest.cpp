// The track's window of records follows its update slice: played forwards it reads on from where it
// stopped; records added or removed between updates read it again, and a jump back in time reads
// it again up to the records it keeps. Between records the drawn track follows the platform and its
// ticks the clock.

#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <osg/ref_ptr>
#include "kelData/MemoryDataSlice.h"
#include "kelVis/TrackHistoryNode.h"

namespace {

typedef kelData::MemoryDataSlice<kelData::PlatformUpdate> Slice;

/// Stores an update at `time` whose x tags it.
void add(Slice& slice, double time, double x)
{
  auto* update = new kelData::PlatformUpdate;
  update->set_time(time);
  update->set_x(x);
  update->set_y(0.0);
  update->set_z(0.0);
  slice.insert(update);
}

void add(Slice& slice, double time) { add(slice, time, time); }

/// The tags of the records drawn, oldest first.
std::vector<double> recordsDrawn(const kelVis::TrackHistoryNode& track)
{
  std::vector<double> tags;
  for (size_t i = 0; i < track.getNumRecords(); ++i)
    tags.push_back(track.getPoints()[i].x());
  return tags;
}

TEST(TrackHistoryNodeTest, TheWindowFollowsRecordsAddedAndRemovedAndJumpsInTime)
{
  Slice slice;
  for (int time = 0; time <= 5; ++time)
    add(slice, time);
  osg::ref_ptr<kelVis::TrackHistoryNode> track = new kelVis::TrackHistoryNode;
  kelData::TrackPrefs prefs;
  prefs.set_trackdrawmode(kelData::TrackPrefs::LINE);
  prefs.set_tracklength(2);
  track->setPrefs(prefs, osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f));
  const osg::Vec3d now(-1.0, 0.0, 0.0);
  track->update(slice, 3.0, now);
  ASSERT_EQ(recordsDrawn(*track), (std::vector<double>{ 1, 2, 3 }));

  const struct
  {
    const char* what;
    std::function<void()> change;
    double time;
    std::vector<double> records;
    bool readAgain;
  } steps[] = {
    { "played forwards", [] {}, 4.0, { 2, 3, 4 }, false },
    { "the same time, nothing changed", [] {}, 4.0, { 2, 3, 4 }, false },
    { "added within the window", [&] { add(slice, 2.5); }, 4.0, { 2, 2.5, 3, 4 }, true },
    { "added ahead, then passed", [&] { add(slice, 4.5); }, 4.6, { 3, 4, 4.5 }, true },
    { "jumped back", [] {}, 2.2, { 1, 2 }, true },
    { "played forwards again", [] {}, 3.0, { 1, 2, 2.5, 3 }, false },
    { "jumped back within the window", [] {}, 2.0, { 0, 1, 2 }, true },
    { "played forwards from there", [] {}, 3.0, { 1, 2, 2.5, 3 }, false },
    { "jumped back to a record's time", [] {}, 2.5, { 1, 2, 2.5 }, true },
    { "added before the window, then jumped back", [&] { add(slice, 0.5); }, 2.0, { 0, 0.5, 1, 2 }, true },
    { "the oldest removed", [&] { slice.limitByPoints(3); }, 4.6, { 4, 4.5 }, true },
    { "one added and one removed, with the same count and first time",
      [&] {
        add(slice, 4.0, 40.0);
        slice.limitByPoints(3);
      },
      4.6, { 40, 4.5 }, true },
    { "flushed", [&] { slice.flush(); }, 4.6, {}, true },
    { "added after the flush", [&] { add(slice, 4.65); }, 4.7, { 4.65 }, true },
  };
  for (const auto& step : steps)
  {
    const std::uint64_t epoch = track->getEpoch();
    step.change();
    track->update(slice, step.time, now);
    EXPECT_EQ(recordsDrawn(*track), step.records) << step.what;
    EXPECT_EQ(track->getNumPoints(), step.records.size() + 1) << "where the platform is now comes last: " << step.what;
    EXPECT_EQ(track->getEpoch() != epoch, step.readAgain) << step.what;
  }
}

TEST(TrackHistoryNodeTest, BetweenItsRecordsTheTrackFollowsThePlatformAndItsTicksTheClock)
{
  Slice slice;
  add(slice, 0.0);
  add(slice, 10.0);
  osg::ref_ptr<kelVis::TrackHistoryNode> track = new kelVis::TrackHistoryNode;
  kelData::TrackPrefs prefs;
  prefs.set_trackdrawmode(kelData::TrackPrefs::POINT);
  prefs.set_tracklength(20);
  prefs.mutable_timeticks()->set_drawstyle(kelData::TrackPrefs::TimeTickPrefs::POINT);
  prefs.mutable_timeticks()->set_interval(1.0);
  prefs.mutable_timeticks()->set_largeintervalfactor(0);
  track->setPrefs(prefs, osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f));
  // No record is read after the first step: each later one changes the platform's place alone or the
  // clock's tick alone.
  const struct
  {
    const char* what;
    double time;
    osg::Vec3d current;
    size_t ticks;
  } steps[] = {
    {"first drawn", 2.5, {2.5, 0.0, 0.0}, 3},
    {"the platform moved on within the tick", 2.8, {2.8, 0.0, 0.0}, 3},
    {"the clock passed a tick, the platform where it was", 3.2, {2.8, 0.0, 0.0}, 4},
  };
  for (const auto& step : steps)
  {
    track->update(slice, step.time, step.current);
    ASSERT_FALSE(track->getTrack().vertices.empty()) << step.what;
    EXPECT_EQ(track->getTrack().vertices.back(), step.current) << step.what;
    ASSERT_EQ(track->getTicks().size(), 2u);
    EXPECT_EQ(track->getTicks()[0].vertices.size(), step.ticks) << step.what;
  }
}

}
