#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/test/StorageModeNames.h"

// Limiting against models: a sequential table keeps its newest rows up to the
// points limit and drops rows older than the seconds limit; a double-buffered
// table keeps the current generation and at most one earlier one, dropping a
// whole generation when the new one passes its limit.

namespace
{

struct LimitStep
{
  bool limit;  // false: add a row at the time; true: limit at the time
  double time;
};

class TimesCollector : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT& row) override
  {
    times.push_back(row.time);
    return true;
  }
  std::vector<double> times;
};

std::vector<double> tableTimes(const DataTable& table)
{
  TimesCollector collector;
  table.forEachRow(-1.0, -1.0, &collector);
  return collector.times;
}

void addRow(DataTable& table, double time)
{
  DataTableRowT row;
  row.time = time;
  row.addCell(0, new DataTableCellTyped<double>(time * 2));
  row.addCell(1, new DataTableCellTyped<std::string>("v"));
  ASSERT_EQ(0, table.addRow(&row));
}

/// The sequential limit: the newest `points` rows, and no row older than the limit time less the seconds.
class SequentialModel
{
public:
  SequentialModel(UTILS::EDataLimitType type, unsigned long points, double seconds)
    : type_(type), points_(points), seconds_(seconds)
  {
  }
  void add(double time)
  {
    if (std::find(times_.begin(), times_.end(), time) == times_.end())
      times_.insert(std::upper_bound(times_.begin(), times_.end(), time), time);
  }
  void limit(double time)
  {
    size_t count = 0;
    if ((type_ == 1 || type_ == 3) && times_.size() > points_)
      count = times_.size() - points_;
    if (type_ == 2 || type_ == 3)
    {
      const auto first = std::lower_bound(times_.begin(), times_.end(), time - seconds_);
      count = std::max<size_t>(count, first - times_.begin());
    }
    times_.erase(times_.begin(), times_.begin() + count);
  }
  std::vector<double> times() const { return times_; }

private:
  UTILS::EDataLimitType type_;
  unsigned long points_;
  double seconds_;
  std::vector<double> times_;
};

/// The double-buffered limit: rows in an old and a new generation, swapped when the new one passes the limit.
class GenerationModel
{
public:
  GenerationModel(UTILS::EDataLimitType type, unsigned long points, double seconds)
    : type_(type), points_(points), seconds_(seconds)
  {
  }
  void add(double time)
  {
    if (rows_.count(time) == 0)
      rows_[time] = true;
  }
  void limit(double time)
  {
    if (time <= 0.0)
      return;
    if (windowStart_ < 0.0 || windowStart_ > time)
      startWindow_(time);
    const unsigned long newRows = std::count_if(rows_.begin(), rows_.end(), [](const auto& r) { return r.second; });
    const bool byPoints = newRows > points_;
    const bool bySeconds = time >= nextSwap_;
    if (!((type_ == 1 && byPoints) || (type_ == 2 && bySeconds) || (type_ == 3 && (byPoints || bySeconds))))
      return;
    for (auto row = rows_.begin(); row != rows_.end();)
    {
      if (!row->second)
        row = rows_.erase(row);
      else
        (row++)->second = false;
    }
    startWindow_(time);
  }
  std::vector<double> times() const
  {
    std::vector<double> result;
    for (const auto& row : rows_)
      result.push_back(row.first);
    return result;
  }

private:
  void startWindow_(double time)
  {
    windowStart_ = time;
    nextSwap_ = time + seconds_;
  }

  UTILS::EDataLimitType type_;
  unsigned long points_;
  double seconds_;
  std::map<double, bool> rows_;  // time -> in the new generation
  double windowStart_ = -std::numeric_limits<double>::infinity();
  double nextSwap_ = -std::numeric_limits<double>::infinity();
};

struct Case
{
  UTILS::EDataLimitType type;
  unsigned long points;
  double seconds;
  std::vector<LimitStep> steps;
};

const std::vector<Case>& cases()
{
  static const std::vector<Case> all = {
    {UTILS::DATA_LIMIT_POINTS, 3, 600.0,
      {{false, 1}, {false, 2}, {true, 2}, {false, 3}, {false, 4}, {false, 5}, {true, 5}, {false, 0.5}, {false, 6},
        {true, 6}, {false, 7}, {false, 8}, {false, 9}, {false, 10}, {true, 10}, {true, 11}}},
    {UTILS::DATA_LIMIT_SECONDS, 1000, 3.0,
      {{false, 1}, {false, 2}, {false, 3}, {true, 3}, {false, 4}, {false, 5}, {true, 5}, {true, 6}, {false, 7},
        {false, 8}, {true, 8}, {true, 20}, {false, 21}, {false, 22}, {true, 24}, {true, 30}}},
    {UTILS::DATA_LIMIT_POINTS_OR_SECONDS, 2, 4.0,
      {{false, 1}, {false, 2}, {false, 3}, {true, 3}, {false, 4}, {true, 4}, {false, 4.5}, {false, 9}, {true, 9},
        {false, 10}, {false, 11}, {false, 12}, {true, 12}, {true, 16}}},
    {UTILS::DATA_LIMIT_NONE, 1, 1.0, {{false, 1}, {false, 2}, {false, 3}, {true, 3}, {true, 100}}},
    {UTILS::DATA_LIMIT_POINTS, 2, 600.0, {{false, 1}, {false, 2}, {false, 3}, {true, 0}, {true, -1}, {true, 3}}},
  };
  return all;
}

