/*
 * Walks the loaded scenario from platforms down to their children, lists what lacks points or
 * values or lies outside its host's time range, and offers repairs. validate() empties the list
 * and passes a time range down the tree; checks add issues through append_, or through
 * mergeOrAppend_ where one entity can raise the same code repeatedly. Solutions keep ids and times
 * rather than data, so apply() reads the scenario afresh when it runs. The validator owns its
 * issues and these own their solutions, so pointers from the getters last only until the next
 * validate().
 */
#include "plugins/scenarioeditor/scenariotools/ValidateScenario.h"

#include <algorithm>
#include <cfloat>
#include <map>
#include <set>
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTableCreateHelper.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "utils/datatables/PerDataTableRowFunctor.h"

namespace QtSep
{

namespace
{

using Solution = ValidateScenario::Solution;

/// Keeps a copy of every row it is handed.
class TableRowFunctorGetAll : public PerDataTableRowFunctor
{
public:
  explicit TableRowFunctorGetAll(std::vector<DataTableRowT>* rows) : rows_(rows) {}
  bool operator()(const DataTableRowT& row) override
  {
    rows_->push_back(row);
    return true;
  }

private:
  // Belongs to the caller and has to outlive the functor; allRows passes its own local vector.
  std::vector<DataTableRowT>* rows_;
};

// Returns the rows from time 0.0 up to DBL_MAX in the order they are visited. validateDataTable_
// takes the first and last of them as the earliest and latest, so it depends on that order being
// by time.
std::vector<DataTableRowT> allRows(DataTableId_t table)
{
  std::vector<DataTableRowT> rows;
  TableRowFunctorGetAll collect(&rows);
  DOVeri::forEachDataTableRow(table, 0.0, DBL_MAX, &collect);
  return rows;
}

// The kinds of data a trim can cover. raiseDataOutside_ takes the kind as a plain int and casts it
// back, because this type is visible only within this source file.
enum DataType
{
  GENERIC_DATA = 0,
  CATEGORY_DATA = 1,
  DATA_TABLE = 2
};

/// The state bookkeeping that every solution shares.
class SolutionBase : public Solution
{
public:
  explicit SolutionBase(uint64_t id) : id_(id) {}
  State state() const override { return state_; }
  // By default a solution refuses to merge, which makes mergeOrAppend_ list a second issue
  // instead; ExpandPoints and TrimPoints override this pair.
  bool canMerge(Solution*) const override { return false; }
  void merge(Solution*) override {}

protected:
  /// Ends an apply: announces a change; 0 when the scenario changed, else 1.
  int finish_()
  {
    // The state has to be settled before this call: an apply that set FAILED at its start and
    // never reached APPLIED returns 1 and sends no callback.
    if (state_ != APPLIED)
      return 1;
    fireChangeCallback(id_);
    return 0;
  }

  uint64_t id_;
  State state_ = UNTRIED;
};

// Gives a platform with one point a second one by copying it to the scenario end. A point at 10 in
// a scenario that ends at 60 gets a copy at 60, so the platform then spans 10 to 60.
class DuplicatePoint : public SolutionBase
{
public:
  using SolutionBase::SolutionBase;
  std::string title() const override { return "Duplicate Point"; }
  std::string toolTip() const override { return "Duplicate the last TSPI point with the scenario end time."; }
  int apply() override
  {
    // Failure is assumed first, so the early returns below leave the right state without setting
    // it.
    state_ = FAILED;
    DOVeri::PIPlatformPoint point;
    if (DOVeri::getDataPoint(id_, DOVeri::getLatestTime(id_), &point, DOVeri::PI_RETRIEVE_LAST) != 0)
      return 1;
    // Id 0 asks for the time of the whole scenario, not of one entity.
    const double end = DOVeri::getLatestTime(0);
    // A point already at or beyond the end would gain no span from a copy, so nothing is written
    // and the solution stays failed.
    if (point.time >= end)
      return 1;
    point.time = end;
    if (DOVeri::addDataPoint(id_, &point) != 0)
      return 1;
    state_ = APPLIED;
    return finish_();
  }
};

// Widens a platform's own range to cover its data by copying its first point back to start_ and
// its last point on to end_. With points from 10 to 50 and data from 5 to 70, it adds points at 5
// and 70. It handles platform points only, so it is offered for platforms and not for their
// children.
class ExpandPoints : public SolutionBase
{
public:
  ExpandPoints(uint64_t id, double start, double end) : SolutionBase(id), start_(start), end_(end) {}
  std::string title() const override { return "Expand"; }
  std::string toolTip() const override { return "Add points to the host entity to cover the time range."; }
  bool canMerge(Solution* other) const override
  {
    const auto* expand = dynamic_cast<const ExpandPoints*>(other);
    return expand && expand->id_ == id_;
  }
  void merge(Solution* other) override
  {
    if (!canMerge(other))
      return;
    const auto* expand = static_cast<const ExpandPoints*>(other);
    // The union of both ranges serves both issues: 5 to 40 merged with 20 to 70 gives 5 to 70.
    start_ = std::min(start_, expand->start_);
    end_ = std::max(end_, expand->end_);
  }
  int apply() override
  {
    state_ = FAILED;
    // Each end is widened only if needed. When the data runs from 60 to 70 and the platform from
    // 10 to 50, start_ is 60, so no start point is added and only the end moves.
    if (DOVeri::getEarliestTime(id_) > start_)
      addNewStartPoint_();
    if (end_ > DOVeri::getLatestTime(id_))
      addNewEndPoint_();
    return finish_();
  }

private:
  void addNewStartPoint_() { addCopy_(DOVeri::PI_RETRIEVE_FIRST, start_, [this](double time) { return start_ < time; }); }
  void addNewEndPoint_() { addCopy_(DOVeri::PI_RETRIEVE_LAST, end_, [this](double time) { return time < end_; }); }
  // Copies the point found by the retrieval method to the given time. The predicate tests that
  // point's own time again, so a copy is written only when it really extends the range. One
  // successful copy is enough to mark the whole solution as applied.
  template <typename Needed>
  void addCopy_(DOVeri::DOVeriRetrievalMethod_t method, double time, Needed needed)
  {
    DOVeri::PIPlatformPoint point;
    if (DOVeri::getDataPoint(id_, 0.0, &point, method) != 0 || !needed(point.time))
      return;
    point.time = time;
    if (DOVeri::addDataPoint(id_, &point) == 0)
      state_ = APPLIED;
  }

