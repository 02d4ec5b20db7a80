/*
 * Checks that keyword parsing and printing for the vertical datum and the magnetic variance agree
 * on their words and fallbacks. Each test walks a table of spellings through a parser that returns
 * whether the word was known and writes the code through a pointer, then checks null output
 * pointers and the reverse, code-to-word functions.
 */
#include <gtest/gtest.h>
#include "utils/units/DatumKeywords.h"

namespace
{

TEST(DatumKeywordsTest, VerticalDatumWordsInAnyCase)
{
  const struct
  {
    const char* text;
    kelCore::VerticalDatum datum;
    bool known;
  } cases[] = {{"WGS84", kelCore::VERTDATUM_WGS84, true}, {"egm", kelCore::VERTDATUM_MSL, true},
    {"EGM96", kelCore::VERTDATUM_MSL, true}, {"Msl", kelCore::VERTDATUM_MSL, true},
    {"user", kelCore::VERTDATUM_USER, true}, {"", kelCore::VERTDATUM_WGS84, false},
    {"GEOID", kelCore::VERTDATUM_WGS84, false}};
  for (const auto& test : cases)
  {
    // Starts at USER, not at the fallback, so an unknown word such as "GEOID" passes only if the
    // parser overwrites the output with WGS84 while returning false.
    kelCore::VerticalDatum datum = kelCore::VERTDATUM_USER;
    EXPECT_EQ(test.known, UTILS::getVerticalDatum(&datum, test.text)) << test.text;
    EXPECT_EQ(test.datum, datum) << test.text;
  }
  EXPECT_FALSE(UTILS::getVerticalDatum(nullptr, "MSL"));
  EXPECT_EQ("MSL", UTILS::getVertDatumString(kelCore::VERTDATUM_MSL));
  EXPECT_EQ("USER", UTILS::getVertDatumString(kelCore::VERTDATUM_USER));
  // A value with no word of its own, here 7, prints as the fallback datum's word.
  EXPECT_EQ("WGS84", UTILS::getVertDatumString(static_cast<kelCore::VerticalDatum>(7)));
}

TEST(DatumKeywordsTest, MagneticVarianceWordsInAnyCase)
{
  const struct
  {
    const char* text;
    kelCore::MagneticVariance variance;
    bool known;
  } cases[] = {{"true", kelCore::MAGVAR_TRUE, true}, {"Wmm", kelCore::MAGVAR_WMM, true},
    {"USER", kelCore::MAGVAR_USER, true}, {"", kelCore::MAGVAR_TRUE, false}, {"north", kelCore::MAGVAR_TRUE, false}};
  for (const auto& test : cases)
  {
    // Preset to USER so that "north" shows the parser writing TRUE even though it returns false.
    kelCore::MagneticVariance variance = kelCore::MAGVAR_USER;
    EXPECT_EQ(test.known, UTILS::getMagVar(&variance, test.text)) << test.text;
    EXPECT_EQ(test.variance, variance) << test.text;
  }
  EXPECT_FALSE(UTILS::getMagVar(nullptr, "WMM"));
  EXPECT_EQ("WMM", UTILS::getMagVarString(kelCore::MAGVAR_WMM));
  EXPECT_EQ("USER", UTILS::getMagVarString(kelCore::MAGVAR_USER));
  EXPECT_EQ("TRUE", UTILS::getMagVarString(kelCore::MAGVAR_TRUE));
}

}
