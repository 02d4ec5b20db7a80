/*
 * Checks how the four kinds of drawn overlay elements, arc, line, chart and text, read a set and
 * write it back. Overloads of fieldsOf flatten an element into one string, so a table row can
 * compare its whole state after a refusal as well as after a success. One template runs the tables
 * with a fresh object for each row. The last test reads the type of each kind through the common
 * base.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "plugins/filereader/oth/OTHArc.h"
#include "plugins/filereader/oth/OTHChart.h"
#include "plugins/filereader/oth/OTHLine.h"
#include "plugins/filereader/oth/OTHText.h"

namespace
{

using namespace OthLib;

std::string fieldsOf(const OTHArc& a)
{
  return a.field1 + "|" + a.field2 + "|" + a.field3 + "|" + a.field4 + "|" + a.field5 + "|" + a.field6 + "|" +
    a.field7 + "|" + a.field8 + "|" + a.field9 + "|" + a.field10 + "|" + a.field11;
}

std::string fieldsOf(const OTHChart& c)
{
  return c.field1 + "|" + c.field2 + "|" + c.field3 + "|" + c.field4 + "|" + c.field5;
}

std::string fieldsOf(const OTHText& t)
{
  return t.field1 + "|" + t.field2 + "|" + t.field3 + "|" + t.field4 + "|" + t.field5 + "|" + t.field6 + "|" + t.field7;
}

/// The fields of a line with its points as first:second pairs.
std::string fieldsOf(const OTHLine& l)
{
  std::string points;
  // A point whose second field is missing prints as P:? so that lists of unequal length show in
  // the comparison, and the shorter list is never indexed past its end.
  for (size_t i = 0; i < l.pointFirstFields.size(); ++i)
    points += l.pointFirstFields[i] + ":" + (i < l.pointSecondFields.size() ? l.pointSecondFields[i] : "?") + ",";
  if (l.pointSecondFields.size() > l.pointFirstFields.size())
    points += "extra second,";
  return l.pointCount + "|" + l.field2 + "|" + l.field3 + "|" + points + "|" + l.field4 + "|" + l.field5;
}

// The expected fields also apply when the result is 1, so a refused line is checked for what it
// left in the object.
struct Case
{
  const char* text;
  int result;
  const char* fields;
};

// The caller has to name the element type, since it appears in no argument; N is deduced from the
// array, and the type then selects the fieldsOf overload.
template <class Drawable, size_t N>
void expectReads(const Case (&cases)[N])
{
  for (const Case& c : cases)
  {
    Drawable drawable;
    EXPECT_EQ(c.result, drawable.unpack(c.text)) << c.text;
    EXPECT_EQ(c.fields, fieldsOf(drawable)) << c.text;
  }
}

TEST(OTHOverlayDrawableTest, ReadsArcs)
{
  // Fields 2 to 4 may be empty and keep their defaults, but 5 to 7 are required. With one slash
  // more, field 5 is empty and the line is refused although 5/6/7 follow. A missing field 7 is
  // found only after 5 and 6 were stored, while too few tokens refuse the line before anything is
  // stored.
  const Case cases[] = {
    {"ARC/0/A/0/A/1/2/3", 0, "0|A|0|A|1|2|3||000T|000T|000T"},
    {"ARC/X////5/6/7", 0, "X|A|0|A|5|6|7||000T|000T|000T"},
    {"ARC/1/2/3/4/5/6/7/8/9/10/11/12", 0, "1|2|3|4|5|6|7|8|9|10|11"},
    {"ARC/X/////5/6/7", 1, "X|A|0|A|||||000T|000T|000T"},
    {"ARC/X/Y/Z/W/5/6", 1, "X|Y|Z|W|5|6|||000T|000T|000T"},
    {"ARC/A/B/C", 1, "0|A|0|A|||||000T|000T|000T"},  // four tokens
  };
  expectReads<OTHArc>(cases);
}

TEST(OTHOverlayDrawableTest, ReadsCharts)
{
  // Empty fields give no token, so CHART/A//C counts as CHART, A and C and is refused with nothing
  // stored, not even A.
  const Case cases[] = {
    {"CHART/A/B/C", 0, "A|B|C||GC"},
    {"CHART/A/B/C/D/E/F", 0, "A|B|C|D|E"},
    {"CHART/A/B", 1, "||||GC"},
    {"CHART/A//C", 1, "||||GC"},  // three tokens
  };
  expectReads<OTHChart>(cases);
}

TEST(OTHOverlayDrawableTest, ReadsTexts)
{
  // Fields 1 to 3 and 7 fall back on their defaults; without a text in field 6 the line is
  // refused, but the fields before it stay stored.
  const Case cases[] = {
    {"TEXT////P/Q/HELLO", 0, "5|1|A|P|Q|HELLO|090T"},
    {"TEXT/5/1/A/P/Q/HI/045T", 0, "5|1|A|P|Q|HI|045T"},
    {"TEXT/5/1/A/P/Q", 1, "5|1|A|P|Q||090T"},
    {"TEXT/5/1/A/P/Q/", 1, "5|1|A|P|Q||090T"},
  };
  expectReads<OTHText>(cases);
}

TEST(OTHOverlayDrawableTest, ReadsLinesWithTheirPoints)
{
  // Field 1 is the number of points, and that many pairs follow field 3; what comes next goes to
  // fields 4 and 5. With 2, P1/Q1 and P2/Q2 are pairs, then 3 and C follow. A count that is zero,
  // negative or no number reads no pairs, so X and Y go straight to fields 4 and 5.
  const Case cases[] = {
    {"LINE/2/0/A/P1/Q1/P2/Q2", 0, "2|0|A|P1:Q1,P2:Q2,|0|A"},
    {"LINE/2/0/A/P1/Q1/P2/Q2/3/C/extra", 0, "2|0|A|P1:Q1,P2:Q2,|3|C"},
    {"LINE/0/1/B/X/Y", 0, "0|1|B||X|Y"},
    {"LINE/-1/0/A/X/Y", 0, "-1|0|A||X|Y"},
    {"LINE/abc/1/B", 0, "abc|1|B||0|A"},
    {"LINE/2/0/A/P1/Q1", 1, "2|0|A|P1:Q1,|0|A"},
    {"LINE/1/0/A/P//", 1, "1|0|A|P:?,|0|A"},  // the first field of the point was stored
    {"LINE/1/0/A", 1, "1|0|A||0|A"},
    {"LINE/1", 1, "|0|A||0|A"},
    {"LINE//0/A/B", 1, "|0|A||0|A"},
  };
  expectReads<OTHLine>(cases);
}

TEST(OTHOverlayDrawableTest, WritesDrawnElements)
{
  EXPECT_EQ("ARC/0/A/0/A/////000T/000T/000T\n", OTHArc().packToString());
  EXPECT_EQ("CHART/////GC\n", OTHChart().packToString());
  EXPECT_EQ("TEXT/5/1/A////090T\n", OTHText().packToString());
  EXPECT_EQ("LINE//0/A/0/A\n", OTHLine().packToString());

  OTHLine line;
  ASSERT_EQ(0, line.unpack("LINE/2/0/A/P1/Q1/P2/Q2"));
  // The points are written between fields 3 and 4. The closing 0/A are defaults that the line read
  // did not contain.
  EXPECT_EQ("LINE/2/0/A/P1/Q1/P2/Q2/0/A\n", line.packToString());
  // A count beyond the stored points writes only the points there are.
  line.pointCount = "5";
  EXPECT_EQ("LINE/5/0/A/P1/Q1/P2/Q2/0/A\n", line.packToString());

  // The area amplification is a set of its own.
  OTHArc amplified;
  amplified.hasAreaAmplification = true;
  amplified.areaAmplification.field1 = "X";
  EXPECT_EQ(OTHArc().packToString(), amplified.packToString());
}

TEST(OTHOverlayDrawableTest, TellsItsTypeThroughTheBase)
{
  std::unique_ptr<OTHOverlayDrawable> drawables[] = {std::make_unique<OTHOverlayDrawable>(),
    std::make_unique<OTHArc>(), std::make_unique<OTHLine>(), std::make_unique<OTHChart>(), std::make_unique<OTHText>()};
  for (int type = 0; type < 5; ++type)
  {
    EXPECT_EQ(type, drawables[type]->getType());
    EXPECT_FALSE(drawables[type]->hasAreaAmplification);
    EXPECT_EQ("GC", drawables[type]->areaAmplification.field7);
  }
}

}