  double start_;
  double end_;
};

// Removes an entity's data outside its time range. One solution can cover several kinds of data
// and several tables, since merging gathers them into the two sets.
class TrimPoints : public SolutionBase
{
public:
  TrimPoints(uint64_t id, DataType kind, DataTableId_t table) : SolutionBase(id), kinds_{kind}
  {
    // The other kinds pass 0 for the table, which must not enter the set, as apply() would then
    // try to trim it.
    if (kind == DATA_TABLE)
      tables_.insert(table);
  }
  std::string title() const override { return "Trim Points"; }
  std::string toolTip() const override
  {
    std::string text = "Remove points until the points are within the time range of the host entity.\nApplies to the following: ";
    std::vector<std::string> names;
    // The order of these tests fixes the order of the text, whatever order the kinds were merged
    // in: generic data and a table give "Generic Data, Data Table".
    if (kinds_.count(CATEGORY_DATA))
      names.push_back("Category Data");
    if (kinds_.count(GENERIC_DATA))
      names.push_back("Generic Data");
    if (kinds_.count(DATA_TABLE))
      names.push_back("Data Table");
    for (size_t index = 0; index < names.size(); ++index)
      text += (index ? ", " : "") + names[index];
    return text;
  }
  bool canMerge(Solution* other) const override
  {
    const auto* trim = dynamic_cast<const TrimPoints*>(other);
    // Only the entity has to match; differing kinds are the reason to merge.
    return trim && trim->id_ == id_;
  }
  /// Takes in the other's kinds and tables, so that every table of the entity outside the range is trimmed.
  void merge(Solution* other) override
  {
    if (!canMerge(other))
      return;
    const auto* trim = static_cast<const TrimPoints*>(other);
    kinds_.insert(trim->kinds_.begin(), trim->kinds_.end());
    tables_.insert(trim->tables_.begin(), trim->tables_.end());
  }
  int apply() override
  {
    state_ = FAILED;
    // The range is read once, before anything is removed, so all kinds and tables are trimmed
    // against the same limits.
    const double earliest = DOVeri::getEarliestTime(id_);
    const double latest = getPlatformLatestTime(id_);
    // Both limits belong to the range, in line with outside(), so a value exactly on the edge is
    // neither reported nor removed.
    const auto inRange = [&](double time) { return earliest <= time && time <= latest; };
    if (kinds_.count(CATEGORY_DATA))
    {
      std::vector<DOVeri::PICategoryDataPoint> points;
      DOVeri::retrieveAllCategoryData(id_, &points);
      for (const DOVeri::PICategoryDataPoint& point : points)
      {
        // Data at -1.0 is exempt from the range, as in validateCategoryData_. A single successful
        // removal marks the solution as applied, and later steps never set it back to failed.
        if (point.time != -1.0 && !inRange(point.time) && DOVeri::removeCategoryData(id_, &point) == 0)
          state_ = APPLIED;
      }
    }
    if (kinds_.count(GENERIC_DATA))
      trimGenericData_(inRange);
    if (kinds_.count(DATA_TABLE))
    {
      for (const DataTableId_t table : tables_)
        applyDataTable_(table, inRange);
    }
    return finish_();
  }

private:
  // Trims by deleting each tag and recreating the points in range. With a range of 10 to 50 and
  // points at 5, 20 and 60, all three go and only 20 is written back.
  template <typename InRange>
  void trimGenericData_(InRange inRange)
  {
    std::vector<DOVeri::PIGenericDataPoint> points;
    DOVeri::getDataPoints(id_, &points);
    // Without this return, data that needs no trim would be deleted, rewritten and reported as a
    // change. An empty list returns here too.
    if (std::all_of(points.begin(), points.end(), [&](const auto& point) { return inRange(point.time); }))
      return;
    std::set<std::string> keys;
    for (const DOVeri::PIGenericDataPoint& point : points)
    {
      // Deletion is by tag, not by point, so the set makes sure a tag shared by many points is
      // deleted once.
      if (keys.insert(point.tag).second)
        DOVeri::deleteGenericData(id_, point.tag);
    }
    // This has to be a second loop: a point recreated before its tag was deleted would be lost
    // again.
    for (const DOVeri::PIGenericDataPoint& point : points)
    {
      if (inRange(point.time))
        DOVeri::createGenericData(id_, &point);
    }
    state_ = APPLIED;
  }

