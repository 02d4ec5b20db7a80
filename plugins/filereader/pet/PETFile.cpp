/*
 * Reads a comma-separated track file into a scenario: a version line, then a header line, then one
 * platform state per data line. The header line fixes the index of each recognised column, and the
 * data lines rely on those indexes. A data line finds or creates its platform by name, adds a
 * state to it and, on request, a row of the uninterpreted columns to the platform's "Extra" table.
 * One object can read several files; platform records last as long as the scenario stays the same,
 * while columns and flags start afresh with each file.
 */
#include "plugins/filereader/pet/PETFile.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/Vec3.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/time/Angle.h"
#include "utils/datatables/DataColumn.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "core/text/StringUtils.h"
#include "utils/text/CLocale.h"
#include "utils/records/CategoryNames.h"
#include "utils/records/VariableType.h"

namespace
{

constexpr double YARDS_TO_METRES = 0.91439997;
constexpr double VELOCITY_TO_METRES_PER_SECOND = 0.50797738;

/// The recognised columns, in the order a header field is compared with them.
struct NamedColumn
{
  const char* name;
  int64_t PETFile::*position;
};
// The velocity columns are recognised here but are not among the required ones. The member
// pointers let one table serve to reset the indexes, match the header and find the highest index
// in use.
const NamedColumn NAMED_COLUMNS[] = {
  {"Lat", &PETFile::latColumn},
  {"Long", &PETFile::lonColumn},
  {"Altitude", &PETFile::altColumn},
  {"DVALTIME", &PETFile::timeColumn},
  {"oName", &PETFile::nameColumn},
  {"XVELS15", &PETFile::xVelColumn},
  {"YVELS15", &PETFile::yVelColumn},
  {"ZVELS15", &PETFile::zVelColumn},
  {"Geometry", &PETFile::geometryColumn},
};
/// The required columns, in the order their absence is reported.
const NamedColumn REQUIRED_COLUMNS[] = {
  {"Lat", &PETFile::latColumn},
  {"Long", &PETFile::lonColumn},
  {"Altitude", &PETFile::altColumn},
  {"DVALTIME", &PETFile::timeColumn},
  {"oName", &PETFile::nameColumn},
  {"Geometry", &PETFile::geometryColumn},
};

/// The leading number of the text (0 for none), independent of the process locale.
double readNumber(const std::string& text)
{
  // Reading stops at the first character that does not fit, without telling the caller: "12.5x"
  // gives 12.5.
  return strtod_l(text.c_str(), nullptr, UTILS::cLocale());
}

/// The id of the table's column of the extra column's name: its own index in a table made for this header, the
/// column found by name in one made for an earlier file's, which holds that header's columns first. False when
/// the table has no such column.
bool columnOfName(const DataTable& table, const PETColumn& column, unsigned long& columnId)
{
  columnId = static_cast<unsigned long>(column.extraIndex);
  const DataColumn* stored = table.getColumn(columnId);
  // The name decides, not the index. If the table was made for extras A and B and this file has B
  // and C, B has index 0 here, but column 0 is A, so B is looked up by name.
  return (stored != nullptr && stored->name() == column.headerName) || table.getColumnId(column.headerName, columnId) == 0;
}

}

// The stream is kept by reference and has to outlive this object.
PETFile::PETFile(std::ostream& messages) : messages_(messages) {}

PETFile::~PETFile() = default;

void PETFile::print_(const std::string& text) const
{
  messages_ << text << std::endl;
}

