// The hash of tag stacks, marks of hand-set values while enabled and
// disabled, and their mementos.

#include <deque>
#include <gtest/gtest.h>
#include "extensions/prefstool/prefrules/EnforcePrefValues.h"

namespace
{

using Orvane::PrefRules::EnforceEntityPrefValues;
using Orvane::PrefRules::EnforcePrefValues;

TEST(EnforcePrefValuesTest, HashesStacksOfAtMostThirteenTagsBelowAHundred)
{
  struct Case
  {
    // The first tag is the lowest pair of decimal digits: {5, 7} gives 5 + 7 * 100 = 705.
    std::deque<int> stack;
    // The call returns true on failure, as for a tag of 100 or a stack of 14 tags.
    bool fails;
    uint64_t hash;
  };
  const Case cases[] = {
    {{}, false, 0},
    {{0}, false, 0},
    {{5, 7}, false, 705},
    {{99, 99, 99}, false, 999999},
    {{1, -1}, false, static_cast<uint64_t>(1 - 100)},
    {{100}, true, 0},
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, false, 0},
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, true, 0},
  };
  const EnforcePrefValues values;
  for (const Case& c : cases)
  {
    // A nonzero start value shows that an expected hash of 0 was really written by the call.
    uint64_t hash = 42;
    EXPECT_EQ(c.fails, values.tagStackToHash(c.stack, hash)) << c.stack.size();
    // The 13-tag row checks only that hashing succeeds; its hash is not compared.
    if (!c.fails && c.stack.size() <= 10)
    {
      EXPECT_EQ(c.hash, hash) << c.stack.size();
    }
  }
}

TEST(EnforcePrefValuesTest, UnhashableStacksAreNeverMarked)
{
  EnforceEntityPrefValues records;
  records.addEnforcement(9, {1, 2});
  ASSERT_TRUE(records.isEnforced(9, {1, 2})) << "a stack that hashes is marked";
  records.addEnforcement(7, {1, 100});
  EXPECT_FALSE(records.isEnforced(7, {1, 100}));
  // An entity that was never given a mark has no entry, so its memento is null rather than empty.
  EXPECT_EQ(nullptr, records.createMemento(8));
  // The entity received an empty entry: its memento holds nothing.
  const auto memento = records.createMemento(7);
  ASSERT_NE(nullptr, memento);
  EXPECT_TRUE(dynamic_cast<const Orvane::PrefRules::Memento&>(*memento).hashes().empty());
}

TEST(EnforcePrefValuesTest, DisabledRecordsEnforceNothingAndDropTheAskedMarks)
{
  EnforceEntityPrefValues records;
  records.addEnforcement(1, {1, 6, 1});
  records.addEnforcement(1, {70, 2});
  records.setEnabled(false);
  // Asking while disabled answers false and also erases the mark asked about, so it stays gone
  // once enabled again. {70, 2} is not asked about here and survives.
  EXPECT_FALSE(records.isEnforced(1, {1, 6, 1}));
  records.setEnabled(true);
  EXPECT_FALSE(records.isEnforced(1, {1, 6, 1}));
  EXPECT_TRUE(records.isEnforced(1, {70, 2}));
  records.clear();
  EXPECT_TRUE(records.isEnabled());
  EXPECT_FALSE(records.isEnforced(1, {70, 2}));
}

TEST(EnforcePrefValuesTest, RemovingTheLastMarkDeletesTheEntry)
{
  EnforceEntityPrefValues records;
  records.addEnforcement(3, {5, 7});
  ASSERT_TRUE(records.isEnforced(3, {5, 7}));
  EXPECT_NE(nullptr, records.createMemento(3));
  records.removeEnforcement(3, {5, 7});
  // Null, not an empty memento, shows that the entry itself went with its last mark.
  EXPECT_EQ(nullptr, records.createMemento(3));
  records.addEnforcement(3, {5, 7});
  ASSERT_TRUE(records.isEnforced(3, {5, 7}));
  records.removeId(3);
  EXPECT_FALSE(records.isEnforced(3, {5, 7}));
}

TEST(EnforcePrefValuesTest, MementosPutBackExactlyTheSavedMarks)
{
  EnforceEntityPrefValues records;
  records.addEnforcement(2, {1, 2});
  const auto saved = records.createMemento(2);
  records.addEnforcement(2, {3});
  records.removeEnforcement(2, {1, 2});
  // The memento is a snapshot that later edits do not reach. Restoring replaces the marks instead
  // of merging them, so {1, 2} returns and {3} goes.
  records.restoreMemento(2, saved.get());
  EXPECT_TRUE(records.isEnforced(2, {1, 2}));
  EXPECT_FALSE(records.isEnforced(2, {3}));

  // A memento of no marks deletes those added since; one of marks creates an entry.
  const auto none = records.createMemento(9);
  records.addEnforcement(9, {4});
  records.restoreMemento(9, none.get());
  EXPECT_FALSE(records.isEnforced(9, {4}));
  // A memento is not bound to its entity: the one saved from 2 is applied a second time, now to
  // 10.
  records.restoreMemento(10, saved.get());
  EXPECT_TRUE(records.isEnforced(10, {1, 2}));
}

}