  // Trims one table by replacing it: the rows and the column layout are read into memory, the
  // table is removed, a new one is created and the rows in range are copied over. The reads must
  // all come before the removal, as the old id is of no use afterwards.
  template <typename InRange>
  void applyDataTable_(DataTableId_t table, InRange inRange)
  {
    const std::vector<DataTableRowT> rows = allRows(table);
    const auto kept = std::count_if(rows.begin(), rows.end(), [&](const DataTableRowT& row) { return inRange(row.time); });
    // With no row in range the table is dropped instead of being rebuilt empty, since validate()
    // would report a table without rows as an issue of its own.
    if (kept == 0)
    {
      // Here a nonzero result means success, the reverse of the point and category calls, where 0
      // does.
      if (DOVeri::removeDataTable(table) != 0)
        state_ = APPLIED;
      return;
    }
    if (static_cast<size_t>(kept) == rows.size())
      return;
    const std::string name = DOVeri::getDataTableName(table);
    std::vector<DataColumnId_t> columns;
    DOVeri::getDataTableColumns(table, &columns);
    DOVeri::DOVeriTableCreateHelper helper(name);
    // The new table hands out its own column ids, so the name is the link between an old column
    // and its successor.
    std::map<std::string, DataColumnId_t> oldColumns;
    for (const DataColumnId_t column : columns)
    {
      std::string columnName;
      UTILS::VariableType_t storage = UTILS::VT_UNKNOWN;
      UTILS::UnitType_t units = UTILS::CU_UNKNOWN;
      DOVeri::getDataTableColumnName(table, column, &columnName);
      DOVeri::getDataTableColumnStorageType(table, column, &storage);
      DOVeri::getDataTableColumnUnits(table, column, &units);
      helper.addColumn(columnName, storage, units);
      oldColumns[columnName] = column;
    }
    // The old table still stands when its removal fails, so stopping here leaves the data whole.
    if (DOVeri::removeDataTable(table) == 0)
      return;
    DataTableId_t rebuilt = 0;
    try
    {
      rebuilt = helper.create(id_);
    }
    catch (const DOVeri::DOVeriTableCreateHelper::CreateException&)
    {
      // The old table is gone: it comes back whole from the rows held, and the trim counts as failed.
      restore_(helper, rows, oldColumns, name);
      return;
    }
    writeRows_(rebuilt, rows, oldColumns, inRange);
    state_ = APPLIED;
  }

  // Tries once more to create the table from the same helper and puts back all rows, including
  // those out of range. The flag is set only after the rows are written, so a second exception
  // leaves it false and the warning then tells the user that the rows are lost.
  void restore_(DOVeri::DOVeriTableCreateHelper& helper, const std::vector<DataTableRowT>& rows,
    const std::map<std::string, DataColumnId_t>& oldColumns, const std::string& name)
  {
    bool restored = false;
    try
    {
      writeRows_(helper.create(id_), rows, oldColumns, [](double) { return true; });
      restored = true;
    }
    catch (const DOVeri::DOVeriTableCreateHelper::CreateException&)
    {
    }
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "The data table " << name << " of entity " << getEntityName(id_)
                                              << " could not be rebuilt to trim it; "
                                              << (restored ? "its rows were put back." : "its rows were lost.") << "\n";
  }

