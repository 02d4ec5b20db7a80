#include "plugins/videorecorder/IntervalSaving.h"

#include <gtest/gtest.h>

namespace {

// A look cuts once the interval has run out while recording with cutting on, looks again while
// cutting is on, and stops looking once it is off during a recording.
TEST(IntervalSaving, CutsOnceTheIntervalHasRunOut)
{
  const struct
  {
    bool enabled;
    bool recording;
    int minutes;
    double elapsed;
    IntervalSaving::Check check;
  } cases[] = {
    {true, true, 1, 30.0, IntervalSaving::WAIT},
    {true, true, 1, 59.9, IntervalSaving::WAIT},
    {true, true, 1, 60.0, IntervalSaving::CUT},
    {true, true, 2, 90.0, IntervalSaving::WAIT},
    {true, true, 2, 120.0, IntervalSaving::CUT},
    {false, true, 1, 600.0, IntervalSaving::IDLE},
    {true, false, 1, 600.0, IntervalSaving::WAIT},
    {false, false, 1, 600.0, IntervalSaving::IDLE},
  };
  for (const auto& row : cases)
  {
    IntervalSaving saving;
    saving.setMinutes(row.minutes);
    saving.begin(1000.0);
    EXPECT_EQ(row.check, saving.check(row.enabled, row.recording, 1000.0 + row.elapsed))
      << row.enabled << row.recording << " " << row.minutes << " " << row.elapsed;
  }
}

TEST(IntervalSaving, LengthsBelowOneMinuteKeepTheLength)
{
  IntervalSaving saving;
  EXPECT_EQ(60, saving.minutes());
  for (int minutes : {0, -5})
  {
    saving.setMinutes(minutes);
    EXPECT_EQ(60, saving.minutes()) << minutes;
  }
  saving.setMinutes(1);
  EXPECT_EQ(1, saving.minutes());
}

}
