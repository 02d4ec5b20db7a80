#include <string>

#include <gtest/gtest.h>

#include "utils/time/TimeFormatMatch.h"

namespace UTILS
{
namespace
{

struct MatchCase
{
  const char* text;
  int expected;
};

void expectMatches(const MatchCase* begin, const MatchCase* end)
{
  for (const MatchCase* c = begin; c != end; ++c)
    EXPECT_EQ(c->expected, getTimeMatch(c->text)) << "\"" << c->text << "\"";
}

TEST(TimeFormatMatchTest, RecognisesEveryLayout)
{
  const MatchCase cases[] = {
    {"12.5", 1},
    {"-12.5", 12},
    {"1e3", 1},
    {" +7 ", 1},
    {"30:15.5", 2},
    {"12:30:45.5", 3},
    {"100 2020 12:00:00", 4},
    {"Jan 15 2020 12:00:00", 5},
    {"15 Jan 2020 12:00:00", 6},
    {"100 12:00:00 2020", 7},
    {"Jan 15 12:00:00 2020", 8},
    {"001 12:00:00", 9},
    {"Wed Jan 15 12:00:00 2020", 10},
    {"Wed Jan 15 12:00:00", 11},
    {"151230:45.5 Z JAN20", 13},
    {"12:30z 15JAN2020", 14},
    {"1230z 15JAN2020", 15},
    {"15-JAN", 16},
    {"100 12:30:00 PM", 17},
    {"100 12:30:00 pm 2020", 17},
    {"2020-01-15 12:00:00", 18},
  };
  expectMatches(std::begin(cases), std::end(cases));
}

TEST(TimeFormatMatchTest, TextsOfNoLayoutGiveZero)
{
  const MatchCase cases[] = {
    {"", 0},
    {"   ", 0},
    {": :", 0},
    {"1 2 3 4 5 6 7 8", 0},
    {"2020-01-15", 0},
    {"-JAN", 0},
    {"abc", 0},
    {"367 12:00:00", 0},
    {"0 12:00:00", 0},
    {"Jan 32 2020 12:00:00", 0},
    {"Fri Jan 15 12:00:00 20x", 0},
    {"400 12:30:00 PM", 0},
    {"a b", 0},
    {"x 12:00", 0},
  };
  expectMatches(std::begin(cases), std::end(cases));
}

TEST(TimeFormatMatchTest, FirstDecidingTestWinsWhateverTheOtherFields)
{
  const MatchCase cases[] = {
    // A long second field without a point decides alone.
    {"ab cdefgh", 15},
    {"ab cdefg.h", 0},
    // Blanks and colons separate alike.
    {"12 30 00", 3},
    // A third field that is no number decides alone.
    {"a b c", 14},
    // An upper-case Z anywhere decides among four fields; a lower-case one does not.
    {"a b c Z", 13},
    {"a b c z", 0},
    // A last field of 60 or less is taken for the seconds.
    {"Jan 15 12:00:00 45", 5},
    {"Thr Jan 15 12:00:00", 11},
    {"Thu Jan 15 12:00:00", 11},
    // The separators between the second and third fields tell hour from year.
    {"100 2020:12:00:00", 7},
    {"100 12 30 00 2020", 4},
  };
  expectMatches(std::begin(cases), std::end(cases));
}

TEST(TimeFormatMatchTest, OuterQuotesAreIgnoredAndTabsStayInFields)
{
  const MatchCase cases[] = {
    {"'12:30:45.5'", 3},
    {"\"\"Jan 15 2020 12:00:00\"\"", 5},
    {"'12.5\"", 0},
    // A tab is no separator: "12:30:00\t" has its own last field "00\t"... which is no number.
    {"12:30:00\t", 14},
    {"123:2020:12:30:00", 7},
  };
  expectMatches(std::begin(cases), std::end(cases));
}

TEST(TimeFormatMatchTest, NumberFieldsFollowTheSignAndPointRules)
{
  const MatchCase cases[] = {
    // The seconds of a minutes text: one or two integer pieces around points.
    {"1:-.5", 2},
    {"1:+.5", 2},
    {"1:12.", 2},
    {"1:..5", 2},
    {"1:1.2.3", 0},
    {"1:.", 0},
    {"1:abc.+", 0},
    {"1:1e3", 0},
    // The minutes: digits after an optional sign; "+" alone passes, "-" alone does not.
    {"+:5", 2},
    {"-:5", 0},
    {"-1:5", 2},
    {"1 5:5", 3},
    // The day of a month-day text lies within 1..31, a sign allowed.
    {"+15-JAN", 16},
    {"0-JAN", 0},
    {"32-JAN", 0},
  };
  expectMatches(std::begin(cases), std::end(cases));
}

TEST(TimeFormatMatchTest, PatternTextNamesEachLayout)
{
  const char* const patterns[] = {"NO MATCH", "SS.sss", "MM:SS.sss", "HH:MM:SS.sss", "JJJ yyyy HH:MM:SS.sss",
    "MNT MD yyyy HH:MM:SS.sss", "MD MNT yyyy HH:MM:SS.sss", "JJJ HH:MM:SS.sss yyyy", "MNT MD HH:MM:SS.sss yyyy",
    "JJJ HH:MM:SS.sss", "WKD MNT MD HH:MM:SS.sss yyyy", "WKD MNT MD HH:MM:SS.sss", "-SS.sss",
    "MDHHMM:SS.sss Z MNTYY", "HH:MMz MDMNTYYYY", "HHMMz MDMNTYYYY", "MD-MNT", "JJJ HH:MM:SS [AM|PM] yyyy",
    "YYYY-MON-DAY HH:MM:SS.sss"};
  for (int value = 0; value <= 18; ++value)
    EXPECT_EQ(patterns[value], getTimeMatchString(static_cast<TimeFormatMatch_t>(value)));
  EXPECT_EQ("NO MATCH", getTimeMatchString(static_cast<TimeFormatMatch_t>(19)));
  EXPECT_EQ("NO MATCH", getTimeMatchString(static_cast<TimeFormatMatch_t>(-1)));
}

}
}
