#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <vector>
#include <gtest/gtest.h>
#include "kelData/Interpolator.h"
#include "kelData/MemoryDataSlice.h"

namespace {

using kelData::BeamCommand;
using kelData::BeamUpdate;
using kelData::MemoryDataSlice;
using kelData::PlatformCommand;

typedef MemoryDataSlice<BeamUpdate> Slice;

/// Stores a beam update at `time` whose range tags it.
void add(Slice& slice, double time, double tag)
{
  BeamUpdate* update = new BeamUpdate;
  update->set_time(time);
  update->set_range(tag);
  slice.insert(update);
}

/// The tags in slice order.
std::vector<double> tags(const Slice& slice)
{
  std::vector<double> out;
  Slice::Iterator it(slice);
  while (const BeamUpdate* update = it.next())
    out.push_back(update->range());
  return out;
}

/// The tag of a record, or -1 for null.
double tagOf(const BeamUpdate* update)
{
  return update ? update->range() : -1.0;
}

TEST(MemoryDataSliceTest, EqualTimesKeepInsertionOrderAndLateRecordsLandInPlace)
{
  Slice slice;
  add(slice, 1.0, 10);
  add(slice, 3.0, 30);
  add(slice, 2.0, 20);   // out of order
  add(slice, 2.0, 21);   // same time, inserted later
  add(slice, 0.5, 5);    // before everything
  add(slice, 3.0, 31);   // appended at the last time
  add(slice, 1.0, 11);   // out of order, after the first record of its time
  EXPECT_EQ((std::vector<double>{ 5, 10, 11, 20, 21, 30, 31 }), tags(slice));
  EXPECT_EQ(7u, slice.numItems());
  EXPECT_EQ(0.5, slice.firstTime());
  EXPECT_EQ(3.0, slice.lastTime());
}

TEST(MemoryDataSliceTest, BoundsAtEqualTimes)
{
  Slice slice;
  add(slice, 1.0, 10);
  add(slice, 2.0, 20);
  add(slice, 2.0, 21);
  add(slice, 2.0, 22);
  add(slice, 3.0, 30);
  struct Case
  {
    double time;
    double lowerNext, lowerPrevious, upperNext, upperPrevious;
  };
  // lower_bound: next is the first not before t; upper_bound: previous is the last not after t.
  const Case cases[] = {
    { 0.0, 10, -1, 10, -1 },
    { 1.0, 10, -1, 20, 10 },
    { 1.5, 20, 10, 20, 10 },
    { 2.0, 20, 10, 30, 22 },
    { 3.0, 30, 22, -1, 30 },
    { 4.0, -1, 30, -1, 30 },
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.lowerNext, tagOf(slice.lower_bound(c.time).next())) << c.time;
    EXPECT_EQ(c.lowerPrevious, tagOf(slice.lower_bound(c.time).previous())) << c.time;
    EXPECT_EQ(c.upperNext, tagOf(slice.upper_bound(c.time).next())) << c.time;
    EXPECT_EQ(c.upperPrevious, tagOf(slice.upper_bound(c.time).previous())) << c.time;
  }
  // Counts between two times take in the records at both ends.
  EXPECT_EQ(5u, slice.numItemsBetween(-DBL_MAX, DBL_MAX));
  EXPECT_EQ(4u, slice.numItemsBetween(2.0, 3.0));
  EXPECT_EQ(3u, slice.numItemsBetween(2.0, 2.0));
  EXPECT_EQ(0u, slice.numItemsBetween(1.5, 1.9));
  EXPECT_EQ(0u, slice.numItemsBetween(3.0, 1.0));
}

TEST(MemoryDataSliceTest, IteratorEndsGiveNull)
{
  Slice slice;
  Slice::Iterator empty(slice);
  EXPECT_FALSE(empty.hasNext());
  EXPECT_FALSE(empty.hasPrevious());
  EXPECT_EQ(nullptr, empty.next());
  EXPECT_EQ(nullptr, empty.previous());
  EXPECT_EQ(nullptr, Slice::Iterator().peekNext());

  add(slice, 1.0, 10);
  add(slice, 2.0, 20);
  Slice::Iterator it(slice);
  EXPECT_EQ(nullptr, it.previous());
  EXPECT_EQ(10, tagOf(it.peekNext()));
  EXPECT_EQ(10, tagOf(it.next()));
  EXPECT_EQ(20, tagOf(it.next()));
  EXPECT_FALSE(it.hasNext());
  EXPECT_EQ(nullptr, it.next());
  EXPECT_EQ(nullptr, it.peekNext());
  EXPECT_EQ(20, tagOf(it.previous()));
  it.toBack();
  EXPECT_TRUE(it.hasPrevious());
  EXPECT_EQ(20, tagOf(it.peekPrevious()));
  it.toFront();
  EXPECT_FALSE(it.hasPrevious());
  EXPECT_EQ(10, tagOf(it.next()));
}