bool PETFile::ParsePETFile(const std::string& fileName, ScenarioUD* scenario, double timeOffset, bool keepOrigin,
  bool loadExtraColumns)
{
  kelCore::RegularFileStream file(fileName);
  if (!file)
  {
    print_("Error: cannot open " + fileName + ": " + file.error());
    return false;
  }
  // The platforms of an earlier file are found again by name only in the scenario that holds them.
  if (scenario != recordsScenario_)
  {
    // The records hold plain pointers to platforms and tables of the former scenario; keeping them
    // would send this file's data there.
    platformRecords.clear();
    recordsScenario_ = scenario;
  }
  // Holds the records made before this file. getPlatform takes a record out when it first meets
  // it, so the new columns are added to its table once.
  earlierRecords_.clear();
  for (const std::unique_ptr<PETPlatform>& record : platformRecords)
    earlierRecords_.insert(record.get());
  setOriginFromFirstPoint = !keepOrigin;
  hasVelocity = false;
  warnUnsupportedGeometry = true;
  // -1 means that the column is absent, which the header check and hasVelocity test for. An index
  // left from the last file would point into the wrong field.
  for (const NamedColumn& column : NAMED_COLUMNS)
    this->*column.position = -1;
  sourcePath = fileName;
  clearColumns();

  lineNumber_ = 0;
  // 1 waits for the version line, 2 for the column header; higher values mean data lines.
  int counter = 1;
  bool result = true;
  kelCore::LineReader lines(file);
  std::string line;
  while (result && lines.nextStripped(line))
  {
    lineNumber_ = lines.lineNumber();
    // Comment lines are skipped at any stage and do not move the counter, so they may stand before
    // the version line or the header.
    if (!line.empty() && line[0] == '#')
      continue;
    std::vector<std::string> fields;
    if (counter == 1)
    {
      kelCore::stringTokenizer(fields, line, ",", true, true);
      if (fields.empty())
        continue;
      result = ParseVersionLine(fields);
      counter = 2;
      continue;
    }
    // From here on a value is found by its position, so an empty field has to keep its place.
    kelCore::stringTokenizer(fields, line, ",", true, false);
    if (counter == 2)
      result = ParseColumnHeaderLine(fields);
    else
      result = ParseDataLine(fields, scenario, timeOffset, loadExtraColumns);
    ++counter;
  }
  if (lines.tooLong())
  {
    // States added up to this point stay in the scenario although the result is false.
    print_("Error: " + sourcePath + ": " + lines.error());
    return false;
  }
  return result;
}

bool PETFile::ParseVersionLine(const std::vector<std::string>& fields) const
{
  // The case is ignored, and further fields on the line do not matter.
  if (!fields.empty() && kelCore::caseCompare(fields[0], "STD PET CSV") == 0)
    return true;
  print_("Error: File format not correct.  Expecting first line to contain \"STD PET CSV\"");
  return false;
}

bool PETFile::ParseColumnHeaderLine(const std::vector<std::string>& fields)
{
  int32_t extraCount = 0;
  std::vector<size_t> unstored;
  for (size_t i = 0; i < fields.size(); ++i)
  {
    auto column = std::make_unique<PETColumn>();
    column->headerName = fields[i];
    const NamedColumn* named = nullptr;
    for (const NamedColumn& candidate : NAMED_COLUMNS)
    {
      if (kelCore::caseCompare(fields[i], candidate.name) == 0)
      {
        named = &candidate;
        break;
      }
    }
    if (named != nullptr)
    {
      // If a recognised name occurs twice, the later column is used.
      this->*named->position = static_cast<int64_t>(i);
    }
    else
    {
      column->isExtra = true;
      // The data table takes no empty or repeated column name; such a column keeps no index, so
      // that every stored cell lands in the column of its own name.
      bool repeated = false;
      for (const std::unique_ptr<PETColumn>& earlier : columnRecords)
        repeated = repeated || (earlier->extraIndex >= 0 && earlier->headerName == fields[i]);
      // Stored extras are numbered without gaps, because the number serves as the column id in a
      // new table. Extras A, B, A and an empty name get 0, 1, -1 and -1.
      if (fields[i].empty() || repeated)
        unstored.push_back(i);
      else
        column->extraIndex = extraCount++;
    }
    // Recognised and unstored columns are kept as well, so that entry i describes field i of a
    // data line.
    columnRecords.push_back(std::move(column));
  }
  // Reading ends at the first missing column, so just one is reported even if several are absent.
  for (const NamedColumn& required : REQUIRED_COLUMNS)
  {
    if (this->*required.position < 0)
    {
      print_(std::string("Error: Missing required ") + required.name + " column");
      return false;
    }
  }
  for (size_t i : unstored)
    print_("Error: Column " + std::to_string(i + 1) + " of the header of " + sourcePath +
      " has an empty or repeated name; its values are not stored");
  // Velocity counts only when the three components are there; with one or two of them the states
  // carry none.
  hasVelocity = xVelColumn >= 0 && yVelColumn >= 0 && zVelColumn >= 0;
  return true;
}

