/*
 * Checks how plot and pair options reach the host and how typed values survive the trip. Numbers
 * cross as a double in doubles[0]; the int, colour and bool calls convert on the client side and
 * share operation 0 for reading and 2 for writing, while strings use 1 and 3. A plot is given by
 * an int in the record, a pair by its handle in pointers[0]. The table pins the records, and the
 * tests after it use hosts that return chosen or stored doubles to pin the conversions.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include "pluginapi/PILintraOptions.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/LintraFixtures.h"

using namespace PITest;
using namespace PILintra;

namespace
{

// Plot records hold operation, plot and option, as in {2, PLOT, 123}. Pair records have no plot,
// so the option moves up to ints[1], as in {2, 41}.
constexpr PIServerFunctions_t PLOT_OPTIONS = PI_SERVERFUNC_LINTRA_PLOTOPTION;
constexpr PIServerFunctions_t PAIR_OPTIONS = PI_SERVERFUNC_LINTRA_PAIROPTION;

// Reads send 0.0 or an empty string in the slot that the host is to fill, and that value is the
// result when nothing answers. Writes have no result to show, so their rows check the record
// alone. Colours are widened as unsigned numbers: 0xFFFFFFFF must be sent as 4294967295.0 and not
// as -1.0.
const CatchAllCase PLOT_OPTION_CALLS[] = {
  {"getPlotOption", resultOf([] { return getPlotOption(PLOT, PI_PLOTSET_AXISWIDTH); }), PLOT_OPTIONS, {0, PLOT, 19},
   {0.0}, {}, {}, writesDouble(0, 2.5), "0", "2.5"},
  {"getPlotOptionString", resultOf([] { return getPlotOptionString(PLOT, PI_PLOTSET_NAME); }), PLOT_OPTIONS,
   {1, PLOT, 0}, {}, {""}, {}, writesString(0, "north"), "", "north"},
  {"setPlotOption", effectOf([] { setPlotOption(PLOT, PI_PLOTSET_ALLTABS, 1.0); }), PLOT_OPTIONS, {2, PLOT, 123},
   {1.0}, {}, {}, writesNothing(), "", ""},
  {"setPlotOptionStringToEmptyText", effectOf([] { setPlotOptionString(PLOT, PI_PLOTSET_TITLE_LABEL, ""); }),
   PLOT_OPTIONS, {3, PLOT, 32}, {}, {""}, {}, writesNothing(), "", ""},
  {"getPairOption", resultOf([] { return getPairOption(PAIR, PI_PAIRSET_LINEWIDTH); }), PAIR_OPTIONS, {0, 5}, {0.0},
   {}, {PAIR}, writesDouble(0, 3.0), "0", "3"},
  {"getPairOptionString", resultOf([] { return getPairOptionString(PAIR, PI_PAIRSET_ICON_NAME); }), PAIR_OPTIONS,
   {1, 13}, {}, {""}, {PAIR}, writesString(0, "jet"), "", "jet"},
  {"setPairOption", effectOf([] { setPairOption(PAIR, PI_PAIRSET_DRAWORDER, 2.0); }), PAIR_OPTIONS, {2, 41}, {2.0},
   {}, {PAIR}, writesNothing(), "", ""},
  {"setPairOptionString", effectOf([] { setPairOptionString(PAIR, PI_PAIRSET_TEXT_CUSTOMTEXT, "lead"); }),
   PAIR_OPTIONS, {3, 35}, {}, {"lead"}, {PAIR}, writesNothing(), "", ""},

  // The typed accessors send the number calls' records.
  {"setPlotOptionColorOfAllBitsSet", effectOf([] { setPlotOptionColor(PLOT, PI_PLOTSET_BGCOLOR, 0xFFFFFFFFu); }),
   PLOT_OPTIONS, {2, PLOT, 3}, {4294967295.0}, {}, {}, writesNothing(), "", ""},
  {"setPlotOptionInt", effectOf([] { setPlotOptionInt(PLOT, PI_PLOTSET_PLOTTHEME, PI_PLOTTHEME_ORTHO); }),
   PLOT_OPTIONS, {2, PLOT, 71}, {2.0}, {}, {}, writesNothing(), "", ""},
  {"setPlotOptionBool", effectOf([] { setPlotOptionBool(PLOT, PI_PLOTSET_SHOWN, true); }), PLOT_OPTIONS,
   {2, PLOT, 2}, {1.0}, {}, {}, writesNothing(), "", ""},
  {"setPairOptionColor", effectOf([] { setPairOptionColor(PAIR, PI_PAIRSET_LINECOLOR, 0xFF7300FFu); }),
   PAIR_OPTIONS, {2, 4}, {4285726975.0}, {}, {PAIR}, writesNothing(), "", ""},
  {"setPairOptionInt", effectOf([] { setPairOptionInt(PAIR, PI_PAIRSET_TEXT_SIDE, PI_RECTSIDE_BOTTOMRIGHT); }),
   PAIR_OPTIONS, {2, 30}, {8.0}, {}, {PAIR}, writesNothing(), "", ""},
  {"setPairOptionBool", effectOf([] { setPairOptionBool(PAIR, PI_PAIRSET_SHOWN, false); }), PAIR_OPTIONS, {2, 10},
   {0.0}, {}, {PAIR}, writesNothing(), "", ""},
  {"getPlotOptionColor", resultOf([] { return getPlotOptionColor(PLOT, PI_PLOTSET_BGCOLOR); }), PLOT_OPTIONS,
   {0, PLOT, 3}, {0.0}, {}, {}, writesDouble(0, 4294967295.0), "0", "4294967295"},
  {"getPairOptionInt", resultOf([] { return getPairOptionInt(PAIR, PI_PAIRSET_ICON_ROTATION); }), PAIR_OPTIONS,
   {0, 14}, {0.0}, {}, {PAIR}, writesDouble(0, 8.0), "0", "8"},
  {"getPairOptionBool", resultOf([] { return getPairOptionBool(PAIR, PI_PAIRSET_ICON_SHOWN); }), PAIR_OPTIONS,
   {0, 15}, {0.0}, {}, {PAIR}, writesDouble(0, 1.0), "false", "true"},
  {"getPairOptionColor", resultOf([] { return getPairOptionColor(PAIR, PI_PAIRSET_TEXT_COLOR); }), PAIR_OPTIONS,
   {0, 31}, {0.0}, {}, {PAIR}, writesDouble(0, 4285726975.0), "0", "4285726975"},
};

INSTANTIATE_TEST_SUITE_P(PILintraOptions, CatchAllCall, testing::ValuesIn(PLOT_OPTION_CALLS), rowName<CatchAllCase>);

/// A host that answers every plot and pair number query with one value.
class OptionHost : public testing::Test
{
protected:
  // Sets the value that later number reads return, for plots and pairs alike. A test may call it
  // again to change the value between queries.
  void answers(double value)
  {
    // Earlier answers are dropped first, so that only the new value can reach the getters.
    host_.clearAnswers();
    // Operation 0 is the number read under both codes. The value is captured by copy because the
    // answer runs after this method has returned.
    for (PIServerFunctions_t code : {PLOT_OPTIONS, PAIR_OPTIONS})
      host_.answer(code, 0, [value](PI_DATA_CATCHALL& record) -> void* {
        record.doubles[0] = value;
        return nullptr;
      });
  }

private:
  // gtest builds a new fixture for each TEST_F, so answers set in one test do not carry over to
  // the next.
  RecordingHost host_;
};

TEST_F(OptionHost, IntGettersTruncateTowardZero)
{
  const struct
  {
    double value;
    // The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit an int, and its
    // negation would not have type int.
    int expected;
  } rows[] = {{2.9, 2}, {-2.9, -2}, {0.0, 0}, {2147483647.0, 2147483647}, {-2147483648.0, -2147483647 - 1}};
  for (const auto& row : rows)
  {
    answers(row.value);
    EXPECT_EQ(row.expected, getPlotOptionInt(PLOT, PI_PLOTSET_PRECISION_X)) << row.value;
    EXPECT_EQ(row.expected, getPairOptionInt(PAIR, PI_PAIRSET_DISPLAYPRECX)) << row.value;
  }
}

TEST_F(OptionHost, ColorGettersKeepTheLow32BitsOfTheTruncatedValue)
{
  const struct
  {
    double value;
    PIColor_t expected;
  } rows[] = {
    {2.9, 2u}, {-1.0, 0xFFFFFFFFu}, {4294967295.0, 0xFFFFFFFFu}, {4294967296.0, 0u}, {4285726975.0, 0xFF7300FFu}};
  for (const auto& row : rows)
  {
    answers(row.value);
    EXPECT_EQ(row.expected, getPlotOptionColor(PLOT, PI_PLOTSET_AXISCOLOR)) << row.value;
    EXPECT_EQ(row.expected, getPairOptionColor(PAIR, PI_PAIRSET_LINECOLOR)) << row.value;
  }
}

// The expected results are those of comparing the double itself with zero. 0.5 is true although it
// truncates to 0, a NaN is true because it is unequal to zero, and -0.0 is false because it equals
// 0.0. A bool getter built on the int getter would fail for 0.5 and for the NaN.
TEST_F(OptionHost, BoolGettersAreTrueForEverythingButZero)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    double value;
    bool expected;
  } rows[] = {{0.5, true}, {nan, true}, {0.0, false}, {-0.0, false}, {-1.0, true}};
  for (const auto& row : rows)
  {
    answers(row.value);
    EXPECT_EQ(row.expected, getPlotOptionBool(PLOT, PI_PLOTSET_SHOWN)) << row.value;
    EXPECT_EQ(row.expected, getPairOptionBool(PAIR, PI_PAIRSET_SHOWN)) << row.value;
  }
}

// A plain cast of a double that is out of range, or of a NaN, to an integer is undefined in C++,
// so the getters must deal with these values before converting. For ints, 1e12 gives the highest
// value and -1e12 the lowest; a NaN has no nearest end and gives 0.
TEST_F(OptionHost, ValuesBeyondTheirRangeGiveTheNearestEndAndANaNGivesZero)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  answers(1e12);
  EXPECT_EQ(std::numeric_limits<int>::max(), getPlotOptionInt(PLOT, PI_PLOTSET_PRECISION_X));
  answers(-1e12);
  EXPECT_EQ(std::numeric_limits<int>::min(), getPairOptionInt(PAIR, PI_PAIRSET_DISPLAYPRECX));
  answers(nan);
  EXPECT_EQ(0, getPlotOptionInt(PLOT, PI_PLOTSET_PRECISION_X));
  EXPECT_EQ(0u, getPlotOptionColor(PLOT, PI_PLOTSET_AXISCOLOR));
  answers(1e300);
  EXPECT_EQ(0xFFFFFFFFu, getPairOptionColor(PAIR, PI_PAIRSET_LINECOLOR)); // the low bits of the largest 64-bit value
}

// The host keeps one double for everything: operation 2 stores it and operation 0 returns it,
// whatever the plot, pair or option. Each value must therefore be read back before the next one is
// set. A double holds every 32-bit integer exactly, so colours and ints have to return without
// loss.
TEST(PILintraOptionsTest, TypedValuesComeBackUnchanged)
{
  RecordingHost host;
  double stored = 0.0;
  for (PIServerFunctions_t code : {PLOT_OPTIONS, PAIR_OPTIONS})
  {
    // The reference capture makes the write and read answers of both codes share the one stored
    // value.
    host.answer(code, 2, [&stored](PI_DATA_CATCHALL& record) -> void* {
      stored = record.doubles[0];
      return nullptr;
    });
    host.answer(code, 0, [&stored](PI_DATA_CATCHALL& record) -> void* {
      record.doubles[0] = stored;
      return nullptr;
    });
  }
  // 0x7FFFFFFF and 0x80000000 lie on either side of the sign bit, where signed and unsigned
  // readings of a colour part.
  for (PIColor_t color : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFF7300FFu, 0xFFFFFFFFu})
  {
    setPlotOptionColor(PLOT, PI_PLOTSET_GRIDCOLOR, color);
    EXPECT_EQ(color, getPlotOptionColor(PLOT, PI_PLOTSET_GRIDCOLOR));
    setPairOptionColor(PAIR, PI_PAIRSET_TEXT_BGCOLOR, color);
    EXPECT_EQ(color, getPairOptionColor(PAIR, PI_PAIRSET_TEXT_BGCOLOR));
  }
  for (int value : {0, -1, 123, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
  {
    setPlotOptionInt(PLOT, PI_PLOTSET_NUMGRIDS_X, value);
    EXPECT_EQ(value, getPlotOptionInt(PLOT, PI_PLOTSET_NUMGRIDS_X));
    setPairOptionInt(PAIR, PI_PAIRSET_POINTSLIMIT, value);
    EXPECT_EQ(value, getPairOptionInt(PAIR, PI_PAIRSET_POINTSLIMIT));
  }
  for (bool flag : {true, false})
  {
    setPlotOptionBool(PLOT, PI_PLOTSET_EVENT_SHOWN, flag);
    EXPECT_EQ(flag, getPlotOptionBool(PLOT, PI_PLOTSET_EVENT_SHOWN));
    setPairOptionBool(PAIR, PI_PAIRSET_EXTRAPOLATE, flag);
    EXPECT_EQ(flag, getPairOptionBool(PAIR, PI_PAIRSET_EXTRAPOLATE));
  }
  // Mixing kinds follows the same conversions.
  setPlotOptionInt(PLOT, PI_PLOTSET_GRIDCOLOR, -1);
  // The int was stored as -1.0, and the low 32 bits of -1 are all set.
  EXPECT_EQ(0xFFFFFFFFu, getPlotOptionColor(PLOT, PI_PLOTSET_GRIDCOLOR));
}

// No answers are registered, so the 0.0 sent in doubles[0] is what the getters convert. Callers
// cannot tell this case from an option that is really zero or false.
TEST(PILintraOptionsTest, UnansweredTypedGettersGiveZeroAndFalse)
{
  RecordingHost host;
  EXPECT_EQ(0, getPlotOptionInt(PLOT, PI_PLOTSET_WIDTH));
  EXPECT_EQ(0u, getPlotOptionColor(PLOT, PI_PLOTSET_BGCOLOR));
  EXPECT_FALSE(getPlotOptionBool(PLOT, PI_PLOTSET_SHOWN));
  EXPECT_EQ(0, getPairOptionInt(PAIR, PI_PAIRSET_LINEWIDTH));
  EXPECT_EQ(0u, getPairOptionColor(PAIR, PI_PAIRSET_LINECOLOR));
  EXPECT_FALSE(getPairOptionBool(PAIR, PI_PAIRSET_SHOWN));
}

}