TEST(MemoryDataSliceTest, CurrentFollowsTimeAndHoldsTheLastRecord)
{
  Slice slice;
  EXPECT_EQ(nullptr, slice.current());
  add(slice, 1.0, 10);
  add(slice, 2.0, 20);
  add(slice, 2.0, 21);
  EXPECT_TRUE(slice.isDirty());
  const struct
  {
    double time;
    double current;
  } cases[] = { { 0.0, -1 }, { 1.0, 10 }, { 1.9, 10 }, { 2.0, 21 }, { 50.0, 21 }, { 1.5, 10 }, { 0.9, -1 } };
  for (const auto& c : cases)
  {
    slice.update(c.time);
    EXPECT_FALSE(slice.isDirty());
    EXPECT_EQ(c.current, tagOf(slice.current())) << c.time;
  }
}

TEST(MemoryDataSliceTest, SearchFromThePreviousPositionAgreesWithAFullSearch)
{
  Slice slice;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> times(0, 400);
  for (int i = 0; i < 2000; ++i)
    add(slice, times(random) * 0.25, i);
  std::uniform_real_distribution<double> when(-5.0, 105.0);
  for (int i = 0; i < 3000; ++i)
  {
    // Small steps mostly, and now and then a jump.
    const double time = i % 10 == 0 ? when(random) : std::fmod(i * 0.03, 100.0);
    slice.update(time);
    EXPECT_EQ(slice.upper_bound(time).peekPrevious(), slice.current()) << time;
  }
}

/// The tag of the last record at or before `time`, found by walking the whole slice; -1 when there is none.
double tagInForce(const Slice& slice, double time)
{
  double tag = -1.0;
  Slice::Iterator it(slice);
  while (const BeamUpdate* update = it.next())
  {
    if (update->time() > time)
      break;
    tag = update->range();
  }
  return tag;
}

// At a record's own time the record is in force; just before it the one before is. Each record's time
// and the times just around it are reached from every other such time, so that the search starts from
// a position on either side, near and far, and meets equal times at either end of its steps.
TEST(MemoryDataSliceTest, SearchFromThePreviousPositionAtEachRecordsOwnTime)
{
  Slice slice;
  const double times[] = { 0.0, 1.0, 1.0, 2.0, 3.5, 3.5, 3.5, 4.0, 5.0, 6.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0,
                           12.0, 12.0, 12.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 20.0, 20.0, 21.0 };
  int tag = 0;
  for (double time : times)
    add(slice, time, tag++);
  std::vector<double> visits;
  for (double time : times)
  {
    visits.push_back(std::nextafter(time, -DBL_MAX));
    visits.push_back(time);
    visits.push_back(std::nextafter(time, DBL_MAX));
  }
  for (double from : visits)
  {
    for (double to : visits)
    {
      slice.update(from);
      ASSERT_EQ(tagInForce(slice, from), tagOf(slice.current())) << "at " << from;
      slice.update(to);
      ASSERT_EQ(tagInForce(slice, to), tagOf(slice.current())) << "from " << from << " to " << to;
    }
  }
}

/// Moves every record half a second later, keeping their order.
class Delay : public kelData::VisitableDataSlice<BeamUpdate>::Modifier
{
public:
  int modify(google::protobuf::Message& message) override
  {
    auto& update = static_cast<BeamUpdate&>(message);
    update.set_time(update.time() + 0.5);
    return 0;
  }
};

