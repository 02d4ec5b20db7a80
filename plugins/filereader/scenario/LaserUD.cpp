/*
 * Ties a stored laser into the scenario and writes it back as ASI text. Saving runs in a fixed
 * order: the header and reference lines, then a walk over the attribute table by a functor that
 * holds back rows before the save window and writes those inside it, then the values still held,
 * and last the entity part's own output. The on/off queries read their values through the Laser
 * part. The host platform is a plain pointer; Save writes nothing without it.
 */
#include "plugins/filereader/scenario/LaserUD.h"

#include <iostream>
#include <locale>
#include <ostream>
#include <sstream>
#include "core/time/Angle.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "utils/datatables/SubDataTable.h"
#include "utils/datatables/SubTableRowIter.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/support/SdkAdapter.h"
#include "utils/asilines/AsiDataLines.h"
#include "utils/asilines/AsiEntityLines.h"
#include "utils/text/StringConversion.h"

namespace
{

/// The attributes of the attribute table in the order they are written, with their keywords.
enum LaserAttribute
{
  // The order matters beyond the output: held_ has one slot for each attribute before ORIENTATION,
  // and the loops over it stop there. The keywords in KEYWORDS must keep the same order.
  POSITION_OFFSET,
  MAX_RANGE,
  WIDTH,
  COLOR,
  ON_OFF,
  ORIENTATION,
  ATTRIBUTE_COUNT
};

constexpr const char* KEYWORDS[ATTRIBUTE_COUNT] = {
  "LaserXYZOffset", "LaserMaxRange", "LaserWidth", "LaserColor", "LaserOn", "LaserOri"};

/// Writes the rows of a laser's attribute table inside the save window as ASI lines; the values in
/// force at the window start are written first, at time -1, also when no row lies inside the window.
class SaveAsiLaserDataTableRowFunctor : public PerDataTableRowFunctor
{
public:
  SaveAsiLaserDataTableRowFunctor(const Laser* laser, uint64_t laserId, std::ostream* stream,
    const DataFormatUD* format)
    : laser_(laser), laserId_(laserId), stream_(stream), format_(format)
  {
    // A missing column gives an empty list, which means nothing to hold and nothing to write. For
    // the triples below, one missing column is enough to leave the attribute out.
    const auto single = [](uint64_t id) { return id == Laser::NO_COLUMN ? std::vector<uint64_t>() : std::vector<uint64_t>{id}; };
    const auto triple = [](uint64_t a, uint64_t b, uint64_t c) {
      return a == Laser::NO_COLUMN || b == Laser::NO_COLUMN || c == Laser::NO_COLUMN ? std::vector<uint64_t>()
                                                                                     : std::vector<uint64_t>{a, b, c};
    };
    columns_[POSITION_OFFSET] = triple(laser->posXColumnId, laser->posYColumnId, laser->posZColumnId);
    columns_[MAX_RANGE] = single(laser->maxRangeColumnId);
    columns_[WIDTH] = single(laser->widthColumnId);
    columns_[COLOR] = single(laser->colorColumnId);
    columns_[ON_OFF] = single(laser->onColumnId);
    columns_[ORIENTATION] = triple(laser->ori1ColumnId, laser->ori2ColumnId, laser->ori3ColumnId);
  }

  bool operator()(const DataTableRowT& row) override
  {
    if (!stream_ || !laser_ || !laser_->dataTable())
      return false;
    // Rows before the window are kept, not written, and a later one replaces an earlier one for
    // the attributes it fills. With saveBgn 10 and widths 2 at time 4 and 3 at time 8, width 3 is
    // held and goes out at time -1. This relies on rows arriving in time order.
    if (row.time < format_->saveBgn)
    {
      for (int attribute = POSITION_OFFSET; attribute < ORIENTATION; ++attribute)
        if (!columns_[attribute].empty() && holdsAll_(row, attribute))
          held_[attribute] = row;
      return true;
    }
    if (row.time > format_->saveEnd)
      return true;
    writeValuesInForce();
    for (int attribute = POSITION_OFFSET; attribute < ATTRIBUTE_COUNT; ++attribute)
      write_(row, attribute);
    return true;
  }

  /// Writes the values in force at the window start, at time -1, unless a row of the window wrote them
  /// already. The walk calls it before the first row in the window; the saver calls it after the walk, so
  /// that values set before the window and unchanged inside it are kept too.
  void writeValuesInForce()
  {
    if (initialWritten_)
      return;
    for (int attribute = POSITION_OFFSET; attribute < ORIENTATION; ++attribute)
      if (!held_[attribute].cells.empty())
      {
        DataTableRowT initial = held_[attribute];
        initial.time = -1.0;
        write_(initial, attribute);
      }
    initialWritten_ = true;
  }

private:
  // An incomplete row must not replace a held one: a row with only the x offset would otherwise
  // push out a full x, y, z offset.
  bool holdsAll_(const DataTableRowT& row, int attribute) const
  {
    for (uint64_t id : columns_[attribute])
      if (!row.cellOf(id))
        return false;
    return true;
  }

  /// One line of the attribute when the row holds all its columns.
  void write_(const DataTableRowT& row, int attribute) const
  {
    const std::vector<uint64_t>& ids = columns_[attribute];
    if (ids.empty())
      return;
    const std::string& sep = format_->separator;
    std::string text;
    if (attribute == COLOR && ids.size() == 1)
    {
      uint32_t color = 0;
      if (!row.cellOf(ids[0]) || row.getCell(ids[0], color) != 0)
        return;
      text = UTILS::stringConvertHexToString(color, 0);
    }
    else
    {
      const bool degrees = attribute == ORIENTATION && format_->degreeAngles;
      if (getRowString(ids, row, text, sep, AsiInterface::ASI_DATATABLENULL, 11, 7, false, false, degrees,
            kelCore::RAD2DEG) != 0)
        return;
    }
    saveASIDataTableRow(KEYWORDS[attribute], *stream_, laserId_, row.time, text, format_->timeFormat,
      format_->referenceYear, sep);
  }

