/*
 * Checks StringIdCache, which keeps pairs of a name and an id and gives back the ids of a name.
 * Each test fills its own cache with addString, alters it with changeString or removeString and
 * reads it through entries, which starts from an empty list because getEntries appends. The
 * constructor's flag decides whether the id 0 is stored or ignored.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>
#include "plugins/filereader/support/StringIdCache.h"

namespace
{

using Ids = std::vector<uint64_t>;

Ids entries(const UTILS::StringIdCache& cache, const std::string& name)
{
  Ids ids;
  cache.getEntries(name, ids);
  return ids;
}

TEST(StringIdCacheTest, ZeroIdIsIgnoredUnlessAllowed)
{
  UTILS::StringIdCache strict(false);
  strict.addString("a", 0);
  EXPECT_TRUE(entries(strict, "a").empty());
  strict.addString("a", 5);
  strict.changeString("b", 0);
  strict.removeString("a", 0);
  EXPECT_EQ(Ids{5}, entries(strict, "a"));

  UTILS::StringIdCache open(true);
  open.addString("a", 0);
  open.addString("a", 0);
  open.changeString("b", 0);
  // Two pairs of "a" and 0 were added; changeString moved one of them to "b", so each name now has
  // one.
  EXPECT_EQ(Ids{0}, entries(open, "a"));
  EXPECT_EQ(Ids{0}, entries(open, "b"));
  open.removeString("a", 0);
  EXPECT_TRUE(entries(open, "a").empty());
}

TEST(StringIdCacheTest, RemovesOneOfTwoEqualPairs)
{
  UTILS::StringIdCache cache(false);
  cache.addString("a", 5);
  cache.addString("a", 5);
  cache.removeString("a", 5);
  EXPECT_EQ(Ids{5}, entries(cache, "a"));
}

TEST(StringIdCacheTest, ChangeMovesTheFirstEntryOfTheIdOnly)
{
  UTILS::StringIdCache cache(false);
  cache.addString("b", 5);
  cache.addString("a", 5);
  // The entry of "a" moves although "b" was added first: the first entry is the first by name, not
  // by time of adding.
  cache.changeString("c", 5);
  EXPECT_TRUE(entries(cache, "a").empty());
  EXPECT_EQ(Ids{5}, entries(cache, "b"));
  EXPECT_EQ(Ids{5}, entries(cache, "c"));
}

TEST(StringIdCacheTest, ChangeToTheSameNameKeepsTheOrder)
{
  UTILS::StringIdCache cache(false);
  cache.addString("a", 5);
  cache.addString("a", 6);
  cache.changeString("a", 5);
  // Had 5 been taken out and added again, it would stand behind 6.
  EXPECT_EQ((Ids{5, 6}), entries(cache, "a"));
  cache.changeString("b", 7);
  EXPECT_EQ((Ids{5, 6}), entries(cache, "a"));
}

TEST(StringIdCacheTest, GetEntriesAppendsAndLeavesOthersAlone)
{
  UTILS::StringIdCache cache(false);
  Ids ids{9};
  cache.getEntries("a", ids);
  EXPECT_EQ(Ids{9}, ids);
  cache.addString("a", 1);
  cache.addString("a", 2);
  cache.getEntries("missing", ids);
  EXPECT_EQ(Ids{9}, ids);
  cache.getEntries("a", ids);
  EXPECT_EQ((Ids{9, 1, 2}), ids);
  cache.clear();
  EXPECT_TRUE(entries(cache, "a").empty());
}

}