class DataTableLimit : public testing::TestWithParam<unsigned char>
{
};

TEST_P(DataTableLimit, LimitingMatchesTheModelOfTheStorageMode)
{
  for (size_t c = 0; c < cases().size(); ++c)
  {
    const Case& limitCase = cases()[c];
    DataTable table(1, "limited", 1, GetParam());
    unsigned long id = 0;
    table.addColumn("x", UTILS::VT_FLOAT64, id);
    table.addColumn("s", UTILS::VT_STRING, id);
    table.setLimitingEnabled(true);
    table.setLimitType(limitCase.type);
    table.setLimitNumPoints(limitCase.points);
    table.setLimitSeconds(limitCase.seconds);
    SequentialModel sequential(limitCase.type, limitCase.points, limitCase.seconds);
    GenerationModel generations(limitCase.type, limitCase.points, limitCase.seconds);
    for (size_t i = 0; i < limitCase.steps.size(); ++i)
    {
      const LimitStep& step = limitCase.steps[i];
      if (step.limit)
      {
        table.update(step.time, true);
        sequential.limit(step.time);
        generations.limit(step.time);
      }
      else
      {
        addRow(table, step.time);
        sequential.add(step.time);
        generations.add(step.time);
      }
      const std::vector<double> expected = GetParam() == 0 ? sequential.times() : generations.times();
      EXPECT_EQ(expected, tableTimes(table)) << "case " << c << ", step " << i;
      EXPECT_EQ(expected.size() * 10, table.getNumberOfBytesDueToData()) << "case " << c << ", step " << i;
    }
  }
}

/// Rows that stand on a limit, with the times that stay written out rather than modelled.
struct BoundaryCase
{
  const char* name;
  UTILS::EDataLimitType type;
  unsigned long points;
  double seconds;
  std::vector<LimitStep> steps;
  std::vector<double> sequential, doubleBuffered;
};

TEST_P(DataTableLimit, RowsOnTheLimitsStayOrGoAsTheLimitSays)
{
  const BoundaryCase cases[] = {
    // A sequential table drops rows beyond the newest two; a new generation of exactly two is not full, one of
    // three is, and the next swap drops it after its three rows have become the old one.
    {"as many new rows as points", UTILS::DATA_LIMIT_POINTS, 2, 600.0,
     {{false, 1}, {false, 2}, {true, 2}, {false, 3}, {true, 3}, {false, 4}, {true, 4}},
     {3, 4}, {1, 2, 3, 4}},
    // A generation swaps at exactly its seconds after its start: at 4 and again at 7.
    {"a limit time exactly the seconds after the generation began", UTILS::DATA_LIMIT_SECONDS, 1000, 3.0,
     {{false, 1}, {true, 1}, {false, 2}, {true, 4}, {false, 5}, {true, 7}},
     {5}, {5}},
    // A row exactly the seconds before the limit time stays.
    {"a row exactly the seconds before the limit time", UTILS::DATA_LIMIT_SECONDS, 1000, 3.0,
     {{false, 1}, {false, 2}, {false, 3}, {false, 4}, {true, 5}},
     {2, 3, 4}, {1, 2, 3, 4}},
    // Fewer than one second counts as one.
    {"half a second", UTILS::DATA_LIMIT_SECONDS, 1000, 0.5,
     {{false, 1}, {false, 2}, {false, 3}, {true, 3}},
     {2, 3}, {1, 2, 3}},
    // A limit time before the generation began starts it anew: it swaps at 7 and again at exactly 10.
    {"a limit time before the generation began", UTILS::DATA_LIMIT_SECONDS, 1000, 3.0,
     {{false, 1}, {true, 5}, {true, 4}, {false, 6}, {true, 7}, {false, 8}, {true, 10}},
     {8}, {8}},
    // No points counts as one.
    {"no points", UTILS::DATA_LIMIT_POINTS, 0, 600.0,
     {{false, 1}, {false, 2}, {true, 2}, {false, 3}, {true, 3}},
     {3}, {1, 2, 3}},
  };
  for (const BoundaryCase& boundary : cases)
  {
    SCOPED_TRACE(boundary.name);
    DataTable table(1, "limited", 1, GetParam());
    unsigned long id = 0;
    table.addColumn("x", UTILS::VT_FLOAT64, id);
    table.addColumn("s", UTILS::VT_STRING, id);
    table.setLimitingEnabled(true);
    table.setLimitType(boundary.type);
    table.setLimitNumPoints(boundary.points);
    table.setLimitSeconds(boundary.seconds);
    for (const LimitStep& step : boundary.steps)
    {
      if (step.limit)
        table.update(step.time, true);
      else
        addRow(table, step.time);
    }
    EXPECT_EQ(GetParam() == 0 ? boundary.sequential : boundary.doubleBuffered, tableTimes(table));
  }
}

TEST_P(DataTableLimit, LimitingDisabledKeepsEveryRow)
{
  DataTable table(1, "unlimited", 1, GetParam());
  unsigned long id = 0;
  table.addColumn("x", UTILS::VT_FLOAT64, id);
  table.setLimitNumPoints(1);
  for (int i = 1; i <= 5; ++i)
  {
    DataTableRowT row;
    row.time = i;
    row.addCell(0, new DataTableCellTyped<double>(i));
    table.addRow(&row);
    table.update(i, true);
  }
  EXPECT_EQ(5u, table.getNumRows());
}

INSTANTIATE_TEST_SUITE_P(StorageModes, DataTableLimit, testing::Values(0, 1, 2), kelTest::storageModeName);

}