  const Laser* laser_;
  uint64_t laserId_;
  std::ostream* stream_;
  const DataFormatUD* format_;
  std::vector<uint64_t> columns_[ATTRIBUTE_COUNT];
  // Set on the first call even when nothing was held, so that the call after the walk cannot write
  // the start values a second time.
  bool initialWritten_ = false;
  DataTableRowT held_[ORIENTATION];
};

}

LaserUD::LaserUD(ScenarioUD* scenario, const std::string& name, const uint64_t& id)
  : ObjectUD(scenario, OT_LASER), Laser(name, id)
{
}

LaserUD& LaserUD::operator=(const LaserUD& other)
{
  if (this == &other)
    return *this;
  ObjectUD::operator=(other);
  setAll(other);
  hostPlatform_ = other.hostPlatform_;
  return *this;
}

ErrorCodesUD LaserUD::SetDesc(const std::string& name)
{
  setLaserName(name);
  return UD_NO_ERROR;
}

bool LaserUD::Valid(const DataFormatUD* format) const
{
  if (!format)
    return false;
  std::ostringstream text = udMessageStream();
  // The checks exclude each other, so a laser without id gets only the id message, even if its
  // host is missing too. A host whose own id is 0 counts as not set.
  if (getLaserID() == 0)
    text << "\n\nERROR  Unique ID has not been set for Laser.\n";
  else if (hostPlatform_ && hostPlatform_->UniqueID() != 0)
    return true;
  else
    text << "\n\nERROR  Unique ID for host platform has not been set for Laser with ID: " << getLaserID() << "\n";
  writeErrorStreamUD(text.str());
  return false;
}

bool LaserUD::Active() const
{
  bool on = false;
  // Both parts are needed: the first says whether a value was found, the second what it is.
  return getOnOffAtOrBeforeMostRecentUpdate(on) && on;
}

// The return value tells whether a value was found, not whether the laser is on. With on at time 5
// and off at time 9, time 7 finds the row of 5 and sets `on` to true; time 9 also returns true,
// but sets `on` to false.
bool LaserUD::ActiveAtTime(const double& time, bool& on) const
{
  const DataTable* table = dataTable();
  if (!table || onColumnId == NO_COLUMN)
    return false;
  const std::string name = table->name().empty() ? " " : table->name();
  if (!table->columnIdValid(onColumnId))
  {
    std::cerr << "ERROR:  Table (" << name << ") Column Id (" << onColumnId
              << ") is not within the valid range of columns.\n";
    return false;
  }
  const DataColumn* column = table->getColumn(onColumnId);
  const SubDataTable* subTable = column ? column->subTable() : nullptr;
  if (!subTable)
  {
    std::cerr << "ERROR:  Table (" << name << ") Column Id (" << onColumnId << ") does not have a subtable.\n";
    return false;
  }
  SubTableRowIter row;
  DataTableRowT cells;
  uint32_t value = 0;
  // Each call fills what the next one reads: the row position, then the cells, then the value. The
  // chain stops at the first failure, and `on` is set only after it, so a failed lookup leaves the
  // caller's value alone.
  if (!subTable->columnIndexValid_(column->subTableColumnIndex()) ||
    subTable->findTimeAtOrBeforeGivenTime(time, row) != 0 || column->addCellValueToDataRow(row, cells) != 0 ||
    cells.getCell(onColumnId, value) != 0)
    return false;
  on = value != 0;
  return true;
}

void LaserUD::AddOnOffCmd(double time, bool on)
{
  addOnOffDataPoint(time, on);
}

ErrorCodesUD LaserUD::Load(const std::vector<std::string>&, const ScenarioUD*, uint64_t)
{
  return UD_UNFORESEEN_ERROR;
}

void LaserUD::Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const
{
  if (!format || !hostPlatform_ || isStatic)
    return;
  // The laser's header line needs a name to be read back; rows without their header would be refused.
  if (getLaserName().empty())
  {
    writeErrorStreamUD("WARNING:  Laser ID = " + std::to_string(getLaserID()) +
      " has no name, which the ASI reader requires; the laser and its data are not saved.\n");
    return;
  }
  const std::string& sep = format->separator;
  saveASILaser(stream, getLaserID(), hostPlatform_->UniqueID(), getLaserName(),
    sdkAdapter::toCoordinateSystem(getCoordSystem()), getAzElBodyFlag(), sep);
  // The reference position that a "LaserRefLLA" line gave goes back with the laser's frame.
  saveASILaserRefLLA(stream, getLaserID(), getRefLLA(), sep);
  saveASILaserOriginalID(stream, getLaserID(), getOriginalID(), sep);
  if (const DataTable* table = dataTable())
  {
    SaveAsiLaserDataTableRowFunctor functor(this, getLaserID(), &stream, format);
    table->forEachRow(-1.0, -1.0, &functor);
    // With rows at time 2 only and a window from 10 to 20 the walk writes nothing; this call puts
    // out the values held from time 2.
    functor.writeValuesInForce();
  }
  stream << "\n";
  ObjectUD::Save(stream, format, false);
}
