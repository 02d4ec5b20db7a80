// The deferred writes: their keys, which repeats may be dropped, what counts as the same value, and the
// window in which each is written.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/filewriter/streaming/Delay.h"
#include "plugins/filewriter/streaming/test/RecordingFormat.h"

using namespace FileWriterLib;
using FileWriterTest::RecordingFormat;

namespace
{

/// A delay kind: a delay of it with the given value variant (0 and 1 differ) at a time.
struct Kind
{
  // Both variants must return this key, so it may not depend on the value.
  const char* key;
  // Whether a repeat of the same value may be dropped; shouldFilter must then follow areEqual, and
  // otherwise stay false.
  bool canFilter;
  // Returns a new object that the caller owns; the tests put it into a unique_ptr at once.
  std::function<Delay*(RecordingFormat&, int variant, double time)> make;
  const char* writtenAt5; ///< the line the variant 0 delay writes at time 5
};

const std::vector<Kind>& kinds()
{
  // Built once, so each entry keeps its address and the test can tell a kind from the others by
  // comparing addresses.
  static const std::vector<Kind> table = {
    {"LaserMaxRangeDelay", false,
      [](RecordingFormat& f, int v, double t) { return new LaserMaxRangeDelay(f, 7, t, 100.0 + v); },
      "maxRange 7 5 100"},
    {"LaserWidthDelay", false, [](RecordingFormat& f, int v, double t) { return new LaserWidthDelay(f, 7, t, 2 + v); },
      "width 7 5 2"},
    {"LaserOffsetDelay", false,
      [](RecordingFormat& f, int v, double t) { return new LaserOffsetDelay(f, 7, DOVeri::PILaserOffset(t, 1, 2, v)); },
      "offset 7 5"},
    {"LobDrawStyleDelay", true,
      [](RecordingFormat& f, int v, double t) {
        // Only the last argument varies, and it is the value that ends the recorded line: 5 for
        // variant 0.
        return new LobDrawStyleDelay(f, 7, DOVeri::PILobDrawStyle(t, 1, 2, 3, 4, 5 + v));
      },
      "drawStyle 7 5 5"},
    {"ColorDelay", true,
      [](RecordingFormat& f, int v, double t) { return new ColorDelay(f, 7, t, DOVeri::PI_OBJECT_BEAM, 0xff00 + v); },
      "color 2 7 5 65280"},
    {"StateDelay", true,
      [](RecordingFormat& f, int v, double t) { return new StateDelay(f, 7, t, DOVeri::PI_OBJECT_GATE, v == 0); },
      "state 4 7 5 1"},
    {"ProjectorOnOffDelay", true,
      [](RecordingFormat& f, int v, double t) { return new ProjectorOnOffDelay(f, 7, t, v == 1); },
      "projectorOn 7 5 0"},
    {"CategoryDataDelay:mode", true,
      [](RecordingFormat& f, int v, double t) {
        // The category name is part of the key while its value is not, so "a" and "b" share one
        // key but are unequal.
        return new CategoryDataDelay(f, 7, DOVeri::PICategoryDataPoint(t, "mode", v == 0 ? "a" : "b"));
      },
      "category 7 5 mode a"},
    {"GenericDataDelay:tag", true,
      [](RecordingFormat& f, int v, double t) {
        // The recorded line shows the tag but not its value, so only areEqual tells the two
        // variants apart.
        return new GenericDataDelay(f, 7, DOVeri::PIGenericDataPoint(t, 3.0, "tag", v == 0 ? "x" : "y"));
      },
      "generic 7 5 3 tag"},
  };
  return table;
}

TEST(DelayTest, EachKindHasItsKeyComparesItsValueOnlyAndDropsRepeatsWhenItMay)
{
  RecordingFormat format;
  for (const Kind& kind : kinds())
  {
    SCOPED_TRACE(kind.key);
    std::unique_ptr<Delay> first(kind.make(format, 0, 5.0));
    // The same value four seconds later: it must still be equal, which shows that the time is not
    // compared.
    std::unique_ptr<Delay> repeat(kind.make(format, 0, 9.0));
    std::unique_ptr<Delay> other(kind.make(format, 1, 5.0));
    EXPECT_EQ(kind.key, first->key());
    EXPECT_EQ(kind.key, other->key());
    EXPECT_EQ(kind.canFilter, first->canFilter());
    EXPECT_TRUE(repeat->areEqual(first.get()));
    EXPECT_FALSE(other->areEqual(first.get()));
    EXPECT_FALSE(first->areEqual(nullptr));
    // An equal repeat is filtered only for the kinds that allow it; the laser kinds keep every
    // repeat.
    EXPECT_EQ(kind.canFilter, repeat->shouldFilter(first.get()));
    EXPECT_FALSE(other->shouldFilter(first.get()));
    EXPECT_FALSE(repeat->shouldFilter(nullptr));
    // Delays of different kinds must be unequal even with the same id, time and variant, so
    // areEqual has to check the type before the value.
    for (const Kind& another : kinds())
      if (&another != &kind)
      {
        std::unique_ptr<Delay> foreign(another.make(format, 0, 5.0));
        EXPECT_FALSE(first->areEqual(foreign.get())) << another.key;
      }

    // The clone is written in a window of no width, 5 to 5, and the original in 0 to 10. Both must
    // give the same line, so a clone loses nothing that is written.
    std::unique_ptr<Delay> copy(first->clone(5.0));
    EXPECT_TRUE(copy->areEqual(first.get()));
    copy->write(5.0, 5.0);
    first->write(0.0, 10.0);
    EXPECT_EQ((std::vector<std::string>{kind.writtenAt5, kind.writtenAt5}), format.take());
  }
}

TEST(DelayTest, IsWrittenInsideItsWindowBothEndsIncludedAndAlwaysWhenTimeless)
{
  struct Case
  {
    double time;
    bool written;
  };
  // The neighbouring doubles just below 5 and just above 10 show that the bounds have no
  // tolerance. Only -1.0 stands for timeless; -2.0 is an ordinary time before the window.
  const std::vector<Case> cases = {{5.0, true}, {10.0, true}, {7.5, true}, {std::nextafter(5.0, 0.0), false},
    {std::nextafter(10.0, 20.0), false}, {-1.0, true}, {-2.0, false}};
  RecordingFormat format;
  for (const Case& c : cases)
  {
    ColorDelay delay(format, 3, c.time, DOVeri::PI_OBJECT_PLATFORM, 1);
    delay.write(5.0, 10.0);
    EXPECT_EQ(c.written ? 1u : 0u, format.take().size()) << c.time;
  }
  // A timeless delay is written with its own -1, not with the start of the window.
  ColorDelay timeless(format, 3, -1.0, DOVeri::PI_OBJECT_PLATFORM, 1);
  timeless.write(100.0, 200.0);
  EXPECT_EQ(std::vector<std::string>{"color 1 3 -1 1"}, format.take());
}

TEST(DelayTest, SameColourOfAnotherTypeIsEqualAndANotANumberRangeNeverIs)
{
  RecordingFormat format;
  ColorDelay platform(format, 3, 1.0, DOVeri::PI_OBJECT_PLATFORM, 9);
  ColorDelay beam(format, 3, 2.0, DOVeri::PI_OBJECT_BEAM, 9);
  EXPECT_TRUE(beam.shouldFilter(&platform));
  // NaN compares unequal to itself, so two unknown ranges never count as a repeat. areEqual is
  // tested directly, because shouldFilter is false for this kind anyway.
  LaserMaxRangeDelay unknown(format, 3, 1.0, std::nan(""));
  LaserMaxRangeDelay again(format, 3, 2.0, std::nan(""));
  EXPECT_FALSE(again.areEqual(&unknown));
}

TEST(DelayTest, GenericDataCloneCarriesItsCurrentDuration)
{
  RecordingFormat format;
  GenericDataDelay generic(format, 4, DOVeri::PIGenericDataPoint(10.0, 20.0, "tag", "x"));
  // Changed after construction from 20 to 6, so a clone built from the original point alone would
  // fail the check below.
  generic.setDuration(6.0);
  std::unique_ptr<Delay> copy(generic.clone(12.0));
  EXPECT_EQ(12.0, copy->time());
  EXPECT_EQ(6.0, static_cast<GenericDataDelay&>(*copy).duration());
}

}
