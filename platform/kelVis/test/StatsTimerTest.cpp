// Statistics timers record their spans in the view's camera statistics.

#include <gtest/gtest.h>
#include <osg/FrameStamp>
#include <osg/Stats>
#include <thread>
#include "kelVis/ScopedStatsTimer.h"
#include "kelVis/ScopedStatsTimerToken.h"
#include "kelVis/View.h"

TEST(StatsTimerTest, RecordsSpansInTheViewsStatisticsAsTheFrequencySays)
{
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
  // Spans are filed under the view's current frame number, so the lookups below must ask for frame
  // 7.
  view->getFrameStamp()->setFrameNumber(7);
  osg::Stats* stats = view->getCamera()->getStats();
  ASSERT_NE(stats, nullptr);

  kelVis::StatsTimer timer(view, "Work", kelVis::StatsTimer::RECORD_ALWAYS);
  {
    kelVis::ScopedStatsTimer scoped(timer);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // sleep_for may oversleep but not return early, so only a lower bound can be checked.
  EXPECT_GE(timer.lastMilliseconds(), 2.0);
  double recorded = 0.0;
  ASSERT_TRUE(stats->getAttribute(7, "Work", recorded));
  EXPECT_DOUBLE_EQ(recorded, timer.lastMilliseconds());

  kelVis::StatsTimer quiet(view, "Quiet", kelVis::StatsTimer::RECORD_WHEN_SHOWN);
  quiet.start();
  quiet.stop();
  EXPECT_FALSE(stats->getAttribute(7, "Quiet", recorded)) << "not collected";
  // With RECORD_WHEN_SHOWN, a span reaches the statistics only while its name is being collected,
  // so the same start and stop now leave an entry.
  stats->collectStats("Quiet", true);
  quiet.start();
  quiet.stop();
  EXPECT_TRUE(stats->getAttribute(7, "Quiet", recorded));

  { kelVis::ScopedStatsTimerToken token(view, "Token"); }
  // The token's block has closed by now, and its span must be recorded without an explicit stop.
  EXPECT_TRUE(stats->getAttribute(7, "Token", recorded));
  timer.stop();  // not running: nothing happens
}