  // Copies the rows whose time passes the keep test into a table, translating column ids on the
  // way. The trim passes its range test, and restore_ a test that accepts everything.
  template <typename Keep>
  static void writeRows_(DataTableId_t table, const std::vector<DataTableRowT>& rows,
    const std::map<std::string, DataColumnId_t>& oldColumns, Keep keep)
  {
    std::map<DataColumnId_t, DataColumnId_t> mapped;
    for (const auto& [columnName, oldColumn] : oldColumns)
    {
      DataColumnId_t newColumn = 0;
      // A nonzero result means the column was found. One that is not found gets no entry, and its
      // cells are skipped below.
      if (DOVeri::findDataTableColumn(table, columnName, &newColumn) != 0)
        mapped[oldColumn] = newColumn;
    }
    for (const DataTableRowT& row : rows)
    {
      if (!keep(row.time))
        continue;
      DataTableRowT copy;
      copy.time = row.time;
      for (const auto& [column, cell] : row.cells)
      {
        const auto found = mapped.find(static_cast<DataColumnId_t>(column));
        // Cells are cloned, so the new row does not share them with the row held in memory. A null
        // cell is left out, which keeps createCopy() from being called on it.
        if (found != mapped.end() && cell != nullptr)
          copy.addCell(static_cast<unsigned long>(found->second), cell->createCopy());
      }
      DOVeri::addDataTableRow(table, &copy);
    }
  }

