/*
 * Checks which key=value entries a GenericDataSlice holds in force at a given time. Records are
 * inserted with a time and a lifetime, update() moves the slice to a time, and current() then
 * gives one record merged from the entries in force, or null. The tests move time forwards and
 * backwards on one slice, so the result must depend on the records and the time, not on the steps
 * before.
 */
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "kelData/GenericDataSlice.h"

namespace {

using kelData::GenericData;
using kelData::GenericDataSlice;

// Inserts a record with one entry. expireTime is a lifetime in seconds counted from the record's
// time, not a point in time, and -1 means without end. The slice takes over the record, which is
// not deleted here.
void add(GenericDataSlice& slice, double time, double expireTime, const std::string& key, const std::string& value)
{
  GenericData* record = new GenericData;
  record->set_time(time);
  record->set_expiretime(expireTime);
  GenericData::Entry* entry = record->add_entry();
  entry->set_key(key);
  entry->set_value(value);
  slice.insert(record);
}

/// The current record as "time key=value key=value", or "none".
std::string current(const GenericDataSlice& slice)
{
  // Null means that nothing is in force. Otherwise the record carries the time of the newest entry
  // still in force, cut to whole seconds here.
  const GenericData* record = slice.current();
  if (record == nullptr)
    return "none";
  std::string text = std::to_string(static_cast<int>(record->time()));
  for (const GenericData::Entry& entry : record->entry())
    text += " " + entry.key() + "=" + entry.value();
  return text;
}

TEST(GenericDataSliceTest, CurrentHoldsEveryKeyInForceUntilItsLifetimeEnds)
{
  GenericDataSlice slice;
  add(slice, 0.0, -1.0, "b", "1");
  add(slice, 2.0, 3.0, "a", "2");   // holds until 5
  add(slice, 2.0, -1.0, "a", "x");  // same time, later: does not hold
  add(slice, 8.0, -1.0, "a", "3");
  // The steps run in order on one slice. The value a=2 from time 2 with lifetime 3 still holds at
  // exactly 5 and is gone at 6, where the time falls back to 0, that of b. The last step goes back
  // from 9 to 4, where a=2 must hold again.
  const struct
  {
    double time;
    const char* current;
  } cases[] = {
    { -1.0, "none" }, { 1.0, "0 b=1" }, { 2.0, "2 a=2 b=1" }, { 5.0, "2 a=2 b=1" },
    { 6.0, "0 b=1" }, { 9.0, "8 a=3 b=1" }, { 4.0, "2 a=2 b=1" },
  };
  for (const auto& c : cases)
  {
    slice.update(c.time);
    EXPECT_EQ(c.current, current(slice)) << c.time;
  }
}

TEST(GenericDataSliceTest, FlushedRecordsLeaveNothingInForceUntilNewOnesArrive)
{
  GenericDataSlice slice;
  // Each step changes the slice and then updates it, so the state left by one step is the start of
  // the next. After the flush, an update in either direction must cope with having no records.
  const struct
  {
    const char* what;
    std::function<void()> change;
    double time;
    const char* current;
  } steps[] = {
    { "added", [&] { add(slice, 0.0, -1.0, "a", "1"); }, 1.0, "0 a=1" },
    { "flushed", [&] { slice.flush(); }, 1.0, "none" },
    { "empty, forwards", [] {}, 2.0, "none" },
    { "empty, backwards", [] {}, 0.5, "none" },
    { "added again", [&] { add(slice, 3.0, -1.0, "b", "2"); }, 4.0, "3 b=2" },
    { "backwards before it", [] {}, 2.0, "none" },
  };
  for (const auto& step : steps)
  {
    step.change();
    slice.update(step.time);
    EXPECT_EQ(step.current, current(slice)) << step.what;
  }
}

TEST(GenericDataSliceTest, NewerValueEndsAnOlderOneEvenAfterItExpires)
{
  GenericDataSlice slice;
  add(slice, 0.0, -1.0, "a", "old");
  // Ends at 11. At 20 the older value, itself without an end, must not return, because the newer
  // one replaced it for good.
  add(slice, 10.0, 1.0, "a", "new");
  slice.update(20.0);
  EXPECT_EQ("none", current(slice));
}

TEST(GenericDataSliceTest, RemoveTagDropsEntriesAndEmptyRecords)
{
  GenericDataSlice slice;
  add(slice, 0.0, -1.0, "a", "1");
  add(slice, 1.0, -1.0, "b", "2");
  GenericData* both = new GenericData;
  // No lifetime is set on this record, and its entries still hold at 5.
  both->set_time(2.0);
  for (const char* key : { "a", "b" })
  {
    GenericData::Entry* entry = both->add_entry();
    entry->set_key(key);
    entry->set_value("3");
  }
  slice.insert(both);
  slice.update(5.0);
  EXPECT_EQ("2 a=3 b=3", current(slice));
  // Returns 0 when entries were removed and 1 when the key is not found, as in the second call.
  EXPECT_EQ(0, slice.removeTag("a"));
  EXPECT_EQ(1, slice.removeTag("a"));
  // The record at 0 held nothing but "a" and goes with it; the record at 2 stays with its "b".
  EXPECT_EQ(2u, slice.numItems());
  slice.update(5.0);
  EXPECT_EQ("2 b=3", current(slice));
}

}
