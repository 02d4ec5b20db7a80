#pragma once

#include <vector>

namespace QtSep
{

class DataSource;

/**
 * Moves time-tagged scenario data along the time axis through the point editor's data sources: each kind of
 * data of an entity is loaded, the time of every non-static row is rewritten as t × scale + offset, and the
 * rows are written back. Internal data tables ("__Internal_...") are never moved. A row whose kind cannot
 * hold its new time (a time before 0 for most kinds, or one that would read as static) keeps its time, and
 * a warning names the entity and the rows left.
 */
class AdjustScenarioTimes
{
public:
  virtual ~AdjustScenarioTimes() = default;

  /**
   * Gives the scenario the reference year and moves all data so that the scenario begins at the start
   * (seconds into that year), each datum keeping its distance from the begin; then reconfigures the clock,
   * sets it to the start and announces every entity as modified.
   */
  void execute(int referenceYear, double start);

  /// Rewrites every time of the entity's points, category data, generic data and tables; for id 0 (the
  /// scenario) its generic data and tables. Announces nothing.
  static void adjustEntityTime(unsigned long id, double scale, double offset);
  /// Rewrites every time of the entity's category data, generic data and tables, for an entity whose points
  /// are moved by other means. Announces nothing.
  static void adjustEntityDataTime(unsigned long id, double scale, double offset);

private:
  /// Rewrites the entity's data, with its points when asked, and warns of the rows left.
  static void adjust_(unsigned long id, double scale, double offset, bool withPoints);
  /// Rewrites the time of every row of the bound source but static ones (-1) and commits it once; the
  /// times of the rows that kept theirs because the source could not hold the new one.
  static std::vector<double> adjustDataSourceTime_(DataSource& source, double scale, double offset);
};

}