  std::set<DataType> kinds_;
  std::set<DataTableId_t> tables_;
};

// Repairs the empty-table issue. It keeps the default refusal to merge, so two empty tables of one
// entity stay two issues, each with its own button.
class RemoveDataTable : public SolutionBase
{
public:
  RemoveDataTable(uint64_t id, DataTableId_t table) : SolutionBase(id), table_(table) {}
  std::string title() const override { return "Remove"; }
  std::string toolTip() const override { return "Remove the data table."; }
  int apply() override
  {
    state_ = FAILED;
    if (DOVeri::removeDataTable(table_) != 0)
      state_ = APPLIED;
    return finish_();
  }

private:
  DataTableId_t table_;
};

// Strict comparisons keep both limits inside: for 10 to 50, the times 10 and 50 are not outside,
// while 50.1 is.
bool outside(double time, double start, double end)
{
  return time < start || time > end;
}

}

ValidateScenario::Issue::Issue(Code code, uint64_t uniqueId) : code_(code), uniqueId_(uniqueId) {}

ValidateScenario::Issue::Issue(Code code, uint64_t uniqueId, std::unique_ptr<Solution> solution)
  : Issue(code, uniqueId)
{
  appendSolution(std::move(solution));
}

// The constructors delegate to one another, so the solutions are stored in argument order. That
// order matters, as mergeOrAppend_ pairs the solutions of two issues by position.
ValidateScenario::Issue::Issue(
  Code code, uint64_t uniqueId, std::unique_ptr<Solution> first, std::unique_ptr<Solution> second)
  : Issue(code, uniqueId, std::move(first))
{
  appendSolution(std::move(second));
}

ValidateScenario::Issue::Issue(
  Code code, uint64_t uniqueId, const std::string& tableName, std::unique_ptr<Solution> solution)
  : Issue(code, uniqueId, std::move(solution))
{
  tableName_ = tableName;
}

ValidateScenario::Issue::~Issue() = default;

void ValidateScenario::Issue::appendSolution(std::unique_ptr<Solution> solution)
{
  solutions_.push_back(std::move(solution));
}

// Replaces what the vector held. The pointers stay owned by the issue, so the caller must not
// delete them.
void ValidateScenario::Issue::getSolutions(std::vector<Solution*>& solutions) const
{
  solutions.clear();
  for (const std::unique_ptr<Solution>& solution : solutions_)
    solutions.push_back(solution.get());
}

// One applied solution closes the issue, as the solutions are alternatives: failed with untried
// gives true, applied with untried gives false, and failed alone gives false.
bool ValidateScenario::Issue::canApplyASolution() const
{
  const auto inState = [this](Solution::State state) {
    return std::any_of(solutions_.begin(), solutions_.end(),
      [state](const std::unique_ptr<Solution>& solution) { return solution->state() == state; });
  };
  return !solutions_.empty() && !inState(Solution::APPLIED) && inState(Solution::UNTRIED);
}

std::string ValidateScenario::Issue::description() const
{
  // The name is looked up at each call and not stored, so a renamed entity shows its current name.
  // The table name, by contrast, was stored when the issue was made, so it can still be shown once
  // the table is gone.
  const std::string name = getEntityName(uniqueId_);
  switch (code_)
  {
  case NO_NON_STATIC_PLATFORM: return "Scenario must contain at least one non-static platform.";
  case NO_POINTS: return "Entity " + name + " must contain points.";
  case TOO_FEW_POINTS: return "The non-static platform " + name + " must have at least two TSPI points.";
  case DATA_OUTSIDE_HOST: return "Data outside the time range of the host entity " + name + ".";
  case POINTS_OUTSIDE_HOST:
    return "Data for entity " + name + " outside the time range of the host entity " + getEntityHostName(uniqueId_) + ".";
  case NO_COLOR: return "Must define a color for entity " + name + ".";
  case COLOR_OUTSIDE: return "Color values outside the time range of the entity " + name + ".";
  case NO_STATE: return "Must define a state for entity " + name + ".";
  case STATE_OUTSIDE: return "State values outside the time range of the entity " + name + ".";
  case NO_TARGET: return "Must define a target for entity " + name + ".";
  case TARGET_OUTSIDE: return "Target values outside the time range of the entity " + name + ".";
  case NO_DRAW_STYLE: return "Must define a draw style for entity " + name + ".";
  case DRAW_STYLE_OUTSIDE: return "Draw style outside the time range of the entity " + name + ".";
  case MAX_RANGE_OUTSIDE: return "Maximum range outside the time range of the laser entity " + name + ".";
  case PIXEL_WIDTH_OUTSIDE: return "Pixel width outside the time range of the laser entity " + name + ".";
  case OFFSET_OUTSIDE: return "Offset outside the time range of the laser entity " + name + ".";
  case EMPTY_DATA_TABLE: return "Data table " + tableName_ + " of entity " + name + " has no rows.";
  }
  return "N/A";
}

ValidateScenario::~ValidateScenario()
{
  clearIssues_();
}

// Destroys the issues with their solutions, so pointers taken earlier from getIssues or
// getSolutions dangle after this.
void ValidateScenario::clearIssues_()
{
  issues_.clear();
}

void ValidateScenario::getIssues(std::vector<Issue*>& issues) const
{
  issues.clear();
  for (const std::unique_ptr<Issue>& issue : issues_)
    issues.push_back(issue.get());
}

bool ValidateScenario::anySolutionsAvaiable() const
{
  return std::any_of(issues_.begin(), issues_.end(),
    [](const std::unique_ptr<Issue>& issue) { return issue->canApplyASolution(); });
}

int ValidateScenario::validate()
{
  clearIssues_();
  if (!DOVeri::isScenarioInitialized())
    return 1;
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  // Without platforms there is nothing to walk, so this is the only issue reported. The result is
  // still 0, since it tells that the checks ran and not that they found nothing.
  if (platforms.empty())
  {
    append_(std::make_unique<Issue>(NO_NON_STATIC_PLATFORM, 0));
    return 0;
  }
  // Shared by all platforms: validatePlatform_ may set it and never clears it, so one platform
  // with two points is enough.
  bool moving = false;
  for (const DOVeri::UniqueID_t platform : platforms)
    validatePlatform_(platform, &moving);
  // Host 0 selects the renderings attached to the scenario itself, which are measured against the
  // scenario's range.
  validateCustomRenderers_(0, DOVeri::getEarliestTime(0), DOVeri::getLatestTime(0));
  if (!moving)
    append_(std::make_unique<Issue>(NO_NON_STATIC_PLATFORM, 0));
  return 0;
}

// Settles the time range for everything below a platform. A platform with no points, or with a
// single one at a real time, gets its issue and ends the walk there, because its children would
// have no meaningful range to be held against.
void ValidateScenario::validatePlatform_(uint64_t platform, bool* moving)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  DOVeri::getDataPoints(platform, DOVeri::getEarliestTime(0), DOVeri::getLatestTime(0), &points,
    DOVeri::PICoordReferenceFrame());
  if (points.empty())
  {
    append_(std::make_unique<Issue>(NO_POINTS, platform));
    return;
  }
  // A single point at -1.0 marks a static platform and is valid; a single point at any other time
  // is not enough.
  if (points.size() == 1 && points.front().time != -1.0)
  {
    append_(std::make_unique<Issue>(TOO_FEW_POINTS, platform, std::make_unique<DuplicatePoint>(platform)));
    return;
  }
  // This range stays in force for a static platform, which has no time span of its own. Two or
  // more points replace it with the platform's own.
  double start = DOVeri::getEarliestTime(0);
  double end = DOVeri::getLatestTime(0);
  if (points.size() >= 2)
  {
    start = DOVeri::getEarliestTime(platform);
    end = DOVeri::getLatestTime(platform);
    *moving = true;
  }
  // The last argument allows the expand repair, which only platforms get.
  validateCategoryData_(platform, start, end, true);
  validateGenericData_(platform, start, end, true);
  validateDataTables_(platform, start, end, true);
  // Joins a function that lists children with the member function that checks one of them, so that
  // each kind of child needs a single line below.
  const auto each = [&](int (*list)(DOVeri::UniqueID_t, std::vector<DOVeri::UniqueID_t>*), auto check) {
    std::vector<DOVeri::UniqueID_t> children;
    list(platform, &children);
    for (const DOVeri::UniqueID_t child : children)
      (this->*check)(child, start, end);
  };
  each(&DOVeri::getBeamList, &ValidateScenario::validateBeam_);
  each(&DOVeri::getLaserList, &ValidateScenario::validateLaser_);
  each(&DOVeri::getLobList, &ValidateScenario::validateLob_);
  validateCustomRenderers_(platform, start, end);
  each(&DOVeri::getProjectorList, &ValidateScenario::validateProjector_);
}