TEST(MemoryDataSliceTest, SearchFromThePreviousPositionFollowsRecordsChangedBetweenUpdates)
{
  // Each change lands by the position the last update found; then time moves on a little.
  const std::vector<std::pair<const char*, std::function<void(Slice&, double)>>> changes = {
    {"a record just before", [](Slice& slice, double time) { add(slice, time - 0.1, -2); }},
    {"a record at the time", [](Slice& slice, double time) { add(slice, time, -3); }},
    {"a record just after", [](Slice& slice, double time) { add(slice, time + 0.3, -4); }},
    {"the oldest dropped", [](Slice& slice, double) { slice.limitByPoints(static_cast<uint32_t>(slice.numItems() - 1)); }},
    {"every record later", [](Slice& slice, double) { Delay delay; slice.modify(&delay); }},
  };
  for (const auto& [name, change] : changes)
  {
    Slice slice;
    for (int i = 0; i < 40; ++i)
      add(slice, i, i);
    for (double time = 5.0; time < 30.0; time += 0.7)
    {
      slice.update(time);
      change(slice, time);
      const double next = time + 0.35;
      slice.update(next);
      EXPECT_EQ(slice.upper_bound(next).peekPrevious(), slice.current()) << name << " at " << next;
    }
  }
}

// Records added between two updates at the time of the record in force go after it, at the position the
// first update found, so that the records either side of that position and at it share the time: the
// second update finds the last of them.
TEST(MemoryDataSliceTest, SearchFromThePreviousPositionPassesRecordsAddedAtItsTime)
{
  for (int added = 1; added <= 3; ++added)
  {
    Slice slice;
    for (int i = 0; i < 10; ++i)
      add(slice, i, i);
    slice.update(5.0);
    for (int i = 0; i < added; ++i)
      add(slice, 5.0, 10 + i);
    slice.update(5.0);
    EXPECT_EQ(9 + added, tagOf(slice.current())) << added << " added";
  }
}

TEST(MemoryDataSliceTest, DeltaTimeIsTheAgeOfTheRecordInForceAndStaticRecordsAlwaysHold)
{
  Slice slice;
  EXPECT_EQ(-1.0, slice.deltaTime(5.0));
  add(slice, 2.0, 20);
  EXPECT_EQ(-1.0, slice.deltaTime(1.0));
  EXPECT_EQ(0.0, slice.deltaTime(2.0));
  EXPECT_EQ(3.5, slice.deltaTime(5.5));

  Slice staticSlice;
  add(staticSlice, -1.0, 1);
  EXPECT_EQ(0.0, staticSlice.deltaTime(1000.0));
  for (double time : { 1000.0, -5.0 })
  {
    staticSlice.update(time);
    EXPECT_EQ(1, tagOf(staticSlice.current())) << time;
  }
}

/// Interpolates the range halfway with the fraction; counts its calls.
class RangeInterpolator : public kelData::Interpolator
{
public:
  int calls = 0;
  bool accept = true;

  bool interpolate(double time, const BeamUpdate& prev, const BeamUpdate& next, BeamUpdate* result) override
  {
    ++calls;
    result->set_time(time);
    result->set_range(prev.range() + (next.range() - prev.range()) * (time - prev.time()) / (next.time() - prev.time()));
    return accept;
  }
  bool interpolate(double, const kelData::PlatformUpdate&, const kelData::PlatformUpdate&, kelData::PlatformUpdate*) override { return false; }
  bool interpolate(double, const kelData::GateUpdate&, const kelData::GateUpdate&, kelData::GateUpdate*) override { return false; }
  bool interpolate(double, const kelData::LaserUpdate&, const kelData::LaserUpdate&, kelData::LaserUpdate*) override { return false; }
  bool interpolate(double, const kelData::ProjectorUpdate&, const kelData::ProjectorUpdate&, kelData::ProjectorUpdate*) override { return false; }
};

