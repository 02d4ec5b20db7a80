/*
 * Checks how tracking sources are turned into numbers, texts and packed ids, and how fixed-width
 * message fields become strings. Words and legacy format numbers both lead to a source number,
 * with 9999 standing for an unknown one. That number can then be written as text or packed with a
 * track number into one 64-bit id.
 */
#include <gtest/gtest.h>
#include "plugins/filereader/csv/ScoreMsgId.h"

namespace
{

// Several spellings share a source, but a word has to match as a whole: "nct" and "ncts-etr" give
// 1, while "NCTS" and "LTSX" are unknown. Words such as "LEG" and "EVT" do not convert back
// either, although toString writes them.
TEST(ScoreMsgIdTest, ConvertsTrackingSourceWordsWholeAndIgnoringCase)
{
  const struct
  {
    const char* word;
    int source;
  } cases[] = {
    {"LTS", 0}, {"latr", 0}, {"ncts-etr", 1}, {"nct", 1}, {"rer", 2}, {"RER2", 2}, {"ptb", 2}, {"AIS", 3},
    {"PTA", 4}, {"UWA", 5}, {"UWB", 6}, {"PMS", 7}, {"SON", 8}, {"sts", 8}, {"SGPS", 9}, {"SAT", 10},
    {"pcc", 11}, {"PCCU", 11}, {"SNTC", 12}, {"UAS", 13}, {"LINK", 14}, {"GTS", 15}, {"CPOI", 16},
    {"ewab", 17}, {"RBI", 17}, {"TCTS", 18}, {"lath", 19}, {"TCTH", 20}, {"TENA", 21}, {"TETH", 22},
    {"JBUS", 23}, {"LTSX", 9999}, {"NCTS", 9999}, {"", 9999}, {"UNK", 9999}, {"LDTS", 9999},
    {"UCS/DSLM", 9999}, {"DB", 9999}, {"CAT", 9999}, {"EVT", 9999}, {"LEG", 9999},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.source, SCORE::convertScoreTrackingSource(c.word)) << c.word;
}

TEST(ScoreMsgIdTest, ConversionStopsAtTheFirstNulByte)
{
  EXPECT_EQ(SCORE::UMF_SON, SCORE::convertScoreTrackingSource(std::string("SON\0XY", 6)));
}

// The category text differs from the source text only for 14, 19, 20 and 22 here. Numbers without
// a name, tried next to the named ranges, are written as SRC and the number.
TEST(ScoreMsgIdTest, WritesSourceAndCategoryTexts)
{
  const struct
  {
    int source;
    const char* text;
    const char* category;
  } cases[] = {
    {0, "LTS", "LTS"}, {14, "LINK", "LINK16"}, {19, "LATH", "LTS_THREAT"}, {20, "TCTH", "TCTS_THREAT"},
    {21, "TENA", "TENA"}, {22, "TETH", "TENA_THREAT"}, {23, "JBUS", "JBUS"}, {9993, "LDTS", "LDTS"},
    {9994, "UCS/DSLM", "UCS/DSLM"}, {9995, "DB", "DB"}, {9996, "CAT", "CAT"}, {9997, "EVT", "EVT"},
    {9998, "LEG", "LEG"}, {9999, "UNK", "UNK"}, {24, "SRC24", "SRC24"}, {9992, "SRC9992", "SRC9992"},
    {10000, "SRC10000", "SRC10000"}, {-1, "SRC-1", "SRC-1"},
  };
  for (const auto& c : cases)
  {
    const auto source = static_cast<SCORE::UmfMessageSource>(c.source);
    EXPECT_EQ(c.text, SCORE::toString(source)) << c.source;
    EXPECT_EQ(c.category, SCORE::toCategoryString(source)) << c.source;
  }
}

// Formats 100009 to 100015 map to their last two digits, except 100011, which is unknown; source
// 11 comes from 403. The plain number and the enum overload must agree.
TEST(ScoreMsgIdTest, MapsLegacyMessageFormats)
{
  const struct
  {
    uint32_t format;
    int source;
  } cases[] = {
    {8, 1}, {21, 5}, {22, 6}, {77, 4}, {80, 7}, {90, 1}, {119, 2}, {129, 2}, {139, 2}, {149, 8}, {177, 3},
    {401, 0}, {402, 1}, {403, 11}, {501, 16}, {502, 17}, {998, 9998}, {999, 9997}, {100009, 9}, {100010, 10},
    {100011, 9999}, {100012, 12}, {100013, 13}, {100014, 14}, {100015, 15}, {0, 9999}, {7, 9999},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(c.source, SCORE::toUmf(c.format)) << c.format;
    EXPECT_EQ(c.source, SCORE::toUmf(static_cast<SCORE::LegacyMessageFormat>(c.format))) << c.format;
  }
}

// The source fills the upper 32 bits and the number the lower 32, so source 1 with 42 gives 2^32 +
// 42.
TEST(ScoreMsgIdTest, PacksAndUnpacksOriginalIds)
{
  EXPECT_EQ((uint64_t{1} << 32) + 42, SCORE::toOriginalID(SCORE::UMF_ETR, 42));
  EXPECT_EQ(uint64_t{9999} * (uint64_t{1} << 32) + 5, SCORE::toOriginalID(SCORE::UMF_UNKNOWN, 5));
  // The largest number must not carry into the source: 2 * 2^32 + 2^32 - 1 is 3 * 2^32 - 1.
  const uint64_t packed = SCORE::toOriginalID(SCORE::UMF_IFF, 0xffffffffu);
  EXPECT_EQ(3 * (uint64_t{1} << 32) - 1, packed);
  EXPECT_EQ(uint64_t{0xffffffffu}, SCORE::toOriginalID(SCORE::UMF_LTS, static_cast<uint32_t>(-1)));

  SCORE::UmfMessageSource source = SCORE::UMF_UNKNOWN;
  uint32_t number = 0;
  SCORE::fromOriginalID(packed, &source, &number);
  EXPECT_EQ(SCORE::UMF_IFF, source);
  EXPECT_EQ(0xffffffffu, number);
  // Either output may be null and is then left out; the call must still fill the other.
  SCORE::fromOriginalID(packed, nullptr, nullptr);
  uint32_t onlyNumber = 7;
  SCORE::fromOriginalID(SCORE::toOriginalID(SCORE::UMF_SON, 12), nullptr, &onlyNumber);
  EXPECT_EQ(12u, onlyNumber);
}

// The copy ends at the first NUL or at the width, whichever comes first; fiveLetters has no NUL,
// so only the width bounds it. The text is replaced, and a null source or a width of 0 empties it.
TEST(ScoreMsgIdTest, CopiesFixedWidthFieldsUpToTheirFirstNul)
{
  std::string text = "old";
  const char twoLetters[] = {'A', 'B', '\0', 'C', 'D'};
  SCORE::convertCharToString(twoLetters, 5, text);
  EXPECT_EQ("AB", text);
  const char fiveLetters[] = {'A', 'B', 'C', 'D', 'E'};
  SCORE::convertCharToString(fiveLetters, 3, text);
  EXPECT_EQ("ABC", text);
  SCORE::convertCharToString(fiveLetters, 5, text);
  EXPECT_EQ("ABCDE", text);
  const char leadingNul[] = {'\0', 'B', 'C'};
  SCORE::convertCharToString(leadingNul, 3, text);
  EXPECT_EQ("", text);
  text = "old";
  SCORE::convertCharToString(nullptr, 3, text);
  EXPECT_EQ("", text);
  text = "old";
  SCORE::convertCharToString(fiveLetters, 0, text);
  EXPECT_EQ("", text);
}

TEST(ScoreMsgIdTest, DefinesTheMessageConstants)
{
  // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare addresses.
  EXPECT_STREQ("categoryDataItems", SCORE::MSG_136_CATEGORYDATA_XML_MAIN);
  EXPECT_STREQ("cd", SCORE::MSG_136_CATEGORYDATA_XML_DATA_BLOCK);
  EXPECT_STREQ("src", SCORE::MSG_136_CATEGORYDATA_XML_SRC);
  EXPECT_STREQ("id", SCORE::MSG_136_CATEGORYDATA_XML_ID);
  EXPECT_STREQ("n", SCORE::MSG_136_CATEGORYDATA_XML_NAME);
  EXPECT_STREQ("v", SCORE::MSG_136_CATEGORYDATA_XML_VALUE);
  EXPECT_STREQ("Data Format", SCORE::UMF_DATA_CD_FORMAT);
  EXPECT_STREQ("UMF", SCORE::UMF_CD_VALUE);
  EXPECT_STREQ("Category", SCORE::UMF_DATA_CD_CATEGORY);
  EXPECT_STREQ("Unified TSPI", SCORE::UMF_TSPI_CD_VALUE);
  EXPECT_STREQ("Unified EW", SCORE::UMF_EW_CD_VALUE);
}

}