bool PETFile::hasUsedFields_(const std::vector<std::string>& fields) const
{
  // A line has to reach the last recognised column: with that one at index 8 it needs 9 fields.
  // Extra columns behind it may be missing. The blank-line test below reads fields[0], so the
  // caller has to rule out an empty list first.
  int64_t highest = -1;
  for (const NamedColumn& column : NAMED_COLUMNS)
    highest = std::max(highest, this->*column.position);
  if (static_cast<int64_t>(fields.size()) > highest)
    return true;
  // A blank line holds nothing to report.
  if (fields.size() > 1 || !fields[0].empty())
    print_("Error: " + sourcePath + " line " + std::to_string(lineNumber_) + ": expected at least " +
      std::to_string(highest + 1) + " fields, received " + std::to_string(fields.size()) + "; line skipped");
  return false;
}

bool PETFile::ParseDataLine(const std::vector<std::string>& fields, ScenarioUD* scenario, double timeOffset,
  bool loadExtraColumns)
{
  if (fields.empty())
    return false;
  // A short line is skipped with true, since false would end the reading of the whole file.
  if (!hasUsedFields_(fields))
    return true;
  // The record is never null, but its platformRecord is when the scenario refused the platform;
  // the two updates check for that themselves.
  PETPlatform* platform = getPlatform(fields, scenario, loadExtraColumns);
  updatePlatformLocation(fields, platform, scenario, timeOffset);
  if (loadExtraColumns)
    updatePlatformTable(fields, platform, scenario, timeOffset);
  return true;
}

PETPlatform* PETFile::getPlatform(const std::vector<std::string>& fields, ScenarioUD* scenario, bool createTable)
{
  std::string name = fields[static_cast<size_t>(nameColumn)];
  // Lines without a name share one platform named after the file.
  if (name.empty())
    name = sourcePath;
  for (const std::unique_ptr<PETPlatform>& record : platformRecords)
  {
    // Names that differ only in case belong to one platform, which keeps the spelling met first.
    if (kelCore::caseCompare(record->platformName, name) == 0)
    {
      // A platform of an earlier file takes this file's columns once.
      if (earlierRecords_.erase(record.get()) != 0 && createTable)
        addExtraColumns_(record.get(), scenario);
      return record.get();
    }
  }

  // Ids follow every id already in the scenario: 1, 2, 3 ... in a new one, and past the platforms of a file
  // read into it before, which would refuse this one under their ids.
  auto header = std::make_unique<PlatformHeaderUD>(scenario->highestId + 1, nullptr);
  header->SetIconName("x", 0);
  header->SetCallSign(name);
  header->SetCoordSystem(UTILS::CS_LLA);
  header->LatLonAlt(scenario->refOrigin.referenceLat(), scenario->refOrigin.referenceLon(),
    scenario->refOrigin.referenceAlt(), false);
  auto created = std::make_unique<PlatformUD>(scenario, std::move(header));
  // The scenario takes ownership below, so the plain pointer is taken before the move and stored
  // only once the platform is accepted.
  PlatformUD* platform = created.get();
  // The record is made before the scenario is asked. A refused name is thus remembered with a null
  // platform, and later lines of that name find it instead of trying again.
  PETPlatform* record = platformRecords.emplace_back(std::make_unique<PETPlatform>()).get();
  record->platformName = name;
  // A platform the scenario refuses (it already holds one of that id) is destroyed with it.
  if (scenario->addPlatform(std::move(created)) != UD_NO_ERROR)
    return record;
  record->platformRecord = platform;
  scenario->addCategoryData(platform, -1.0, UTILS::DATA_FORMAT_CATEGORY_NAME, UTILS::DATA_FORMAT_PET_CATEGORY_VALUE,
    false);
  if (createTable)
    addExtraColumns_(record, scenario);
  return record;
}