TEST(MemoryDataSliceTest, InterpolatesBetweenRecordsOnlyAwayFromThem)
{
  Slice slice;
  add(slice, 0.0, 0);
  add(slice, 10.0, 100);
  RangeInterpolator interpolator;
  const struct
  {
    double time;
    double current;
    bool interpolated;
  } cases[] = {
    { 5.0, 50, true },
    { 0.0000005, 0, false },  // within the tolerance after a record
    { Slice::TIME_TOLERANCE, 100.0 * Slice::TIME_TOLERANCE / 10.0, true },  // at the tolerance's end
    { 0.0, 0, false },        // at the first record
    { std::nextafter(10.0, 0.0), 100.0 * std::nextafter(10.0, 0.0) / 10.0, true },  // just before the last record
    { 10.0, 100, false },     // at the last record
    { 12.0, 100, false },     // after the last record
    { -1.0, -1, false },      // before the first
  };
  for (const auto& c : cases)
  {
    interpolator.calls = 0;
    slice.update(c.time, &interpolator);
    EXPECT_EQ(c.current, tagOf(slice.current())) << c.time;
    EXPECT_EQ(c.interpolated ? 1 : 0, interpolator.calls) << c.time;
  }
  // A declined interpolation keeps the record before.
  interpolator.accept = false;
  slice.update(2.5, &interpolator);
  EXPECT_EQ(0, tagOf(slice.current()));
  // Without an interpolator the record before holds.
  slice.update(7.5);
  EXPECT_EQ(0, tagOf(slice.current()));
}

TEST(MemoryDataSliceTest, LimitsDropTheOldestRecordsAndKeepCurrentValid)
{
  Slice slice;
  for (int i = 0; i < 10; ++i)
    add(slice, i, i);
  slice.update(2.0);
  slice.limitByPoints(5);
  EXPECT_EQ((std::vector<double>{ 5, 6, 7, 8, 9 }), tags(slice));
  EXPECT_EQ(nullptr, slice.current());  // the record in force went
  EXPECT_TRUE(slice.isDirty());
  slice.update(6.5);
  slice.limitByTime(2.0);  // keeps times not before 9 - 2
  EXPECT_EQ((std::vector<double>{ 7, 8, 9 }), tags(slice));
  EXPECT_EQ(nullptr, slice.current());
  slice.limitByTime(-1.0);
  slice.limitByPoints(0);
  EXPECT_EQ(3u, slice.numItems());
  slice.flush();
  EXPECT_EQ(0u, slice.numItems());
  EXPECT_EQ(DBL_MAX, slice.firstTime());
  EXPECT_EQ(-DBL_MAX, slice.lastTime());
}

/// Tags every record 99 and drops none.
class Retag : public kelData::VisitableDataSlice<BeamUpdate>::Modifier
{
public:
  int modify(google::protobuf::Message& message) override
  {
    static_cast<BeamUpdate&>(message).set_range(99);
    return 0;
  }
};

TEST(MemoryDataSliceTest, TheRevisionChangesWithTheRecordsOnlyAndNoSliceHoldsOneTwice)
{
  Slice slice;
  EXPECT_NE(0u, slice.revision());
  std::set<std::uint64_t> seen{ slice.revision() };
  Retag retag;
  const struct
  {
    const char* what;
    std::function<void()> change;
    bool changes;
  } steps[] = {
    { "added", [&] { add(slice, 1.0, 10); }, true },
    { "added before", [&] { add(slice, 0.5, 5); }, true },
    { "added after", [&] { add(slice, 2.0, 20); }, true },
    { "moved in time", [&] { slice.update(1.0); }, false },
    { "modified", [&] { slice.modify(&retag); }, true },
    { "limited to more points than held", [&] { slice.limitByPoints(5); }, false },
    { "limited to a longer time than held", [&] { slice.limitByTime(10.0); }, false },
    { "limited to exactly the points held", [&] { slice.limitByPoints(3); }, false },
    { "limited to exactly the time held", [&] { slice.limitByTime(1.5); }, false },
    { "limited by time", [&] { slice.limitByTime(1.2); }, true },
    { "limited by points", [&] { slice.limitByPoints(1); }, true },
    { "flushed", [&] { slice.flush(); }, true },
  };
  for (const auto& step : steps)
  {
    const std::uint64_t before = slice.revision();
    step.change();
    if (step.changes)
      EXPECT_TRUE(seen.insert(slice.revision()).second) << step.what;
    else
      EXPECT_EQ(before, slice.revision()) << step.what;
  }
  const Slice another;
  EXPECT_TRUE(seen.insert(another.revision()).second) << "a slice made later";
}

