#include <functional>
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "kelData/CategoryDataSlice.h"
#include "kelData/CategoryNameManager.h"

namespace {

using kelData::CategoryData;
using kelData::CategoryDataSlice;

void add(CategoryDataSlice& slice, double time, std::vector<std::pair<std::string, std::string>> entries)
{
  CategoryData* record = new CategoryData;
  record->set_time(time);
  for (const auto& entry : entries)
  {
    CategoryData::Entry* added = record->add_entry();
    added->set_key(entry.first);
    added->set_value(entry.second);
  }
  slice.insert(record);
}

std::map<std::string, std::string> current(const CategoryDataSlice& slice)
{
  std::map<std::string, std::string> values;
  CategoryDataSlice::Iterator it = slice.current();
  while (it.hasNext())
  {
    CategoryDataSlice::NameValuePtr pair = it.next();
    values[pair->name()] = pair->value();
  }
  return values;
}

TEST(CategoryDataSliceTest, ValuesInForceFollowTimeBothWays)
{
  CategoryDataSlice slice;
  add(slice, 0.0, { { "Color", "Red" }, { "Type", "Fighter" } });
  add(slice, 10.0, { { "Color", "Blue" } });
  add(slice, 10.0, { { "Color", "Green" } });  // same time, committed later: the first one holds
  add(slice, 20.0, { { "Type", "Bomber" } });
  typedef std::map<std::string, std::string> Values;
  const struct
  {
    double time;
    Values values;
  } cases[] = {
    { -1.0, {} },
    { 0.0, { { "Color", "Red" }, { "Type", "Fighter" } } },
    { 15.0, { { "Color", "Blue" }, { "Type", "Fighter" } } },
    { 25.0, { { "Color", "Blue" }, { "Type", "Bomber" } } },
    { 5.0, { { "Color", "Red" }, { "Type", "Fighter" } } },
  };
  for (const auto& c : cases)
  {
    slice.update(c.time);
    EXPECT_EQ(c.values, current(slice)) << c.time;
  }
  // A record that arrives before the time in force takes effect at the next update.
  add(slice, 4.0, { { "Color", "Black" } });
  EXPECT_TRUE(slice.isDirty());
  slice.update(5.0);
  EXPECT_EQ("Black", current(slice)["Color"]);
}

TEST(CategoryDataSliceTest, FlushedRecordsLeaveNothingInForceUntilNewOnesArrive)
{
  CategoryDataSlice slice;
  typedef std::map<std::string, std::string> Values;
  const struct
  {
    const char* what;
    std::function<void()> change;
    double time;
    Values values;
  } steps[] = {
    { "added", [&] { add(slice, 0.0, { { "Color", "Red" } }); }, 1.0, { { "Color", "Red" } } },
    { "flushed", [&] { slice.flush(); }, 1.0, {} },
    { "empty, forwards", [] {}, 2.0, {} },
    { "added again", [&] { add(slice, 3.0, { { "Type", "Bomber" } }); }, 4.0, { { "Type", "Bomber" } } },
    { "backwards before it", [] {}, 2.0, {} },
  };
  for (const auto& step : steps)
  {
    step.change();
    slice.update(step.time);
    EXPECT_EQ(step.values, current(slice)) << step.what;
  }
}

TEST(CategoryDataSliceTest, CurrentIsASnapshot)
{
  CategoryDataSlice slice;
  add(slice, 0.0, { { "Color", "Red" } });
  slice.update(1.0);
  CategoryDataSlice::Iterator it = slice.current();
  slice.flush();
  slice.update(1.0);
  EXPECT_TRUE(current(slice).empty());
  ASSERT_TRUE(it.hasNext());
  EXPECT_EQ("Red", it.next()->value());
  EXPECT_EQ(nullptr, it.next());
}

TEST(CategoryDataSliceTest, RemovePointTakesOnlyThatEntryAtThatTime)
{
  kelData::CategoryNameManager names;
  const int color = names.addCategoryName("Color");
  const int red = names.addCategoryValue(color, "Red");
  names.addCategoryValue(color, "Blue");
  CategoryDataSlice slice;
  add(slice, 1.0, { { "Color", "Red" }, { "Color", "Blue" } });
  add(slice, 2.0, { { "Color", "Red" } });
  EXPECT_EQ(1, slice.removePoint(3.0, color, red, names));
  EXPECT_EQ(1, slice.removePoint(1.0, kelData::CategoryNameManager::NO_CATEGORY_NAME, red, names));
  EXPECT_EQ(0, slice.removePoint(2.0, color, red, names));
  EXPECT_EQ(1u, slice.numItems());  // the record left empty went
  EXPECT_EQ(0, slice.removePoint(1.0, color, red, names));
  slice.update(5.0);
  EXPECT_EQ("Blue", current(slice)["Color"]);
}

}