void PETFile::addExtraColumns_(PETPlatform* record, ScenarioUD* scenario) const
{
  if (record->platformRecord == nullptr)
    return;
  // Collected in header order, which is the order of extraIndex, so a new table's column ids agree
  // with it.
  std::vector<std::string> names;
  for (const std::unique_ptr<PETColumn>& column : columnRecords)
  {
    if (column->isExtra && column->extraIndex >= 0)
      names.push_back(column->headerName);
  }
  if (names.empty())
    return;
  if (record->extraTable == nullptr)
  {
    DataTable* table = nullptr;
    // If no table can be made, extraTable stays null and the platform's rows are left out, while
    // its states are still added.
    if (scenario->AddDataTable(record->platformRecord->UniqueID(), "Extra", names,
          std::vector<UTILS::VariableType_t>(names.size(), UTILS::VT_STRING), &table))
      record->extraTable = table;
    return;
  }
  // A column the table holds already keeps its id.
  unsigned long columnId = 0;
  for (const std::string& name : names)
    record->extraTable->addColumn(name, UTILS::VT_STRING, columnId);
}

bool PETFile::updatePlatformLocation(const std::vector<std::string>& fields, PETPlatform* platform,
  ScenarioUD* scenario, double timeOffset)
{
  // The indexes need no check here, since hasUsedFields_ has found the line long enough for every
  // recognised column.
  const auto field = [&fields](int64_t position) -> const std::string& { return fields[static_cast<size_t>(position)]; };
  const double lla[3] = {readNumber(field(latColumn)) * kelCore::DEG2RAD,
    readNumber(field(lonColumn)) * kelCore::DEG2RAD, readNumber(field(altColumn)) * YARDS_TO_METRES};
  const double time = readNumber(field(timeColumn));
  double velocity[3] = {0.0, 0.0, 0.0};
  double orientation[3] = {0.0, 0.0, 0.0};
  if (hasVelocity)
  {
    // The three components are taken as east, north and up.
    const kelCore::Vec3 enu(VELOCITY_TO_METRES_PER_SECOND * readNumber(field(xVelColumn)),
      VELOCITY_TO_METRES_PER_SECOND * readNumber(field(yVelColumn)),
      VELOCITY_TO_METRES_PER_SECOND * readNumber(field(zVelColumn)));
    kelCore::Vec3 angles;
    // The file has no orientation, so the platform is turned to face along its velocity.
    kelCore::calculateFlightPathAngles(enu, angles);
    for (int i = 0; i < 3; ++i)
    {
      velocity[i] = enu[i];
      orientation[i] = angles[i];
    }
  }
  if (kelCore::caseCompare(field(geometryColumn), "WGSLLA") == 0)
  {
    if (setOriginFromFirstPoint)
    {
      // The origin takes latitude and longitude from the first WGSLLA line but lies at altitude 0,
      // whatever that line's altitude. This happens before the check for a refused platform, so
      // such a line can set it too.
      scenario->setLatLonAlt(lla[0], lla[1], 0.0, true);
      setOriginFromFirstPoint = false;
    }
    if (platform->platformRecord != nullptr)
    {
      // Null tells the scenario that there is no orientation or velocity; the zeros above would
      // claim a platform at rest.
      platform->platformRecord->AddState(timeOffset + time, lla, hasVelocity ? orientation : nullptr,
        hasVelocity ? velocity : nullptr, nullptr);
    }
  }
  else if (warnUnsupportedGeometry)
  {
    print_("Error: Currently only support WGSLLA");
    // Reported once per file. Such lines add no state, yet their extra columns are still stored.
    warnUnsupportedGeometry = false;
  }
  return true;
}

bool PETFile::updatePlatformTable(const std::vector<std::string>& fields, PETPlatform* platform,
  ScenarioUD* scenario, double timeOffset)
{
  (void)scenario;
  // Null for a refused platform, a file without storable extras or a table that could not be made.
  if (platform->extraTable == nullptr)
    return true;
  DataTableRowT row;
  // Uses the same offset as the state, so that the row and the state share one time.
  row.time = timeOffset + readNumber(fields[static_cast<size_t>(timeColumn)]);
  // The line may end before the last extra column; the columns it does not reach get no cell in
  // this row.
  for (size_t i = 0; i < columnRecords.size() && i < fields.size(); ++i)
  {
    const PETColumn* column = columnRecords[i].get();
    unsigned long columnId = 0;
    if (column->isExtra && column->extraIndex >= 0 && columnOfName(*platform->extraTable, *column, columnId))
      row.addCell(columnId, new DataTableCellTyped<std::string>(fields[i]));
  }
  platform->extraTable->addRow(&row);
  return true;
}

void PETFile::clearColumns()
{
  columnRecords.clear();
}
