/*
 * Checks the OVLY and AREAM sets, from reading and writing to the stamping of their time, and the
 * functions that translate style codes. Tables give the result and the complete field state for
 * each line, which shows that some lines are refused before anything is stored and others partway
 * through. Reading reports bad input by its result, whereas setTime and the colour lookup fall
 * back on a default value.
 */
#include <gtest/gtest.h>

#include <string>
#include "plugins/filereader/oth/OTHAreaAmplification.h"
#include "plugins/filereader/oth/OTHOverlay.h"
#include "plugins/filereader/oth/OverlayStyleCodes.h"

namespace
{

using namespace OthLib;

/// The eleven fields of an overlay, "|"-separated.
std::string fieldsOf(const OTHOverlay& o)
{
  return o.field1 + "|" + o.field2 + "|" + o.field3 + "|" + o.field4 + "|" + o.field5 + "|" + o.field6 + "|" +
    o.field7 + "|" + o.field8 + "|" + o.field9 + "|" + o.field10 + "|" + o.field11;
}

std::string fieldsOf(const OTHAreaAmplification& a)
{
  return a.field1 + "|" + a.field2 + "|" + a.field3 + "|" + a.field4 + "|" + a.field5 + "|" + a.field6 + "|" + a.field7;
}

TEST(OTHOverlayTest, ReadsOverlaySets)
{
  // Fields 1 and 5 start as NOT SET. A set needs six tokens, and empty fields give none.
  // OVLY/A//C/D/E/F has six and passes that count, so A is stored before the empty field 2 stops
  // the reading. OVLY/A/B/C/D//F also has six, and its empty field 5 replaces NOT SET.
  const struct
  {
    const char* text;
    int result;
    const char* fields;
  } cases[] = {
    {"OVLY/A/B/C/D/E", 0, "A|B|C|D|E||||||"},
    {"OVLY/A/B/C/D//F", 0, "A|B|C|D||F|||||"},  // field 5 is always taken
    {"OVLY/1/2/3/4/5/6/7/8/9/10/11/12", 0, "1|2|3|4|5|6|7|8|9|10|11"},
    {"  OVLY/A/B/C/D/E  ", 0, "A|B|C|D|E||||||"},
    {"OVLY/A/B/C/D", 1, "NOT SET||||NOT SET||||||"},  // five tokens
    {"OVLY/A/B/C/D/", 1, "NOT SET||||NOT SET||||||"},
    {"OVLY/A//C/D/E/F", 1, "A||||NOT SET||||||"},  // field 2 empty
    {"OVLY /A/B/C/D/E", 1, "NOT SET||||NOT SET||||||"},
    {"ovly/A/B/C/D/E", 1, "NOT SET||||NOT SET||||||"},
    {"", 1, "NOT SET||||NOT SET||||||"},
  };
  for (const auto& c : cases)
  {
    OTHOverlay overlay;
    EXPECT_EQ(c.result, overlay.unpack(c.text)) << c.text;
    EXPECT_EQ(c.fields, fieldsOf(overlay)) << c.text;
  }
}

TEST(OTHOverlayTest, StoresAFieldBeforeFindingNothingAfterIt)
{
  // Six tokens, but the trimmed text ends after field 4: field 4 is kept, the set refused.
  OTHOverlay overlay;
  EXPECT_EQ(1, overlay.unpack("OVLY/A/B/C/D/ "));
  EXPECT_EQ("D", overlay.field4);
}

TEST(OTHOverlayTest, ReadsAreaAmplificationSets)
{
  // Only field 1 is required. In AREAM/X//Y the empty field 2 is passed over and Y still lands in
  // field 3, not in field 2. Field 7 keeps GC unless the line gives it, and an eighth field is
  // ignored.
  const struct
  {
    const char* text;
    int result;
    const char* fields;
  } cases[] = {
    {"AREAM/X", 0, "X|||||NOT SET|GC"},
    {"AREAM/X//Y", 0, "X||Y|||NOT SET|GC"},
    {"AREAM/1/2/3/4/5/6/7/8", 0, "1|2|3|4|5|6|7"},
    {"AREAM//X", 1, "NOT SET|||||NOT SET|GC"},
    {"AREAM", 1, "NOT SET|||||NOT SET|GC"},
    {"AREAM/", 1, "NOT SET|||||NOT SET|GC"},
  };
  for (const auto& c : cases)
  {
    OTHAreaAmplification amplification;
    EXPECT_EQ(c.result, amplification.unpack(c.text)) << c.text;
    EXPECT_EQ(c.fields, fieldsOf(amplification)) << c.text;
  }
}

TEST(OTHOverlayTest, WritesOverlaySets)
{
  // Defaults are written as they stand, so NOT SET appears in the text until those fields are
  // filled.
  EXPECT_EQ("OVLY/NOT SET////NOT SET//////\n", OTHOverlay().packToString());
  EXPECT_EQ("AREAM/NOT SET/////NOT SET/GC\n", OTHAreaAmplification().packToString());
}

TEST(OTHOverlayTest, StampsTheTimeWithItsCheckDigit)
{
  OTHOverlay overlay;
  // Five full days after the start of the year lead to the 6th, and 12:30 completes 061230Z. The
  // closing 2 agrees with the last digit of 0+6+1+2+3+0 = 12.
  overlay.setTime(5 * 86400.0 + 12 * 3600.0 + 30 * 60.0, 2024);
  EXPECT_EQ("061230Z2", overlay.field2);
  EXPECT_EQ("JAN", overlay.field3);
  OTHAreaAmplification amplification;
  // A time before the start of the year gives the first minute of January, with 1 as the digit sum
  // of 010000.
  amplification.setTime(-1.0, 2024);
  EXPECT_EQ("010000Z1", amplification.field2);
  EXPECT_EQ("JAN", amplification.field3);
}

TEST(OTHOverlayTest, NamesStyleCodes)
{
  // Codes are compared whole and by case, so b, BB and the empty code get white, just as A does.
  const struct
  {
    const char* code;
    const char* color;
  } colors[] = {{"B", "red"}, {"C", "yellow"}, {"D", "green"}, {"E", "blue"}, {"F", "cyan"}, {"G", "magenta"},
    {"H", "black"}, {"I", "orange"}, {"A", "white"}, {"b", "white"}, {"", "white"}, {"BB", "white"}};
  for (const auto& c : colors)
    EXPECT_EQ(c.color, getColorCode(c.code)) << c.code;
  EXPECT_EQ("dash", getLineType("1"));
  EXPECT_EQ("dot", getLineType("2"));
  EXPECT_EQ("solid", getLineType("0"));
  // An empty code counts as filled; of the codes tried here only 0 turns the filling off.
  EXPECT_FALSE(getFillType("0"));
  EXPECT_TRUE(getFillType(""));
  EXPECT_TRUE(getFillType("1"));
  EXPECT_EQ("times.ttf", getFontType("1"));
  EXPECT_EQ("timesi.ttf", getFontType("2"));
  EXPECT_EQ("timesbd.ttf", getFontType("3"));
}

}
