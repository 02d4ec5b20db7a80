/*
 * Feeds small texts in the three RCS formats (LUT, SADM and XPATCH) to an RCSLUT and checks the
 * tables, the statistics and the error messages. Most tests go through loadText; those at the end
 * also load real files, directly and through RcsFileParser. Tables hold radians and square metres
 * by polarisation, frequency in MHz and elevation, while the statistics are in decibels. A
 * NotifyCapture has to exist before the load whose messages it is to collect.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include "core/extras/RcsFileParser.h"
#include "core/extras/test/RcsTestSupport.h"
#include "core/text/LineReader.h"
#include "core/time/Angle.h"
#include "testing/NotifyCapture.h"

namespace
{

using namespace kelCore;

// In order: format mark, title, table type, distribution function, modulation and number of
// tables. Then, for the single table, come frequency in MHz, elevation in degrees, polarity (2 is
// vertical), row count, the units line and the rows. Units "0 1" mean azimuths in degrees and
// values in decibels.
const char LUT_EXAMPLE[] =
  "0\nSample pattern\n1\n0\n1.0\n1\n10000\n0\n2\n3\n0 1\n0 10\n90 5\n180 10\n";

// Joins the error texts, each closed by a line break, and leaves out other severities such as the
// notice that a load has begun.
std::string errors(const kelTest::NotifyCapture& capture)
{
  std::string text;
  for (const auto& message : capture.messages())
    if (message.severity == kelNotify::NOTIFY_ERROR)
      text += message.text + "\n";
  return text;
}

TEST(RcsFileFormatsTest, LutExampleLoads)
{
  RCSLUT pattern;
  ASSERT_EQ(0, loadText(pattern, LUT_EXAMPLE));
  EXPECT_EQ("Sample pattern", pattern.patternTitle());
  const RCSTable* cut = table(pattern, POLARITY_VERTICAL, 10000.0f, 0.0f);
  ASSERT_NE(nullptr, cut);
  ASSERT_EQ(3u, cut->azimuths().size());
  EXPECT_FLOAT_EQ(10.0f, cut->azimuths().at(0.0f));
  // 5 dB is 10^0.5 square metres, the square root of 10.
  EXPECT_FLOAT_EQ(static_cast<float>(std::sqrt(10.0)), cut->azimuths().at(static_cast<float>(HALF_PI)));
  EXPECT_FLOAT_EQ(10.0f, cut->azimuths().at(static_cast<float>(PI)));
  // The mean is formed in square metres and then converted: (10 + 3.1623 + 10) / 3 = 7.7208, which
  // is 8.8766 dB. Averaging the decibels would give 8.33.
  EXPECT_NEAR(8.8766, pattern.mean(), 1e-4);
  EXPECT_FLOAT_EQ(10.0f, pattern.median());
  EXPECT_FLOAT_EQ(5.0f, pattern.min());
  EXPECT_FLOAT_EQ(10.0f, pattern.max());
}

TEST(RcsFileFormatsTest, LutWithoutTablesKeepsTheResetStatistics)
{
  RCSLUT pattern;
  // A blank title is allowed, text after the number on a line is ignored, and a table count of -1
  // reads no tables.
  ASSERT_EQ(0, loadText(pattern, "0\n\n2 remark\n3\n0.5\n-1\n"));
  EXPECT_EQ("", pattern.patternTitle());
  EXPECT_EQ(2, pattern.tableType());
  EXPECT_EQ(3, pattern.distributionFunction());
  EXPECT_EQ(0.5f, pattern.modulation());
  EXPECT_TRUE(pattern.polarityMap().empty());
  // Without values the statistics keep their reset state, in which the minimum is the largest
  // float.
  EXPECT_EQ(0.0f, pattern.mean());
  EXPECT_EQ(-300.0f, pattern.median());
  EXPECT_EQ(FLT_MAX, pattern.min());
}

TEST(RcsFileFormatsTest, LutRadiansAndSquareMetresPerTable)
{
  RCSLUT pattern;
  // Units "1 0" mean radians and square metres, so the values are stored as written. They apply to
  // the rows alone: the elevation of 10 is still in degrees. The third token of a row is ignored.
  ASSERT_EQ(0, loadText(pattern, "0\nt\n1\n0\n1\n1\n100\n10\n1\n2\n1 0\n0.5 2 extra\n1.0 4\n"));
  const RCSTable* cut = table(pattern, POLARITY_HORIZONTAL, 100.0f, static_cast<float>(10.0 * DEG2RAD));
  ASSERT_NE(nullptr, cut);
  EXPECT_EQ(2.0f, cut->azimuths().at(0.5f));
  EXPECT_EQ(4.0f, cut->azimuths().at(1.0f));
}

TEST(RcsFileFormatsTest, LutStatisticsOfAnEvenCountAndNearlyEqualFrequencies)
{
  RCSLUT pattern;
  ASSERT_EQ(0, loadText(pattern, "0\nt\n1\n0\n1\n2\n10\n0\n2\n2\n1 0\n0 1\n1 4\n10.000001\n0\n2\n2\n1 0\n"
                                 "0 2\n1 3\n"));
  // The values 1, 4, 2 and 3 come from two tables but count together: the median is (2 + 3) / 2
  // and the mean 10 / 4, both 2.5, converted to decibels afterwards.
  EXPECT_FLOAT_EQ(10.0f * std::log10(2.5f), pattern.median());
  EXPECT_FLOAT_EQ(10.0f * std::log10(2.5f), pattern.mean());
  EXPECT_FLOAT_EQ(0.0f, pattern.min());
  EXPECT_FLOAT_EQ(10.0f * std::log10(4.0f), pattern.max());
  // 10.000001 is the next float above 10, so it remains a frequency of its own instead of merging
  // with the other.
  EXPECT_EQ(2u, pattern.polarityMap().at(POLARITY_VERTICAL)->size());
}

TEST(RcsFileFormatsTest, LutFaultsNameTheirLine)
{
  const struct
  {
    std::string text;
    std::string message;
  } cases[] = {
    {"0\n", "Error processing pattern title for RCS LUT on line: 2\n"},
    {"0\nt\n\n", "Error processing table type for RCS LUT on line: 3\n"},
    {"0\nt\nx\n", "Encountered invalid number for RCS LUT table type on line: 3\n"},
    {"0\nt\n3\n", "Incorrect table type found for RCS LUT on line: 3 <3>\n"},
    {"0\nt\n1\n4\n", "Incorrect distribution function found for RCS LUT on line: 4 <4>\n"},
    {"0\nt\n1\n0\n-1\n", "Modulation value found for RCS LUT on line: 5 <-1>, must be >= 0\n"},
    {"0\nt\n1\n0\nx\n", "Encountered invalid number for RCS LUT modulation on line: 5\n"},
    {"0\nt\n1\n0\n1\n1.5\n", "Encountered invalid number for RCS LUT number of tables on line: 6\n"},
    {"0\nt\n1\n0\n1\n1\n", "Error processing RCS freq for RCS LUT # 1 on line: 7\n"},
    {"0\nt\n1\n0\n1\n1\n0\n", "Incorrect frequency value found for RCS LUT # 1 on line: 7 <0>\n"},
    {"0\nt\n1\n0\n1\n1\n10\n0\n-1\n", "Incorrect polarity found for RCS LUT # 1 on line: 9 <-1>\n"},
    {"0\nt\n1\n0\n1\n1\n10\n0\n1\n0\n", "Incorrect table size found for RCS LUT # 1 on line: 10 <0>\n"},
    {"0\nt\n1\n0\n1\n1\n10\n0\n1\n1\n0\n",
     "Incorrect # tokens (>=2) 1 found with angle and RCS units for RCS LUT # 1 on line: 11 <0>\n"},
    {"0\nt\n1\n0\n1\n1\n10\n0\n1\n1\n2 0\n", "Incorrect angle unit found for RCS LUT # 1 on line: 11 <2 0>\n"},
    {"0\nt\n1\n0\n1\n1\n10\n0\n1\n1\n0 x\n", "Encountered invalid number for RCS LUT rcs unit on line: 11\n"},
    {"0\nt\n1\n0\n1\n1\n10\n0\n1\n2\n0 0\n1 2\n",
     "Error processing (azim, rcs) pair 2 for RCS LUT # 1 on line: 13\n"},
    {"0\nt\n1\n0\n1\n1\n10\n0\n1\n1\n0 0\n1\n",
     "Incorrect # tokens (>=2) 1 found with (azim, rcs) pair 1 for RCS LUT # 1 on line: 12 <1>\n"},
    {"0\nt\n1\n0\n1\n1\n10\n0\n1\n1\n0 0\n1 inf\n", "Encountered invalid number for RCS LUT value on line: 12\n"},
  };
  for (const auto& c : cases)
  {
    kelTest::NotifyCapture capture;
    RCSLUT pattern;
    EXPECT_EQ(1, loadText(pattern, c.text)) << c.text;
    // Comparing the whole collected text also shows that a fault is reported once, with no second
    // error after it.
    EXPECT_EQ(c.message, errors(capture)) << c.text;
  }
}

TEST(RcsFileFormatsTest, LutTablesBeforeAFaultStay)
{
  RCSLUT pattern;
  kelTest::NotifyCapture capture;
  // Two tables are announced, but the text breaks off after the frequency of the second. The load
  // fails, yet the first table remains in the pattern.
  EXPECT_EQ(1, loadText(pattern, "0\nt\n1\n0\n1\n2\n10\n0\n1\n1\n0 0\n1 2\n20\n"));
  EXPECT_NE(nullptr, table(pattern, POLARITY_HORIZONTAL, 10.0f, 0.0f));
}

// The smallest SADM form: one frequency in GHz with an on-axis value in decibels for each of two
// polarisations, and no azimuth rows.
const char SADM_ON_AXIS[] = "% comment\n&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_FREQ = 1\nRCS_FREQ = 10\nRCS_POL = H\n"
                            "RCS_ON_AXIS = 10\nRCS_POL = V\nRCS_ON_AXIS = 0\n";

TEST(RcsFileFormatsTest, SadmOnAxisLoads)
{
  RCSLUT pattern;
  ASSERT_EQ(0, loadText(pattern, SADM_ON_AXIS));
  EXPECT_EQ("SADM RCS", pattern.patternTitle());
  const RCSTable* h = table(pattern, POLARITY_HORIZONTAL, 10000.0f, 0.0f);
  const RCSTable* v = table(pattern, POLARITY_VERTICAL, 10000.0f, 0.0f);
  ASSERT_NE(nullptr, h);
  ASSERT_NE(nullptr, v);
  // An on-axis value is filed at azimuth 0 and elevation 0.
  EXPECT_FLOAT_EQ(10.0f, h->azimuths().at(0.0f));
  EXPECT_FLOAT_EQ(1.0f, v->azimuths().at(0.0f));
  // (10 + 1) / 2 = 5.5 square metres is 7.404 dB; with two values the median is the same average.
  EXPECT_NEAR(7.404, pattern.mean(), 1e-3);
  EXPECT_NEAR(7.404, pattern.median(), 1e-3);
  EXPECT_FLOAT_EQ(0.0f, pattern.min());
  EXPECT_FLOAT_EQ(10.0f, pattern.max());
}

// Puts the line directly after the group header, where the reader looks for a version mark before
// the interpolation line.
std::string withLineAfterGroup(const std::string& line)
{
  std::string text = SADM_ON_AXIS;
  const std::string group = "&RCS\n";
  return text.insert(text.find(group) + group.size(), line);
}

TEST(RcsFileFormatsTest, SadmVersionLines)
{
  RCSLUT pattern;
  EXPECT_EQ(0, loadText(pattern, withLineAfterGroup("RCS_IQ = F\n")));
  EXPECT_EQ(2u, pattern.polarityMap().size());
  // The version flags refuse a file when they are true, in either case of the letter, while RCS_IQ
  // = F above loads normally. A blank line is not skipped here: it is taken as the interpolation
  // line and found to have 0 tokens.
  const struct
  {
    std::string line;
    std::string message;
  } cases[] = {
    {"RCS_IQ = t\n", "SADM version 2 RCS file is not supported\n"},
    {"RCS_MULTI_SCATTERERS = T\n", "SADM version 3 RCS file is not supported\n"},
    {"\n", "Error loading RCS file:  check RCS_FREQ_INTERPOLATE\n  Expected 3, detected 0 tokens\n"},
  };
  for (const auto& c : cases)
  {
    kelTest::NotifyCapture capture;
    RCSLUT refused;
    EXPECT_EQ(1, loadText(refused, withLineAfterGroup(c.line))) << c.line;
    EXPECT_EQ(c.message, errors(capture)) << c.line;
    EXPECT_TRUE(refused.polarityMap().empty());
  }
  // Any other line there is followed by the interpolation line, whatever its key.
  RCSLUT other;
  EXPECT_EQ(0, loadText(other, withLineAfterGroup("SOMETHING = 1\n")));
  // Without a frequency count the load still succeeds: the title is set but there are no tables.
  EXPECT_EQ(0, loadText(other, "%\n&RCS\nA = 1\nB = 2\nRCS_N_OTHER = 1\n"));
  EXPECT_EQ("SADM RCS", other.patternTitle());
  EXPECT_TRUE(other.polarityMap().empty());
}

TEST(RcsFileFormatsTest, SadmTableLayout)
{
  // A table row holds an azimuth followed by one value per elevation, so "90 3 13" means 3 dB at
  // elevation 0 and 13 dB at elevation 10, both at azimuth 90.
  const std::string block = "RCS_FREQ = 1\nRCS_POL = H\nRCS_ON_AXIS = 0\nRCS_TABLE =\n0 0 10\n90 3 13\n";
  const std::string text = "%\n&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_AZ = 2\nRCS_N_EL = 2\nRCS_N_FREQ = 1\n"
                           "RCS_EL = 0 10\n" + block + "RCS_FREQ = 1\nRCS_POL = V\nRCS_ON_AXIS = 0\nRCS_TABLE =\n"
                           "0 0 10\n90 3 13\nnever read\n";
  RCSLUT pattern;
  ASSERT_EQ(0, loadText(pattern, text));
  size_t tables = 0;
  for (const auto& polarity : pattern.polarityMap())
    for (const auto& frequency : *polarity.second)
      tables += frequency.second->size();
  // Two polarisations at one frequency with two elevations each make 4 tables. The reader stops
  // once the announced blocks are complete, so the last line of the text does no harm.
  EXPECT_EQ(4u, tables);
  const RCSTable* cut = table(pattern, POLARITY_VERTICAL, 1000.0f, static_cast<float>(10.0 * DEG2RAD));
  ASSERT_NE(nullptr, cut);
  EXPECT_FLOAT_EQ(std::pow(10.0f, 1.3f), cut->azimuths().at(static_cast<float>(HALF_PI)));

  kelTest::NotifyCapture capture;
  RCSLUT shortRow;
  // The row has one value for two elevations; this is refused without an error message.
  EXPECT_EQ(1, loadText(shortRow, "%\n&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_AZ = 1\nRCS_N_EL = 2\nRCS_N_FREQ = 1\n"
                                  "RCS_EL = 0 10\nRCS_FREQ = 1\nRCS_POL = H\nRCS_ON_AXIS = 0\nRCS_TABLE =\n0 0\n"));
  EXPECT_EQ("", errors(capture));
  RCSLUT fewElevations;
  // RCS_EL lists one elevation although RCS_N_EL announces two, and the load fails before any
  // table is made.
  EXPECT_EQ(1, loadText(fewElevations, "%\n&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_AZ = 1\nRCS_N_EL = 2\n"
                                       "RCS_N_FREQ = 1\nRCS_EL = 0\nRCS_FREQ = 1\nRCS_POL = H\nRCS_ON_AXIS = 0\n"
                                       "RCS_TABLE =\n0 0 1\n"));
  EXPECT_TRUE(fewElevations.polarityMap().empty());
  // Counts larger than the file only run the read to its end.
  RCSLUT huge;
  EXPECT_EQ(1, loadText(huge, "%\n&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_AZ = 2000000000\nRCS_N_EL = 2000000000\n"
                              "RCS_N_FREQ = 2000000000\nRCS_EL = 0 10\nRCS_FREQ = 1\nRCS_POL = H\nRCS_ON_AXIS = 0\n"
                              "RCS_TABLE =\n0 0 1\n"));
}

TEST(RcsFileFormatsTest, SadmFaults)
{
  // The first text ends without a line break inside its comment section, so the search for the
  // header runs into the end. The last one announces tables by its azimuth and elevation counts,
  // which makes the RCS_EL line mandatory.
  const struct
  {
    std::string text;
    std::string message;
  } cases[] = {
    {"% only comments\n%", "Error processing SADM RCS file, did not find \"&RCS\" after comment section.\n"},
    {"%\nRCS\n", "Error processing SADM RCS file, did not find \"&RCS\" after comment section.\n"},
    {"%\n&RCS\n", "Error processing SADM RCS file\n"},
    {"%\n&RCS\nX = 1\n", "Could not find RCS_FREQ_INTERPOLATE\n"},
    {"%\n&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_FREQ = x\n", "Encountered invalid number for RCS_N_FREQ\n"},
    {"%\n&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_FREQ = 1\nRCS_FREQ = 1\nRCS_POL = H\nRCS_ON_AXIS = nan\n",
     "Encountered invalid number for RCS_ON_AXIS\n"},
    {"%\n&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_AZ = 1\nRCS_N_EL = 1\nRCS_N_FREQ = 1\n",
     "Could not process RCS_EL line\n"},
  };
  for (const auto& c : cases)
  {
    kelTest::NotifyCapture capture;
    RCSLUT pattern;
    EXPECT_EQ(1, loadText(pattern, c.text)) << c.text;
    EXPECT_EQ(c.message, errors(capture)) << c.text;
  }
}

TEST(RcsFileFormatsTest, SadmFilesOfOnePolarisation)
{
  // Every frequency holds two entries: a file of one polarisation names it twice, and its entries
  // share a table where the later value at an azimuth stays; a file that ends after the first entry
  // is refused without a message, keeping what it read.
  const std::string onAxis = "%\n&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_FREQ = 1\nRCS_FREQ = 10\nRCS_POL = H\n"
                             "RCS_ON_AXIS = 10\n";
  const std::string tables = "%\n&RCS\nRCS_FREQ_INTERPOLATE = T\nRCS_N_AZ = 1\nRCS_N_EL = 1\nRCS_N_FREQ = 1\n"
                             "RCS_EL = 0\nRCS_FREQ = 10\nRCS_POL = V\nRCS_ON_AXIS = 0\nRCS_TABLE =\n0 10\n";
  const struct
  {
    const char* name;
    std::string text;
    int result;
    PolarityType polarity;
    float value;
    size_t values;
  } cases[] = {
    {"on-axis, twice H", onAxis + "RCS_POL = h\nRCS_ON_AXIS = 0\n", 0, POLARITY_HORIZONTAL, 1.0f, 2},
    {"on-axis, one entry", onAxis, 1, POLARITY_HORIZONTAL, 10.0f, 1},
    {"tables, twice V", tables + "RCS_FREQ = 10\nRCS_POL = V\nRCS_ON_AXIS = 0\nRCS_TABLE =\n0 0\n", 0,
     POLARITY_VERTICAL, 1.0f, 2},
    {"tables, one block", tables, 1, POLARITY_VERTICAL, 10.0f, 1},
  };
  for (const auto& c : cases)
  {
    kelTest::NotifyCapture capture;
    RCSLUT pattern;
    EXPECT_EQ(c.result, loadText(pattern, c.text)) << c.name;
    EXPECT_EQ("", errors(capture)) << c.name;
    EXPECT_EQ(1u, pattern.polarityMap().size()) << c.name;
    const RCSTable* cut = table(pattern, c.polarity, 10000.0f, 0.0f);
    ASSERT_NE(nullptr, cut) << c.name;
    // Both entries of a file that names its polarisation twice lie at azimuth 0, so one value is
    // left: 0 dB, stored as 1.0, in place of 10 dB.
    ASSERT_EQ(1u, cut->azimuths().size()) << c.name;
    EXPECT_FLOAT_EQ(c.value, cut->azimuths().at(0.0f)) << c.name;
    if (c.result == 0)
    {
      // The replaced value still enters the statistics: (10 + 1) / 2 = 5.5, although the table
      // holds just the later one.
      EXPECT_NEAR(10.0 * std::log10(5.5), pattern.mean(), 1e-4) << c.name << ": both values count";
    }
  }

  const std::string path = ::testing::TempDir() + "orvane_rcs_one_entry.rcs";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the load opens it.
  std::ofstream(path) << onAxis;
  // The parser returns null for a failed load, so the entries that loadText leaves in its pattern
  // are not available this way.
  EXPECT_EQ(nullptr, RcsFileParser::loadRCSFile(path));
  std::remove(path.c_str());
}

// The column titles also make seven tokens; they are skipped because the fourth contains VV. The
// row stands for 10 GHz, elevation 0 and azimuth 90, and the carriage returns count as white
// space.
const char XPATCH[] = "# comment\nf(GHz) El Az VV HV VH HH\r\n10 0 90 0 -10 -10 10\r\n";

TEST(RcsFileFormatsTest, XpatchLoadsFourTablesAndCountsVv)
{
  RCSLUT pattern;
  // The blank line and the row of eight tokens are passed over without an error, because a data
  // row has exactly seven.
  ASSERT_EQ(0, loadText(pattern, std::string(XPATCH) + "\n1 2 3 4 5 6 7 8\n"));
  EXPECT_EQ("XPATCH RCS", pattern.patternTitle());
  const struct
  {
    PolarityType polarity;
    float value;
  } cases[] = {{POLARITY_HORIZONTAL, 10.0f}, {POLARITY_VERTICAL, 1.0f}, {POLARITY_HORZVERT, 0.1f},
    {POLARITY_VERTHORZ, 0.1f}};
  for (const auto& c : cases)
  {
    const RCSTable* cut = table(pattern, c.polarity, 10000.0f, 0.0f);
    ASSERT_NE(nullptr, cut) << c.polarity;
    EXPECT_FLOAT_EQ(c.value, cut->azimuths().at(static_cast<float>(HALF_PI))) << c.polarity;
  }
  // The single VV value of 0 dB makes up all four figures; the 10 dB of HH would have raised the
  // mean and the maximum.
  EXPECT_FLOAT_EQ(0.0f, pattern.mean());
  EXPECT_FLOAT_EQ(0.0f, pattern.median());
  EXPECT_FLOAT_EQ(0.0f, pattern.min());
  EXPECT_FLOAT_EQ(0.0f, pattern.max());
}

TEST(RcsFileFormatsTest, XpatchFaults)
{
  {
    kelTest::NotifyCapture capture;
    RCSLUT pattern;
    // A line is a comment only if its first token is exactly "#". "#x" therefore starts a data row
    // whose frequency is not a number.
    EXPECT_EQ(1, loadText(pattern, "#\n#x 0 90 0 -10 -10 10\n"));
    EXPECT_EQ("Encountered invalid number for XPATCH frequency\n", errors(capture));
  }
  {
    kelTest::NotifyCapture capture;
    RCSLUT pattern;
    EXPECT_EQ(1, loadText(pattern, "#\n10 0 90 0 -10 -10 x\n"));
    EXPECT_EQ("Encountered invalid number for XPATCH HH value\n", errors(capture));
    // The first data row sets the title before its numbers are read, but its values are filed only
    // after all seven have proved valid.
    EXPECT_EQ("XPATCH RCS", pattern.patternTitle());
    EXPECT_TRUE(pattern.polarityMap().empty());
  }
  {
    // A line over the bound after a row: the rows before it are not the whole pattern.
    RCSLUT pattern;
    // The row before the long line was filed, yet the result is 1, so a caller does not mistake it
    // for the full pattern.
    EXPECT_EQ(1, loadText(pattern, std::string(XPATCH) + "\n" + std::string(kelCore::MAX_LINE_LENGTH + 1, '1') +
      "\n10 0 90 0 -10 -10 10\n"));
  }
  RCSLUT loaded;
  ASSERT_EQ(0, loadText(loaded, XPATCH));
  // The pattern is reset at the first data row, not at the start of the load. A text without such
  // rows fails and leaves the four tables loaded before.
  EXPECT_EQ(1, loadText(loaded, "f(GHz) El Az VV HV VH HH\n"));
  EXPECT_EQ(4u, loaded.polarityMap().size());
}

TEST(RcsFileFormatsTest, FormatDetection)
{
  RCSLUT pattern;
  // The first line decides which reader runs, and adding 1 to the example drops its leading 0 so
  // that another start can be put in front. The LUT mark is a first token of exactly "0": "00" and
  // "+0" are refused although they have the same value, and a blank first line is not skipped.
  EXPECT_EQ(0, loadText(pattern, std::string("0 remark") + (LUT_EXAMPLE + 1)));
  EXPECT_EQ(1, loadText(pattern, std::string("00") + (LUT_EXAMPLE + 1)));
  EXPECT_EQ(1, loadText(pattern, std::string("+0") + (LUT_EXAMPLE + 1)));
  EXPECT_EQ(1, loadText(pattern, std::string("1") + (LUT_EXAMPLE + 1)));
  EXPECT_EQ(1, loadText(pattern, ""));
  EXPECT_EQ(1, loadText(pattern, "\n0\n"));
  EXPECT_EQ("Sample pattern", pattern.patternTitle());  // no reader ran
  // The leading % selects the SADM reader even though a # follows it.
  EXPECT_EQ(0, loadText(pattern, std::string("%#") + (SADM_ON_AXIS + 1)));
  EXPECT_EQ("SADM RCS", pattern.patternTitle());
  EXPECT_EQ(0, loadText(pattern, std::string("f(GHz)\n") + XPATCH));
}

TEST(RcsFileFormatsTest, LoadingFromFiles)
{
  const std::string path = ::testing::TempDir() + "orvane_rcs_test.lut";
  {
    kelTest::NotifyCapture capture;
    RCSLUT pattern;
    EXPECT_EQ(1, pattern.loadRCSFile(std::string()));
    EXPECT_EQ(1, pattern.loadRCSFile(path + ".missing"));
    EXPECT_EQ("Invalid filename\nCould not open RCS file: " + path + ".missing\n", errors(capture));
    // The file name is not recorded when the name is empty or the file cannot be opened.
    EXPECT_EQ("", pattern.fileName());
  }
  // This text opens without trouble but breaks at its table type. So the file name is kept
  // although the load fails, and the loading notice comes before the error.
  std::ofstream(path) << "0\nt\nx\n";
  {
    kelTest::NotifyCapture capture;
    RCSLUT pattern;
    EXPECT_EQ(1, pattern.loadRCSFile(path));
    EXPECT_EQ(path, pattern.fileName());
    ASSERT_EQ(2u, capture.messages().size());
    EXPECT_EQ(kelNotify::NOTIFY_INFO, capture.messages()[0].severity);
    EXPECT_EQ("Loading RCS File: " + path, capture.messages()[0].text);
    EXPECT_EQ(nullptr, RcsFileParser::loadRCSFile(path));
  }
  std::ofstream(path) << LUT_EXAMPLE;
  // The caller owns the pattern that the parser returns, hence the unique_ptr.
  const std::unique_ptr<RCSLUT> loaded(RcsFileParser::loadRCSFile(path));
  ASSERT_NE(nullptr, loaded);
  EXPECT_EQ(path, loaded->fileName());
  EXPECT_EQ(nullptr, RcsFileParser::loadRCSFile(""));
  std::remove(path.c_str());
}

}