/// Beam updates at the times, tagged in turn from `tag`; null where the time is -99 (no record).
std::vector<std::unique_ptr<BeamUpdate>> batch(const std::vector<double>& times, double tag)
{
  std::vector<std::unique_ptr<BeamUpdate>> records;
  for (const double time : times)
  {
    if (time == -99.0)
    {
      records.emplace_back();
      continue;
    }
    records.push_back(std::make_unique<BeamUpdate>());
    records.back()->set_time(time);
    records.back()->set_range(tag++);
  }
  return records;
}

TEST(MemoryDataSliceTest, ABatchIsMergedAsIfItsRecordsCameOneByOne)
{
  // Stored: 10 at 1, 30 and 31 at 3, 50 at 5. The batch's records are tagged 100, 101, ...
  const struct
  {
    const char* what;
    std::vector<double> times;
    std::vector<double> tags;
  } cases[] = {
    { "before every record", { 0.0, 0.5 }, { 100, 101, 10, 30, 31, 50 } },
    { "after every record", { 6.0, 7.0 }, { 10, 30, 31, 50, 100, 101 } },
    { "inside a gap", { 2.0, 2.0, 2.5 }, { 10, 100, 101, 102, 30, 31, 50 } },
    { "across the track", { 0.0, 2.0, 4.0, 6.0 }, { 100, 10, 101, 30, 31, 102, 50, 103 } },
    { "at stored times, after them", { 1.0, 3.0, 3.0, 5.0 }, { 10, 100, 30, 31, 101, 102, 50, 103 } },
    { "unsorted, equal times in batch order", { 4.0, 0.0, 3.0, 4.0, 0.0 }, { 101, 104, 10, 30, 31, 102, 100, 103, 50 } },
    { "with null entries", { -99.0, 2.0, -99.0 }, { 10, 100, 30, 31, 50 } },
    { "only null entries", { -99.0 }, { 10, 30, 31, 50 } },
    { "empty", {}, { 10, 30, 31, 50 } },
  };
  for (const auto& c : cases)
  {
    Slice merged;
    Slice oneByOne;
    for (Slice* slice : { &merged, &oneByOne })
    {
      add(*slice, 1.0, 10);
      add(*slice, 3.0, 30);
      add(*slice, 3.0, 31);
      add(*slice, 5.0, 50);
    }
    merged.update(4.0);
    const std::uint64_t revision = merged.revision();
    merged.insert(batch(c.times, 100));
    for (std::unique_ptr<BeamUpdate>& record : batch(c.times, 100))
      oneByOne.insert(record.release());
    EXPECT_EQ(c.tags, tags(merged)) << c.what;
    EXPECT_EQ(tags(oneByOne), tags(merged)) << c.what;
    const bool added = c.tags.size() > 4;
    EXPECT_EQ(added, merged.isDirty()) << c.what;
    EXPECT_EQ(added, revision != merged.revision()) << c.what;
    // The time update after the merge finds the record now in force at 4.
    merged.update(4.0);
    EXPECT_EQ(merged.upper_bound(4.0).peekPrevious(), merged.current()) << c.what;
  }
}

TEST(MemoryDataSliceTest, ABatchWithTimesThatAreNoNumberGoesInAsSingleRecordsDo)
{
  const std::vector<double> times{ 2.0, NAN, 0.0, NAN };
  Slice merged;
  Slice oneByOne;
  for (Slice* slice : { &merged, &oneByOne })
  {
    add(*slice, 1.0, 10);
    add(*slice, 3.0, 30);
  }
  merged.insert(batch(times, 100));
  for (std::unique_ptr<BeamUpdate>& record : batch(times, 100))
    oneByOne.insert(record.release());
  EXPECT_EQ(tags(oneByOne), tags(merged));
  EXPECT_EQ(6u, merged.numItems());
}

/// Clears the override colour of platform commands; reports commands left empty.
template <class Record>
class ClearOverrideColor : public kelData::VisitableDataSlice<Record>::Modifier
{
public:
  int modify(google::protobuf::Message& message) override
  {
    PlatformCommand* command = dynamic_cast<PlatformCommand*>(&message);
    if (command == nullptr)
      return 1;
    command->mutable_updateprefs()->mutable_commonprefs()->clear_overridecolor();
    if (command->updateprefs().commonprefs().ByteSizeLong() == 0)
      command->mutable_updateprefs()->clear_commonprefs();
    return command->updateprefs().ByteSizeLong() == 0 ? -1 : 0;
  }
};

