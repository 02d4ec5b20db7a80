#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "utils/category/CategoryData.h"
#include "core/time/TimeFormatter.h"

class CategoryManager;
class DataFormatUD;
class DataTable;
class DataTableList;
class Projector;
class ScenarioUD;

// What every entity and the scenario write alike when the model is saved as ASI text: category
// data lines and data tables. Missing inputs write nothing and report nothing.

/// One "CategoryData" line per sample, categories in ascending id and samples in time order
/// (time -1 on every line when `timeless`); ids of -1 and names or values the registry does not
/// know are skipped. Nothing for a null map or registry or an empty separator.
void saveASICategoryData(std::ostream& out, uint64_t entityId, const CategoryDataMap* data,
  const CategoryManager* manager, kelCore::TimeFormat format, int referenceYear, const std::string& separator,
  bool timeless);

/// Writes one data table of an entity or the scenario: its header lines, one "DataTableRow" line per
/// row at time -1 (a row for all time) and per row of the format's save window, and an empty line;
/// nothing when there is neither such a row nor a row inside the window.
class SaveAsiDataTableFunctor
{
public:
  SaveAsiDataTableFunctor(std::ostream* out, const DataFormatUD* format) : out_(out), format_(format) {}
  /// Always true, so a walk over a table list goes on.
  bool operator()(const DataTableList* list, const DataTable* table) const;

private:
  std::ostream* out_;
  const DataFormatUD* format_;
};

/// Writes each row of one table as a line starting with the keyword: the table id, the quoted
/// time and the cells of every column ("NULL" for a missing one; texts always quoted).
class SaveAsiDataTableRowFunctor : public PerDataTableRowFunctor
{
public:
  SaveAsiDataTableRowFunctor(const DataTable* table, const std::string& keyword, std::ostream* out,
    const DataFormatUD* format)
    : table_(table), out_(out), format_(format), keyword_(keyword)
  {
  }

  /// False, stopping the walk, without a stream or table.
  bool operator()(const DataTableRowT& row) override;

private:
  const DataTable* table_;
  std::ostream* out_;
  const DataFormatUD* format_;
  std::string keyword_;
};

/// Writes one projector whose carrying entity the scenario holds: its "Projector",
/// "ProjectorRasterFile" and "ProjectorInterpolateFOV" lines, one "ProjectorFOV" line per
/// field-of-view row, one "ProjectorOn" line per on/off row, and an empty line. Nothing for a
/// projector without carrying entity, name or raster file.
class SaveAsiProjectorFunctor
{
public:
  SaveAsiProjectorFunctor(const ScenarioUD* scenario, std::ostream* out, const DataFormatUD* format)
    : scenario_(scenario), out_(out), format_(format)
  {
  }
  /// Always true, so a walk over the projectors goes on.
  bool operator()(const Projector* projector) const;

private:
  const ScenarioUD* scenario_;
  std::ostream* out_;
  const DataFormatUD* format_;
};