// Covers the point checks common to gates, lasers and LOBs. It writes first only when it returns
// true, so callers must stop on false. Comparing just the front and back relies on the points
// being in time order.
template <typename Point>
bool ValidateScenario::validatePoints_(uint64_t entity, double start, double end, double* first)
{
  std::vector<Point> points;
  DOVeri::getDataPoints(entity, 0.0, DBL_MAX, &points);
  if (points.empty())
  {
    append_(std::make_unique<Issue>(NO_POINTS, entity));
    return false;
  }
  if (points.front().time < start || points.back().time > end)
    mergeOrAppend_(std::make_unique<Issue>(POINTS_OUTSIDE_HOST, entity));
  *first = points.front().time;
  return true;
}

// Repeats the steps of validatePoints_ rather than calling it, because a target beam may go
// without points. Such a beam raises no issue, and its remaining checks and children are skipped.
void ValidateScenario::validateBeam_(uint64_t beam, double start, double end)
{
  DOVeri::PIBeamHeader header;
  DOVeri::getHeader(beam, &header);
  const bool targetBeam = header.beamType == DOVeri::PI_BEAMTYPE_TARGET;
  std::vector<DOVeri::PIBeamPoint> points;
  DOVeri::getDataPoints(beam, 0.0, DBL_MAX, &points);
  if (points.empty())
  {
    if (!targetBeam)
      append_(std::make_unique<Issue>(NO_POINTS, beam));
    return;
  }
  if (points.front().time < start || points.back().time > end)
    mergeOrAppend_(std::make_unique<Issue>(POINTS_OUTSIDE_HOST, beam));
  // From here on the range starts at the beam's first point but still ends with the platform. With
  // a first point at 12 and a platform end of 50, gates and data are held to 12 to 50, even if the
  // beam's last point is at 30.
  const double first = points.front().time;
  validateCategoryData_(beam, first, end, false);
  validateGenericData_(beam, first, end, false);
  validateDataTables_(beam, first, end, false);
  validateColor_(beam, end);
  validateState_(beam, end);
  validateTarget_(beam, end, targetBeam);
  std::vector<DOVeri::UniqueID_t> children;
  DOVeri::getGateList(beam, &children);
  for (const DOVeri::UniqueID_t gate : children)
    validateGate_(gate, first, end);
  // The vector is reused, so it is emptied to keep gate ids from being checked as projectors.
  children.clear();
  DOVeri::getProjectorList(beam, &children);
  for (const DOVeri::UniqueID_t projector : children)
    validateProjector_(projector, first, end);
}

void ValidateScenario::validateGate_(uint64_t gate, double start, double end)
{
  double first = 0.0;
  if (!validatePoints_<DOVeri::PIGatePoint>(gate, start, end, &first))
    return;
  validateCategoryData_(gate, first, end, false);
  validateGenericData_(gate, first, end, false);
  validateDataTables_(gate, first, end, false);
  validateColor_(gate, end);
  validateState_(gate, end);
}

void ValidateScenario::validateLaser_(uint64_t laser, double start, double end)
{
  double first = 0.0;
  if (!validatePoints_<DOVeri::PILaserPoint>(laser, start, end, &first))
    return;
  validateCategoryData_(laser, first, end, false);
  validateGenericData_(laser, first, end, false);
  validateDataTables_(laser, first, end, false);
  validateColor_(laser, end);
  validateState_(laser, end);
  validateLaserMaxRange_(laser, end);
  validateLaserWidth_(laser, end);
  validateLaserOffset_(laser, end);
}

void ValidateScenario::validateLob_(uint64_t lob, double start, double end)
{
  double first = 0.0;
  if (!validatePoints_<DOVeri::PILobPoint>(lob, start, end, &first))
    return;
  validateLobDrawStyle_(lob, end);
  validateCategoryData_(lob, first, end, false);
  validateGenericData_(lob, first, end, false);
  validateDataTables_(lob, first, end, false);
}

