/*
 * Exercises a store of tagged, timed text values through its public calls. Values go in through
 * addState, whose result code says whether the value was kept, and come back through updateToTime,
 * which lists the values in force at a time. A negative duration makes a value hold until its
 * tag's next one; otherwise it lapses after that many seconds. The later tests change the stored
 * data by removal, live-mode limits or assignment, and check that the current list and the time
 * index agree with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/filereader/scenario/stores/GenericDataObject.h"

namespace
{

/// The current values at the time as "tag=value" texts, in the store's order.
std::vector<std::string> current(GenericDataObject& store, double time, bool force = true)
{
  // Items carry only a tag id, so the tag text is looked up in the store. Force defaults to true
  // so that values added since the last update are seen.
  std::vector<std::string> texts;
  for (const GenericDataItem* item : store.updateToTime(time, force))
    texts.push_back(store.getTag(item->tagId) + "=" + item->value);
  return texts;
}

typedef std::vector<std::string> Texts;

}

TEST(GenericDataObjectTest, ReservedTagsAndNewTagIds)
{
  GenericDataObject store(5);
  EXPECT_EQ("ORVANE_DropTrack", store.getTag(ORVANE_GD_DROPTRACK_KEY));
  EXPECT_EQ("ORVANE_CullFace", store.getTag(ORVANE_GD_CULL_FACE_KEY));
  EXPECT_EQ("ORVANE_VBW", store.getTag(22));
  // Lookup by name is case-sensitive and gives 0 for an unknown tag, while an id without a tag
  // gives a single space.
  EXPECT_EQ(22u, store.getTagId("ORVANE_VBW"));
  EXPECT_EQ(0u, store.getTagId("orvane_vbw"));
  EXPECT_EQ(" ", store.getTag(23));

  // New tags are numbered from 2000 in order of first use. The second "Speed" reuses its id, so
  // "Mode" gets 2001.
  EXPECT_EQ(0, store.addState("Speed", "10", 0.0, -1.0));
  EXPECT_EQ(0, store.addState("Mode", "A", 0.0, -1.0));
  EXPECT_EQ(0, store.addState("Speed", "11", 1.0, -1.0));
  EXPECT_EQ(2000u, store.getTagId("Speed"));
  EXPECT_EQ(2001u, store.getTagId("Mode"));
  EXPECT_EQ(3u, store.getTagId("ORVANE_Callsign"));

  // The copy takes over the id counter as well as the tags, so its next new tag is 2002 and cannot
  // clash with "Speed" at 2000.
  GenericDataObject copy(store);
  EXPECT_EQ(0, copy.addState("Other", "x", 0.0, -1.0));
  EXPECT_EQ(2002u, copy.getTagId("Other"));
  EXPECT_EQ(5u, copy.id());
}

TEST(GenericDataObjectTest, AddResults)
{
  // The rows run in order on one store, so a result may depend on the rows above it. Result 1
  // means no tag is left once quotes are stripped, 2 a negative time, and 3 a repeat. "E" with
  // duration 6.0 differs from the one with 5.0 and is kept. "null" at 5.0 repeats the text at 4.0
  // and is refused despite the new time, whereas "null" after "ClearGenData" is accepted.
  GenericDataObject store(1);
  const struct
  {
    const char* tag;
    const char* value;
    double time;
    double duration;
    int result;
  } cases[] = {
    {"\"Quoted\"", "v", 0.0, -1.0, 0},
    {"\"\"", "v", 0.0, -1.0, 1},
    {"", "v", 0.0, -1.0, 1},
    {"Late", "v", -0.001, -1.0, 2},
    {"Empty", "", 1.0, -1.0, 0},
    {"P", "a", 2.0, -1.0, 0},
    {"P", "a", 2.0, -1.0, 3},
    {"P", "b", 2.0, -1.0, 0},
    {"E", "a", 2.0, 5.0, 0},
    {"E", "a", 2.0, 5.0, 3},
    {"E", "a", 2.0, 6.0, 0},
    {"C", "ClearGenData", 3.0, -1.0, 0},
    {"C", "null", 4.0, -1.0, 0},
    {"C", "null", 5.0, -1.0, 3},
    {"C", "x", 6.0, -1.0, 0},
    {"C", "NULL", 7.0, -1.0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.result, store.addState(c.tag, c.value, c.time, c.duration)) << c.tag << " " << c.value << " " << c.time;
  EXPECT_EQ(2000u, store.getTagId("Quoted"));
  EXPECT_EQ(Texts({"Quoted=v"}), current(store, 0.0));
  // An empty value is stored as a single space, so it is still listed under its tag.
  EXPECT_EQ(Texts({"Quoted=v", "Empty= "}), current(store, 1.0));
}

TEST(GenericDataObjectTest, PersistentAndExpiringValuesAreCurrentInTheirSpans)
{
  // "E" covers 10.0 up to but not including 15.0: it is listed at 14.999 and gone at 15.0. "P" has
  // no end of its own, so "first" gives way only to "second" at 20.0. The zero duration of "Z"
  // leaves it no moment to be current.
  GenericDataObject store(1);
  ASSERT_EQ(0, store.addState("P", "first", 10.0, -1.0));
  ASSERT_EQ(0, store.addState("P", "second", 20.0, -1.0));
  ASSERT_EQ(0, store.addState("E", "short", 10.0, 5.0));
  ASSERT_EQ(0, store.addState("Z", "never", 10.0, 0.0));
  const struct
  {
    double time;
    Texts values;
  } cases[] = {
    {9.999, {}},
    {10.0, {"P=first", "E=short"}},
    {14.999, {"P=first", "E=short"}},
    {15.0, {"P=first"}},
    {25.0, {"P=second"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.values, current(store, c.time)) << c.time;
}

TEST(GenericDataObjectTest, ClearValueHidesEarlierExpiringValues)
{
  // At 13.0 the spans of "early" (to 15.0), "same" (to 17.0) and "after" (to 17.5) are all open.
  // The clear at 12.0 hides the first two, including the one that shares its time, and leaves the
  // one that follows it. At 11.0 the clear has not been reached, so "early" shows.
  GenericDataObject store(1);
  ASSERT_EQ(0, store.addState("T", "early", 10.0, 5.0));
  ASSERT_EQ(0, store.addState("T", "same", 12.0, 5.0));
  ASSERT_EQ(0, store.addState("T", "ClearGenData", 12.0, 1.0));
  ASSERT_EQ(0, store.addState("T", "after", 12.5, 5.0));
  EXPECT_EQ(Texts({"T=early"}), current(store, 11.0));
  // The clear value is the latest indexed item of its tag and is listed with its text.
  EXPECT_EQ(Texts({"T=ClearGenData", "T=after"}), current(store, 13.0));
}

TEST(GenericDataObjectTest, LaterValueAtTheSameTimeIsTheCurrentOne)
{
  GenericDataObject store(1);
  ASSERT_EQ(0, store.addState("P", "a", 1.0, -1.0));
  ASSERT_EQ(0, store.addState("P", "b", 1.0, -1.0));
  EXPECT_EQ(Texts({"P=b"}), current(store, 1.0));
}

TEST(GenericDataObjectTest, UpdateWithoutForceKeepsTheList)
{
  GenericDataObject store(1);
  ASSERT_EQ(0, store.addState("A", "1", 0.0, -1.0));
  // The first call has no list yet and builds one even without force. Asking again for 5.0 returns
  // that same list, so "B" appears only once a recomputation is forced.
  EXPECT_EQ(Texts({"A=1"}), current(store, 5.0, false));
  ASSERT_EQ(0, store.addState("B", "2", 0.0, -1.0));
  EXPECT_EQ(Texts({"A=1"}), current(store, 5.0, false));
  EXPECT_EQ(Texts({"A=1", "B=2"}), current(store, 5.0, true));
}

TEST(GenericDataObjectTest, RemoveState)
{
  GenericDataObject store(1);
  ASSERT_EQ(0, store.addState("P", "a", 1.0, -1.0));
  ASSERT_EQ(0, store.addState("E", "b", 1.0, 4.0));
  EXPECT_EQ(Texts({"P=a", "E=b"}), current(store, 2.0));
  // Removal needs tag id, text, time and duration all to match. The first attempt has the wrong
  // duration and the second the wrong time, so both return 1; 0 means removed.
  const uint64_t p = store.getTagId("P");
  EXPECT_EQ(1, store.removeState(p, "a", 1.0, 4.0));
  EXPECT_EQ(1, store.removeState(p, "a", 2.0, -1.0));
  EXPECT_EQ(0, store.removeState(p, "a", 1.0, -1.0));
  // The current list no longer holds the removed item, even before a recomputation.
  EXPECT_EQ(1u, store.updateToTime(2.0, false).size());
  EXPECT_EQ(Texts({"E=b"}), current(store, 2.0));
  EXPECT_EQ(0, store.removeState(store.getTagId("E"), "b", 1.0, 4.0));
  EXPECT_TRUE(store.dataByTime().empty());
}

TEST(GenericDataObjectTest, LimitsApplyOnlyInLiveMode)
{
  GenericDataObject store(1);
  store.setPointLimit(2);
  store.setTimeLimit(1.0);
  for (double time : {1.0, 2.0, 3.0})
    ASSERT_EQ(0, store.addState("P", std::to_string(time), time, -1.0));
  EXPECT_EQ(0u, store.limitValues());
  EXPECT_EQ(3u, store.dataByTime().size());

  // Entering live mode drops the stored values but keeps the tag ids, so "P" is still 2000 and the
  // next additions reuse it.
  store.setLiveMode(true);
  EXPECT_TRUE(store.dataByTime().empty());
  EXPECT_EQ(2000u, store.getTagId("P"));
  // A time limit of 0.0 sets no limit, which leaves only the limit of two points: of 1.0, 2.0 and
  // 3.0 the oldest goes.
  store.setTimeLimit(0.0);
  for (double time : {1.0, 2.0, 3.0})
    ASSERT_EQ(0, store.addState("P", std::to_string(time), time, -1.0));
  EXPECT_EQ(Texts({"P=3.000000"}), current(store, 4.0, false));
  ASSERT_EQ(2u, store.dataByTime().size());
  EXPECT_EQ(2.0, store.dataByTime().begin()->first);

  // The trimmed persistent value no longer counts: before the next one the tag has none.
  EXPECT_EQ(Texts({}), current(store, 1.5, true));
}

TEST(GenericDataObjectTest, TimeLimitMeasuresFromTheLatestTimeEverAdded)
{
  // The latest time is 8.0, so a limit of 5.0 puts the cut at 3.0: the value at 1.0 goes and 4.0
  // becomes the earliest. The call returns how many it removed.
  GenericDataObject store(1);
  store.setLiveMode(true);
  store.setTimeLimit(5.0);
  for (double time : {1.0, 4.0, 8.0})
    ASSERT_EQ(0, store.addState("E", "v", time, 1.0));
  EXPECT_EQ(1u, store.limitByTime(5.0));
  EXPECT_EQ(4.0, store.dataByTime().begin()->first);
  EXPECT_EQ(0u, store.limitByTime(0.0));
}

TEST(GenericDataObjectTest, AssignmentCopiesEverything)
{
  GenericDataObject source(3);
  ASSERT_EQ(0, source.addState("P", "a", 1.0, -1.0));
  ASSERT_EQ(0, source.addState("E", "b", 1.0, 5.0));
  ASSERT_EQ(0, source.addState("P", "ClearGenData", 2.0, 1.0));
  source.updateToTime(1.5, false);
  GenericDataObject target(9);
  target = source;
  EXPECT_EQ(3u, target.id());
  EXPECT_EQ(1.0, target.minTime());
  EXPECT_EQ(2.0, target.maxTime());
  EXPECT_EQ(2u, target.updateToTime(1.5, false).size());
  // The clear still stands for "P" at 3.0 although it was added at 2.0 with duration 1.0, and "E"
  // runs until 6.0.
  EXPECT_EQ(Texts({"P=ClearGenData", "E=b"}), current(target, 3.0));
  // The target also knows the last value of each tag, so a repeated clear is refused as it would
  // be in the source.
  EXPECT_EQ(3, target.addState("P", "ClearGenData", 4.0, -1.0));
}
