/*
 * Checks the identifier that pairs positions with legends: its ordering and equality over source,
 * TID and squawk, the defaults of its constructor, and the text it writes to a stream.
 */
#include <gtest/gtest.h>
#include <sstream>
#include "plugins/filereader/csv/CSVUniqueId.h"

namespace
{

TEST(CSVUniqueIdTest, OrdersBySourceThenTidThenSquawk)
{
  // The source decides before the numbers, byte by byte: "LT" with 9 sorts before "LTS" with 0,
  // and upper case before lower. TIDs compare as signed numbers.
  const struct
  {
    UniqueID less;
    UniqueID greater;
  } cases[] = {
    {UniqueID("ETR", 5), UniqueID("LTS", 1)},
    {UniqueID("LTS", -3), UniqueID("LTS", 2)},
    {UniqueID("LT", 9), UniqueID("LTS", 0)},
    {UniqueID("SON", 7), UniqueID("son", 7)},
    {UniqueID("LTS", 4, 0), UniqueID("LTS", 4, 1)},
    {UniqueID("", 100), UniqueID("A", -100)},
  };
  for (const auto& c : cases)
  {
    EXPECT_TRUE(c.less < c.greater) << c.less << " / " << c.greater;
    EXPECT_FALSE(c.greater < c.less);
    EXPECT_FALSE(c.less == c.greater);
  }
  EXPECT_TRUE(UniqueID("LTS", 4, 2) == UniqueID("LTS", 4, 2));
  EXPECT_FALSE(UniqueID("LTS", 4, 2) < UniqueID("LTS", 4, 2));
  // The length of 3 keeps the bytes after the NUL in the string, so the difference behind it must
  // count.
  EXPECT_FALSE(UniqueID(std::string("A\0B", 3)) == UniqueID(std::string("A\0C", 3)));
}

TEST(CSVUniqueIdTest, BuiltFromASourceAloneHasNoTidAndNoSquawk)
{
  const UniqueID id("PMRF");
  EXPECT_EQ("PMRF", id.source);
  EXPECT_EQ(0, id.tid);
  EXPECT_EQ(0, id.squawk);
}

TEST(CSVUniqueIdTest, WritesTheSquawkOnlyWhenItIsSet)
{
  const struct
  {
    UniqueID id;
    const char* text;
  } cases[] = {
    {UniqueID("LTS", 12), "Source: LTS  TID: 12"},
    {UniqueID("LTS", 12, 4), "Source: LTS  TID: 12  Squawk: 4"},
    {UniqueID("PMRF", -4), "Source: PMRF  TID: -4"},
  };
  for (const auto& c : cases)
  {
    std::ostringstream byReference;
    byReference << c.id;
    EXPECT_EQ(c.text, byReference.str());
    std::ostringstream byPointer;
    // A pointer must write the identifier's text, not its address.
    byPointer << &c.id;
    EXPECT_EQ(c.text, byPointer.str());
  }
}

}