// Only the end counts here, so the start is left unnamed and points before it raise nothing. The
// issue shares its code with data issues but carries no solution.
void ValidateScenario::validateProjector_(uint64_t projector, double, double end)
{
  std::vector<DOVeri::PIProjectorPoint> points;
  DOVeri::getDataPoints(projector, 0.0, DBL_MAX, &points);
  if (points.empty())
    append_(std::make_unique<Issue>(NO_POINTS, projector));
  else if (points.back().time > end)
    mergeOrAppend_(std::make_unique<Issue>(DATA_OUTSIDE_HOST, projector));
}

void ValidateScenario::validateCustomRenderers_(uint64_t host, double start, double end)
{
  std::vector<DOVeri::UniqueID_t> renderings;
  DOVeri::getCustomRenderingList(host, &renderings);
  for (const DOVeri::UniqueID_t rendering : renderings)
    validateCustomRenderer_(rendering, start, end);
}

// Renderings have no points of their own to check, so the host's range is applied to their data
// unchanged.
void ValidateScenario::validateCustomRenderer_(uint64_t rendering, double start, double end)
{
  validateCategoryData_(rendering, start, end, false);
  validateGenericData_(rendering, start, end, false);
  validateDataTables_(rendering, start, end, false);
  validateColor_(rendering, end);
}

void ValidateScenario::raiseDataOutside_(uint64_t entity, double first, double last, bool expand, int kind,
  DataTableId_t table)
{
  auto issue = std::make_unique<Issue>(DATA_OUTSIDE_HOST, entity);
  // Expand has to come before trim in every such issue, since merging pairs solutions by position.
  // Category data from 5 to 60 and generic data from 8 to 70 on one platform become one issue that
  // expands to 5 to 70 or trims both kinds.
  if (expand)
    issue->appendSolution(std::make_unique<ExpandPoints>(entity, first, last));
  issue->appendSolution(std::make_unique<TrimPoints>(entity, static_cast<DataType>(kind), table));
  mergeOrAppend_(std::move(issue));
}

void ValidateScenario::validateCategoryData_(uint64_t entity, double start, double end, bool expand)
{
  std::vector<DOVeri::PICategoryDataPoint> points;
  DOVeri::retrieveAllCategoryData(entity, &points);
  const auto found = std::find_if(points.begin(), points.end(),
    [&](const DOVeri::PICategoryDataPoint& point) { return point.time != -1.0 && outside(point.time, start, end); });
  // Passes the first time found outside and the time of the last point. For a range of 10 to 50
  // and points at 20, 60 and 70, that is 60 and 70, so an expansion moves only the end.
  if (found != points.end())
    raiseDataOutside_(entity, found->time, points.back().time, expand, CATEGORY_DATA, 0);
}

void ValidateScenario::validateGenericData_(uint64_t entity, double start, double end, bool expand)
{
  std::vector<DOVeri::PIGenericDataPoint> points;
  DOVeri::getDataPoints(entity, &points);
  const auto found = std::find_if(points.begin(), points.end(),
    [&](const DOVeri::PIGenericDataPoint& point) { return outside(point.time, start, end); });
  if (found != points.end())
    raiseDataOutside_(entity, found->time, points.back().time, expand, GENERIC_DATA, 0);
}

void ValidateScenario::validateDataTables_(uint64_t entity, double start, double end, bool expand)
{
  std::vector<DataTableId_t> tables;
  DOVeri::getAllDataTableIDs(entity, &tables);
  for (const DataTableId_t table : tables)
    validateDataTable_(entity, table, start, end, expand);
}

void ValidateScenario::validateDataTable_(uint64_t entity, DataTableId_t table, double start, double end, bool expand)
{
  const std::string name = DOVeri::getDataTableName(table);
  // A search limited to position 0 tests for the prefix at the start of the name; tables named
  // this way are left out of validation altogether.
  if (name.rfind(INTERNAL_TABLE_PREFIX, 0) == 0)
    return;
  const std::vector<DataTableRowT> rows = allRows(table);
  if (rows.empty())
  {
    // Appended without a merge, so that each empty table is listed under its own name.
    append_(std::make_unique<Issue>(EMPTY_DATA_TABLE, entity, name, std::make_unique<RemoveDataTable>(entity, table)));
    return;
  }
  if (rows.front().time < start || rows.back().time > end)
    raiseDataOutside_(entity, rows.front().time, rows.back().time, expand, DATA_TABLE, table);
}

