// The streaming entity base through the scenario and its hosted kinds: deferred writes in time order, the
// last states that start the next file, timed generic data cut at the windows, and removal.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/filewriter/streaming/Beams.h"
#include "plugins/filewriter/streaming/Delay.h"
#include "plugins/filewriter/streaming/Entity.h"
#include "plugins/filewriter/streaming/Platform.h"
#include "plugins/filewriter/streaming/test/RecordingFormat.h"
#include "testing/PluginDataHost.h"

using namespace FileWriterLib;
using FileWriterTest::RecordingFormat;
using Lines = std::vector<std::string>;

namespace
{

// Each test drives scenario_ by hand and compares the lines this causes with format_.take(), which
// also empties the record, so a check covers only what was written since the one before.
class EntityTest : public ::testing::Test, public kelTest::PluginDataHost
{
protected:
  std::unique_ptr<ColorDelay> color(double time, unsigned int value)
  {
    // Recorded as "color 0 0 time value": the object type, 0 for PI_OBJECT_NONE, then the entity
    // id 0.
    return std::make_unique<ColorDelay>(format_, 0, time, DOVeri::PI_OBJECT_NONE, value);
  }
  std::unique_ptr<GenericDataDelay> generic(double time, double duration)
  {
    return std::make_unique<GenericDataDelay>(format_, 0, DOVeri::PIGenericDataPoint(time, duration, "tag", "x"));
  }

  RecordingFormat format_;
  Scenario scenario_{format_, 0};
};

TEST_F(EntityTest, DelaysQueuedBeforeTheEntityIsMadeAreWrittenInTimeOrderAndTheOlderOnesOnlyRecorded)
{
  scenario_.addDelay(color(8.0, 2));
  scenario_.addDelay(color(3.0, 1));
  scenario_.addDelay(std::make_unique<StateDelay>(format_, 0, -1.0, DOVeri::PI_OBJECT_NONE, true));
  scenario_.addDelay(color(6.0, 3));
  scenario_.addDelay(color(6.0, 4));
  EXPECT_TRUE(scenario_.pending(0.0, 0.0));
  scenario_.writeHeader(4.0);
  scenario_.close(4.0, 10.0);
  // The window starts at 4, so the color at 3 is left out, while the state at -1 is written
  // although it lies before the start. The two colors at 6 keep the order they were queued in.
  EXPECT_EQ((Lines{"scenario 24", "state 0 0 -1 1", "color 0 0 6 3", "color 0 0 6 4", "color 0 0 8 2"}),
    format_.take());
  EXPECT_FALSE(scenario_.pending(0.0, 0.0));

  // The next file starts with every key's last state, re-timed to its start unless timeless, and writes them
  // even though they repeat what the old file ended with.
  scenario_.configure(10.0, false);
  EXPECT_FALSE(scenario_.active());
  scenario_.writeHeader(10.0);
  scenario_.close(10.0, 20.0);
  // The color queued last, 4 at time 6, is not the last in time: 2 at time 8 is, so that one is
  // carried over and moved to 10.
  EXPECT_EQ((Lines{"scenario 24", "state 0 0 -1 1", "color 0 0 10 2"}), format_.take());
}

TEST_F(EntityTest, OfTwoLastStatesAtOneTimeTheLaterQueuedStartsTheNextFile)
{
  scenario_.writeHeader(0.0);
  format_.setScenarioTime(5.0);
  scenario_.addDelay(color(5.0, 1));
  scenario_.addDelay(color(5.0, 2));
  // Repeats the value just written, so it adds no line within this file.
  scenario_.addDelay(color(5.0, 2));
  EXPECT_EQ((Lines{"scenario 24", "color 0 0 5 1", "color 0 0 5 2"}), format_.take());
  scenario_.configure(10.0, false);
  scenario_.close(10.0, 20.0);
  EXPECT_EQ((Lines{"color 0 0 10 2"}), format_.take());
}

TEST_F(EntityTest, AnActiveEntityWritesWhatIsDueAtOnceAndDropsWhatPredatesItsStart)
{
  scenario_.writeHeader(10.0);
  format_.setScenarioTime(12.0);
  scenario_.addDelay(color(9.0, 1));
  scenario_.addDelay(color(14.0, 2));
  scenario_.addDelay(color(11.0, 3));
  // The color at 9 lies before the start at 10 and is dropped, 14 lies after the scenario time 12
  // and waits, and 11 is written at once.
  EXPECT_EQ((Lines{"scenario 24", "color 0 0 11 3"}), format_.take());
  // A pending transition holds back what lies after it.
  scenario_.startTransition(13.0);
  format_.setScenarioTime(15.0);
  scenario_.addDelay(color(12.5, 4));
  // The color at 14 is due by the scenario time 15 but lies after the transition at 13, so it
  // stays queued.
  EXPECT_EQ((Lines{"color 0 0 12.5 4"}), format_.take());
  scenario_.endTransition();
  scenario_.addDelay(color(15.0, 5));
  EXPECT_EQ((Lines{"color 0 0 14 2", "color 0 0 15 5"}), format_.take());
}

TEST_F(EntityTest, TimedGenericDataAreCutAtTheWindowsAndDroppedOnceExpired)
{
  scenario_.addGeneric(generic(10.0, 20.0));
  scenario_.addGeneric(generic(1.0, 2.0));
  scenario_.addGeneric(generic(20.0, 5.0));
  scenario_.writeHeader(0.0);
  scenario_.close(5.0, 20.0);
  // The datum from 10 to 30 is cut at 20, which leaves a length of 10. The one from 1 to 3 ended
  // before the window, and the one at 20 begins only at its end and is left to the next.
  EXPECT_EQ((Lines{"scenario 24", "generic 0 10 10 tag"}), format_.take());
  scenario_.close(20.0, 40.0);
  // The first datum's rest runs from 20 to 30; the other fits whole, from 20 to 25.
  EXPECT_EQ((Lines{"generic 0 20 10 tag", "generic 0 20 5 tag"}), format_.take());
  scenario_.close(40.0, 60.0);
  EXPECT_TRUE(format_.take().empty());
}

TEST_F(EntityTest, RemovalListsTheDescendantsDepthFirstInChildOrder)
{
  Platform platform(format_, 1, 0.0);
  BeamRae first(format_, 2, platform);
  Gate gate(format_, 3, first);
  BeamRae second(format_, 4, platform);
  BeamTarget stranger(format_, 5, platform);
  platform.addChild(&first);
  first.addChild(&gate);
  platform.addChild(&second);
  // Never passed to addChild, so taking it away must leave the two real children in place.
  platform.losingChild(&stranger);

  std::vector<Entity*> removed;
  platform.remove(10.0, removed);
  // The entity being removed is not in the list itself, and the gate comes right after its beam,
  // before the second beam.
  EXPECT_EQ((std::vector<Entity*>{&first, &gate, &second}), removed);

  // A removed child leaves its host, which then no longer removes it.
  Platform hosted(format_, 6, 0.0);
  BeamRae beam(format_, 7, hosted);
  BeamRae other(format_, 8, hosted);
  hosted.addChild(&beam);
  hosted.addChild(&other);
  removed.clear();
  beam.remove(10.0, removed);
  EXPECT_TRUE(removed.empty());
  hosted.remove(10.0, removed);
  EXPECT_EQ((std::vector<Entity*>{&other}), removed);
}

}
