/*
 * Pins the texts that stand for beam, gate, group and polarity numbers, together with a few
 * constant names and font strings. The number tables are probed at both ends, where values outside
 * the range must read "UNKNOWN", and polarities are also read back from their text.
 */
#include <gtest/gtest.h>

#include <string>
#include "plugins/filereader/scenario/EnumerationNamesUD.h"

namespace
{

// BODY at 10 is the last named beam type; 11 and -1 fall outside and read the same as 0.
TEST(EnumerationNamesUDTest, NamesBeamTypesAsTheBeamTypeKeywordWritesThem)
{
  const struct
  {
    int type;
    const char* text;
  } cases[] = {{0, "UNKNOWN"}, {1, "TARGET"}, {2, "CONICAL_SPIRAL"}, {8, "VERT_RASTER"}, {9, "ABSOLUTE"},
    {10, "BODY"}, {11, "UNKNOWN"}, {-1, "UNKNOWN"}};
  for (const auto& c : cases)
    EXPECT_EQ(c.text, UTILS::scanPatternString(c.type)) << c.type;
}

// Gate numbers are not beam numbers: TARGET is 3 here but 1 for beams, and BODY is 11 instead of
// 10. A number must therefore be looked up in the table of its own kind.
TEST(EnumerationNamesUDTest, NamesGateAndGroupTypes)
{
  const struct
  {
    int type;
    const char* text;
  } gates[] = {{0, "UNKNOWN"}, {1, "RANGE"}, {3, "TARGET"}, {10, "COVERAGE"}, {11, "BODY"}, {12, "UNKNOWN"},
    {-1, "UNKNOWN"}};
  for (const auto& c : gates)
    EXPECT_EQ(c.text, UTILS::gateTypeString(c.type)) << c.type;
  EXPECT_EQ("RELATIVE", UTILS::lobGroupTypeString(1));
  EXPECT_EQ("ABSOLUTE", UTILS::lobGroupTypeString(2));
  EXPECT_EQ("UNKNOWN", UTILS::lobGroupTypeString(3));
}

TEST(EnumerationNamesUDTest, NamesPolaritiesAndReadsThemBack)
{
  // Each of the nine codes must have a text of its own, since two codes sharing one could not both
  // be read back.
  for (int polarity = 0; polarity <= 8; ++polarity)
    EXPECT_EQ(polarity, kelCore::polarityType(kelCore::polarityString(polarity))) << polarity;
  EXPECT_EQ("LEFTCIRC", kelCore::polarityString(6));
  EXPECT_EQ("UNKNOWN", kelCore::polarityString(9));
  EXPECT_EQ(kelCore::POLARITY_UNKNOWN, kelCore::polarityType("DIAGONAL"));
}

TEST(EnumerationNamesUDTest, HoldsTheDatumNamesGenericDataKeysAndFonts)
{
  // The STREQ form compares characters; a plain equality check on C strings would compare their
  // addresses.
  EXPECT_STREQ("WGS84", UTILS::VERTDATUM_STR_WGS84);
  EXPECT_STREQ("MSL", UTILS::VERTDATUM_STR_MSL);
  EXPECT_STREQ("WMM", UTILS::MAGDATUM_STR_WMM);
  EXPECT_STREQ("ORVANE_AnimatedLine", ORVANE_GD_ANIMATEDLINE_TEXT);
  EXPECT_STREQ("ClearGenData", ORVANE_GD_CLEAR);
  EXPECT_STREQ("PluginData_", ORVANE_PLUGIN_GD_KEYWORD);
  EXPECT_STREQ("arialbd.ttf 50", GENDATA_TITLEFONT);
  EXPECT_STREQ("arialbd.ttf 20", GENDATA_SCREENFONT);
}

}