// Takes only an end, so colors set before the entity's first point are accepted. A laser may lack
// a color without an issue; its search starts at -1.0 so that values stored at that time are seen
// too.
void ValidateScenario::validateColor_(uint64_t entity, double end)
{
  const bool laser = getEntityType(entity) == DOVeri::PI_OBJECT_LASER;
  std::vector<std::pair<double, PIColor_t>> colors;
  DOVeri::getColors(entity, laser ? -1.0 : 0.0, DBL_MAX, &colors);
  if (colors.empty())
  {
    if (!laser)
      append_(std::make_unique<Issue>(NO_COLOR, entity));
  }
  else if (colors.back().first > end)
    mergeOrAppend_(std::make_unique<Issue>(COLOR_OUTSIDE, entity));
}

// Unlike a color, a state is required of lasers as well.
void ValidateScenario::validateState_(uint64_t entity, double end)
{
  std::vector<std::pair<double, bool>> states;
  DOVeri::getStates(entity, getEntityType(entity) == DOVeri::PI_OBJECT_LASER ? -1.0 : 0.0, DBL_MAX, &states);
  if (states.empty())
    append_(std::make_unique<Issue>(NO_STATE, entity));
  else if (states.back().first > end)
    mergeOrAppend_(std::make_unique<Issue>(STATE_OUTSIDE, entity));
}

// A missing target matters only for a target beam, but a target set after the end is reported for
// any beam.
void ValidateScenario::validateTarget_(uint64_t beam, double end, bool targetBeam)
{
  std::vector<std::pair<double, DOVeri::UniqueID_t>> targets;
  DOVeri::getTargets(beam, 0.0, DBL_MAX, &targets);
  if (targets.empty())
  {
    if (targetBeam)
      append_(std::make_unique<Issue>(NO_TARGET, beam));
  }
  else if (targets.back().first > end)
    mergeOrAppend_(std::make_unique<Issue>(TARGET_OUTSIDE, beam));
}

void ValidateScenario::validateLobDrawStyle_(uint64_t lob, double end)
{
  std::vector<DOVeri::PILobDrawStyle> styles;
  DOVeri::getLobDrawStyles(lob, 0.0, DBL_MAX, &styles);
  if (styles.empty())
    append_(std::make_unique<Issue>(NO_DRAW_STYLE, lob));
  else if (styles.back().time > end)
    mergeOrAppend_(std::make_unique<Issue>(DRAW_STYLE_OUTSIDE, lob));
}

// The laser's range, width and offset are optional: an empty list passes, and only a last value
// after the end is reported.
void ValidateScenario::validateLaserMaxRange_(uint64_t laser, double end)
{
  std::vector<std::pair<double, double>> ranges;
  DOVeri::getLaserMaxRange(laser, -1.0, DBL_MAX, &ranges);
  if (!ranges.empty() && ranges.back().first > end)
    mergeOrAppend_(std::make_unique<Issue>(MAX_RANGE_OUTSIDE, laser));
}

void ValidateScenario::validateLaserWidth_(uint64_t laser, double end)
{
  std::vector<std::pair<double, int>> widths;
  DOVeri::getLaserWidths(laser, -1.0, DBL_MAX, &widths);
  if (!widths.empty() && widths.back().first > end)
    mergeOrAppend_(std::make_unique<Issue>(PIXEL_WIDTH_OUTSIDE, laser));
}

void ValidateScenario::validateLaserOffset_(uint64_t laser, double end)
{
  std::vector<DOVeri::PILaserOffset> offsets;
  DOVeri::getLaserOffsets(laser, -1.0, DBL_MAX, &offsets);
  if (!offsets.empty() && offsets.back().time > end)
    mergeOrAppend_(std::make_unique<Issue>(OFFSET_OUTSIDE, laser));
}

// Keeps repeated findings for one entity in one issue. The new issue is folded into the first
// listed one with the same code and entity if their solutions pair up, and is listed separately if
// not.
void ValidateScenario::mergeOrAppend_(std::unique_ptr<Issue> issue)
{
  const auto listed = std::find_if(issues_.begin(), issues_.end(), [&issue](const std::unique_ptr<Issue>& other) {
    return other->code() == issue->code() && other->uniqueId() == issue->uniqueId();
  });
  if (listed == issues_.end())
  {
    append_(std::move(issue));
    return;
  }
  std::vector<Solution*> held;
  std::vector<Solution*> offered;
  (*listed)->getSolutions(held);
  issue->getSolutions(offered);
  // Two issues without solutions have equal counts of 0 and skip the loop, so they count as
  // mergeable and the new one is simply dropped.
  bool mergeable = held.size() == offered.size();
  for (size_t index = 0; mergeable && index < held.size(); ++index)
    mergeable = held[index]->canMerge(offered[index]);
  if (!mergeable)
  {
    append_(std::move(issue));
    return;
  }
  // The offered solutions are destroyed with the new issue when this method returns, so a merge
  // must copy what it needs and keep no pointer to them.
  for (size_t index = 0; index < held.size(); ++index)
    held[index]->merge(offered[index]);
}

}