TEST(MemoryDataSliceTest, ModifierDropsRecordsItEmptiesAndLeavesOtherKindsAlone)
{
  MemoryDataSlice<PlatformCommand> commands;
  for (int i = 0; i < 4; ++i)
  {
    PlatformCommand* command = new PlatformCommand;
    command->set_time(i);
    command->mutable_updateprefs()->mutable_commonprefs()->set_overridecolor(0xFF0000FF);
    if (i % 2 == 1)
      command->mutable_updateprefs()->mutable_commonprefs()->set_name("keep");
    commands.insert(command);
  }
  commands.update(3.0);
  ClearOverrideColor<PlatformCommand> modifier;
  commands.modify(&modifier);
  ASSERT_EQ(2u, commands.numItems());
  MemoryDataSlice<PlatformCommand>::Iterator it(commands);
  EXPECT_EQ(1.0, it.next()->time());
  EXPECT_EQ(3.0, it.next()->time());
  EXPECT_FALSE(commands.upper_bound(3.0).peekPrevious()->updateprefs().commonprefs().has_overridecolor());
  EXPECT_EQ(3.0, commands.current()->time());

  MemoryDataSlice<BeamCommand> beamCommands;
  BeamCommand* beamCommand = new BeamCommand;
  beamCommand->set_time(1.0);
  beamCommands.insert(beamCommand);
  ClearOverrideColor<BeamCommand> notForBeams;
  beamCommands.modify(&notForBeams);
  EXPECT_EQ(1u, beamCommands.numItems());
}


/// Within its span, notes the tags of the records it is handed, drops the record tagged 0 and moves the one tagged
/// `moved` to `movedTo`.
class SpanModifier : public kelData::VisitableDataSlice<BeamUpdate>::Modifier
{
public:
  SpanModifier(double first, double last, double moved, double movedTo)
    : first_(first), last_(last), moved_(moved), movedTo_(movedTo)
  {
  }
  int modify(google::protobuf::Message& message) override
  {
    auto& update = static_cast<BeamUpdate&>(message);
    handed.push_back(update.range());
    if (update.range() == moved_)
      update.set_time(movedTo_);
    return update.range() == 0 ? -1 : 0;
  }
  std::pair<double, double> span() const override { return {first_, last_}; }
  std::vector<double> handed;

private:
  const double first_, last_, moved_, movedTo_;
};

TEST(MemoryDataSliceTest, AModifierIsHandedOnlyTheRecordsOfItsSpan)
{
  // The records' tags are ten times their times; two share the time 2 and one the time 4.
  const struct
  {
    const char* name;
    double first, last, moved, movedTo;
    bool dropping;
    std::vector<double> handed;
    std::vector<double> after;
  } cases[] = {
    {"one time of two records", 2.0, 2.0, -1.0, 0.0, false, {20, 21}, {10, 20, 21, 30, 40, 41, 50}},
    {"a span between records", 2.5, 2.9, -1.0, 0.0, false, {}, {10, 20, 21, 30, 40, 41, 50}},
    {"a span up to the ends", 0.0, 9.0, -1.0, 0.0, false, {10, 20, 21, 30, 40, 41, 50}, {10, 20, 21, 30, 40, 41, 50}},
    {"a record moved past its neighbour", 3.0, 3.0, 30.0, 4.5, false, {30}, {10, 20, 21, 40, 41, 30, 50}},
    {"a record moved before the first", 5.0, 5.0, 50.0, 0.5, false, {50}, {50, 10, 20, 21, 30, 40, 41}},
    {"the records after a dropped one", 0.0, 2.0, -1.0, 0.0, true, {10, 0, 20, 21}, {10, 20, 21, 30, 40, 41, 50}},
  };
  for (const auto& c : cases)
  {
    Slice slice;
    for (const double tag : {10.0, 20.0, 21.0, 30.0, 40.0, 41.0, 50.0})
      add(slice, std::floor(tag / 10.0), tag);
    if (c.dropping)
      add(slice, 1.0, 0.0);
    SpanModifier modifier(c.first, c.last, c.moved, c.movedTo);
    slice.modify(&modifier);
    EXPECT_EQ(c.handed, modifier.handed) << c.name;
    EXPECT_EQ(c.after, tags(slice)) << c.name;
  }
}

}
