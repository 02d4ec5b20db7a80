// The loader's handlers of the data-table, projector and generic-data keywords. Tables and
// projectors are named in the file by ids of its own numbering, kept per load by the caller.
#include <cmath>
#include <iostream>
#include <memory>
#include "core/extras/AngleStrings.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "utils/datatables/Blob.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/LaserUD.h"
#include "plugins/filereader/scenario/ObjectUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/Projector.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/ScenarioUDLoadMessages.h"
#include "plugins/filereader/support/SdkAdapter.h"
#include "utils/asilines/AsiTextChecks.h"
#include "utils/color/ColorHelpers.h"
#include "utils/files/FilePathConversion.h"
#include "utils/units/Units.h"

namespace
{

const char UNRECOGNIZED_KEYWORD[] = "Unrecognized keyword, line #";

/// An empty cell of the storage type, or null for a type outside the table's types.
std::unique_ptr<DataTableCell> newCell(UTILS::VariableType_t type)
{
  switch (type)
  {
  case UTILS::VT_UINT8: return std::make_unique<DataTableCellTyped<unsigned char>>();
  case UTILS::VT_INT8: return std::make_unique<DataTableCellTyped<signed char>>();
  case UTILS::VT_UINT16: return std::make_unique<DataTableCellTyped<unsigned short>>();
  case UTILS::VT_INT16: return std::make_unique<DataTableCellTyped<short>>();
  case UTILS::VT_UINT32: return std::make_unique<DataTableCellTyped<unsigned int>>();
  case UTILS::VT_INT32: return std::make_unique<DataTableCellTyped<int>>();
  case UTILS::VT_UINT64: return std::make_unique<DataTableCellTyped<unsigned long>>();
  case UTILS::VT_INT64: return std::make_unique<DataTableCellTyped<long>>();
  case UTILS::VT_FLOAT32: return std::make_unique<DataTableCellTyped<float>>();
  case UTILS::VT_FLOAT64: return std::make_unique<DataTableCellTyped<double>>();
  case UTILS::VT_STRING: return std::make_unique<DataTableCellTyped<std::string>>();
  case UTILS::VT_BLOB: return std::make_unique<DataTableCellTyped<UTILS::Blob>>();
  default: return nullptr;
  }
}

/// The table the line's token 1 names in the load's tables, or null after the message.
DataTable* findTable(const std::vector<std::string>& tokens, uint64_t lineNumber,
  const std::map<int64_t, DataTable*>& tables)
{
  int64_t id = 0;
  // Reads token 1 without a size test of its own, so a caller must have checked the line first;
  // asiDataTable_ does so by asking for at least three tokens.
  if (!kelCore::isValidNumber(tokens[1], id, true))
  {
    writeLineMessageUD("Invalid data table id = " + tokens[1] + ", id must be > 0, line #", lineNumber);
    return nullptr;
  }
  const auto found = tables.find(id);
  // A null entry in the map is treated like a missing one, so callers need a single null test on
  // the result.
  if (found == tables.end() || !found->second)
  {
    writeIdLineMessageUD("Unable to find table with id = ", id, lineNumber);
    return nullptr;
  }
  return found->second;
}

/// The token count of each laser keyword but the defining one.
struct LaserKeyword
{
  const char* keyword;
  // The count includes the keyword itself and is exact. LaserRefLLA has 5: the keyword, the laser
  // id and three coordinates.
  size_t tokens;
};

// asiLaser_ accepts a non-defining keyword only if it is listed here, and then picks its branch by
// name. A new entry therefore needs a branch there too, or it runs into the final else, which
// reads tokens 3 to 5 as orientation angles.
const LaserKeyword LASER_KEYWORDS[] = {{"LaserCoordSystem", 3}, {"LaserRefLLA", 5}, {"LaserAzElBody", 3},
  {"LaserXYZOffset", 6}, {"LaserMaxRange", 4}, {"LaserWidth", 4}, {"LaserColor", 4}, {"LaserOn", 4},
  {"LaserOri", 6}};

// Reads count consecutive tokens starting at first and stops at the first one that is not a
// number, so values may be partly overwritten on failure. The caller must make sure that first +
// count does not exceed the token count.
bool readNumbers(const std::vector<std::string>& tokens, size_t first, double* values, size_t count)
{
  for (size_t index = 0; index < count; ++index)
    if (!kelCore::isValidNumber(tokens[first + index], values[index], true))
      return false;
  return true;
}

/// The id read by the entity-id rule, 0 when it is refused.
uint64_t readIdOrZero(const std::string& token)
{
  uint64_t id = 0;
  // The reset matters because a refused token may have left something in id; callers rely on 0 as
  // the single sign of "no usable id".
  if (!udGetObjectID(token, id, true))
    id = 0;
  return id;
}

}

// Handles three keywords that build on each other: DataTable creates a table and enters it in
// tables, while DataTableUnits and DataTableRow find it there by its file id. The defining line
// must therefore come first, and the same map must be passed for every line of a load.
ErrorCodesUD ScenarioUD::asiDataTable_(const std::vector<std::string>& tokens, uint64_t lineNumber,
  std::map<int64_t, DataTable*>& tables)
{
  // Three tokens is the least that any of the keywords needs, and there is no upper limit because
  // the number of columns is open. The stricter minimums follow per keyword and return
  // UD_DATA_TABLE_ERROR instead.
  if (udCheckNumTokens(filename, tokens.size(), 3, UINT64_MAX, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  const std::string& keyword = tokens[0];
  if (keyword == "DataTable")
  {
    // Six tokens are the keyword, owner id, table id, table name and one column given as a name
    // and a type.
    if (udCheckNumTokens(filename, tokens.size(), 6, UINT64_MAX, lineNumber))
      return UD_DATA_TABLE_ERROR;
    const uint64_t ownerId = readIdOrZero(tokens[1]);
    const ObjectUD* owner = ownerId == 0 ? nullptr : findObject(ownerId);
    // An owner id of 0, or one that is refused, gives a table without an owner. A nonzero id that
    // matches no object ends the line before anything is created.
    if (ownerId != 0 && !owner)
      return UD_DATA_TABLE_ERROR;
    int64_t tableId = 0;
    if (!kelCore::isValidNumber(tokens[2], tableId, true))
    {
      writeLineMessageUD("Invalid data table id = " + tokens[2] + ", id must be > 0, line #", lineNumber);
      return UD_DATA_TABLE_ERROR;
    }
    // Tested before AddDataTable, so a repeated id neither creates a second table nor replaces the
    // entry that later rows rely on.
    if (tables.count(tableId))
    {
      writeIdLineMessageUD("A table already exists with id = ", tableId, lineNumber);
      return UD_DATA_TABLE_ERROR;
    }
    std::vector<std::string> names;
    std::vector<UTILS::VariableType_t> types;
    for (size_t index = 4; index < tokens.size(); ++index)
    {
      // Columns come as name and type pairs from token 4 on, so even indexes are names and odd
      // ones are types. With tokens 4 to 7 being Time, a type, Speed, a type, names gets tokens 4
      // and 6, and types gets tokens 5 and 7.
      if (index % 2 == 0)
      {
        names.push_back(tokens[index]);
        continue;
      }
      UTILS::VariableType_t type = UTILS::getVariableType(tokens[index]);
      // An unknown type costs only a message and the column becomes a string column, whereas BLOB
      // refuses the whole table. Both are settled before AddDataTable runs, so a refused line
      // leaves no table behind.
      if (type == UTILS::VT_UNKNOWN)
      {
        writeLineMessageUD(
          "Column type \"" + tokens[index] + "\" not recognized, changing to STRING, line #", lineNumber);
        type = UTILS::VT_STRING;
      }
      else if (type == UTILS::VT_BLOB)
      {
        writeLineMessageUD("Column type of BLOB not support via an ASI file, line #", lineNumber);
        return UD_DATA_TABLE_ERROR;
      }
      types.push_back(type);
    }
    DataTable* table = nullptr;
    // The table is filed under the owner's UniqueID(), not under the number read from the file,
    // and 0 stands for no owner.
    if (!AddDataTable(owner ? owner->UniqueID() : 0, tokens[3], names, types, &table))
    {
      writeIdLineMessageUD("Unable to add table id = ", tableId, lineNumber);
      return UD_DATA_TABLE_ERROR;
    }
    tables[tableId] = table;
    return UD_NO_ERROR;
  }
  if (keyword == "DataTableUnits")
  {
    DataTable* table = findTable(tokens, lineNumber, tables);
    if (!table)
      return UD_DATA_TABLE_ERROR;
    std::vector<UTILS::UnitType_t> units;
    for (size_t index = 2; index < tokens.size(); ++index)
    {
      const std::string& unit = tokens[index];
      // An empty or "unknown" unit still pushes an entry, of unit type 0. Skipping it would shift
      // the units after it onto the wrong columns, since token 2 belongs to the first column,
      // token 3 to the second and so on.
      units.push_back(unit.empty() || kelCore::caseCompare(unit, "unknown") == 0
                        ? static_cast<UTILS::UnitType_t>(0)
                        : UTILS::unitsGetTypeFromString(unit.c_str()));
    }
    table->setColumnUnitTypes(units);
    return UD_NO_ERROR;
  }
  if (keyword == "DataTableRow")
  {
    // Four tokens are the keyword, table id, time and at least one cell.
    if (udCheckNumTokens(filename, tokens.size(), 4, UINT64_MAX, lineNumber))
      return UD_DATA_TABLE_ERROR;
    DataTable* table = findTable(tokens, lineNumber, tables);
    if (!table)
      return UD_DATA_TABLE_ERROR;
    DataTableRowT row;
    const ErrorCodesUD timeCode =
      udParseTimeString(tokens[2], dataFormat.referenceYear, lineNumber, true, row.time);
    // The time parser's own code is returned, so a bad time is reported to the caller as something
    // other than a table error.
    if (timeCode != UD_NO_ERROR)
      return timeCode;
    for (size_t index = 3; index < tokens.size(); ++index)
    {
      // NULL leaves the cell out of the row but still uses up its column. With tokens 3 to 5 being
      // 5, NULL and 7, the row gets cells for columns 0 and 2 and none for column 1. The word must
      // be in capitals.
      if (tokens[index] == "NULL")
        continue;
      const unsigned long column = static_cast<unsigned long>(index - 3);
      // The cell takes the storage type of the table's column, and the text is then handed to that
      // typed cell, so the row line itself carries no type information.
      std::unique_ptr<DataTableCell> cell = newCell(table->getColumnStorageType(column));
      // A column without a usable storage type loses just this cell; the remaining cells are still
      // read and the row is still added.
      if (!cell)
      {
        std::cerr << "ERROR:  unhandled storage type.\n";
        writeIdLineMessageUD("unable to parse data table cell value id = ", tokens[1], lineNumber);
        continue;
      }
      cell->setValue(tokens[index]);
      // The row owns the cells it is given.
      row.addCell(column, cell.release());
    }
    table->addRow(&row);
    return UD_NO_ERROR;
  }
  writeLineMessageUD(UNRECOGNIZED_KEYWORD, lineNumber);
  return UD_DATA_TABLE_ERROR;
}

// Projector creates an entry in projectors, and the other four keywords look theirs up there, so
// the defining line must come before them. Ids are checked for duplicates against this map alone,
// not against the scenario's objects.
ErrorCodesUD ScenarioUD::asiProjector_(const std::vector<std::string>& tokens, uint64_t lineNumber,
  std::map<uint64_t, Projector*>& projectors)
{
  // This is a coarse range for all the keywords; the exact count is tested once the keyword is
  // known, and a mismatch there returns UD_PROJECTOR_ERROR.
  if (udCheckNumTokens(filename, tokens.size(), 3, 4, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  const std::string& keyword = tokens[0];
  const bool define = keyword == "Projector";
  const bool fov = keyword == "ProjectorFOV";
  const bool on = keyword == "ProjectorOn";
  const bool raster = keyword == "ProjectorRasterFile";
  // The scenario save writes this line for every projector, so that the flag is read back with it.
  const bool interpolate = keyword == "ProjectorInterpolateFOV";
  if (!define && !fov && !on && !raster && !interpolate)
  {
    writeLineMessageUD(UNRECOGNIZED_KEYWORD, lineNumber);
    return UD_PROJECTOR_ERROR;
  }
  // Raster and interpolate lines hold a keyword, an id and one value. The definition needs a host,
  // an id and a name, and the FOV and on/off lines need a time as well as a value, which makes
  // four.
  const size_t count = raster || interpolate ? 3 : 4;
  if (udCheckNumTokens(filename, tokens.size(), count, count, lineNumber))
    return UD_PROJECTOR_ERROR;

  if (define)
  {
    uint64_t hostId = 0;
    if (!udGetObjectID(tokens[1], hostId, false))
    {
      writeLineMessageUD("Platform host ID must be > 0.  Line#: ", lineNumber);
      return UD_ILLEGAL_ID_ON_LOAD;
    }
    // The host may be any object that findObject returns, not just a platform. All that is taken
    // from it is its description, used below as the projector's selectable name.
    const ObjectUD* host = findObject(hostId);
    if (!host)
      return UD_PROJECTOR_ERROR;
    uint64_t id = 0;
    if (!udGetObjectID(tokens[2], id, false))
    {
      writeLineMessageUD("Projector ID must be > 0.  Line#: ", lineNumber);
      return UD_ILLEGAL_ID_ON_LOAD;
    }
    if (projectors.count(id))
    {
      writeIdLineMessageUD("A projector already exists with id = ", id, lineNumber);
      return UD_PROJECTOR_ERROR;
    }
    Projector* projector = nullptr;
    if (!AddProjector(tokens[3], &projector))
    {
      writeIdLineMessageUD("Unable to add projector id = ", id, lineNumber);
      return UD_PROJECTOR_ERROR;
    }
    projector->setSelectableName(host->Desc());
    projectors[id] = projector;
    return UD_NO_ERROR;
  }

  uint64_t id = 0;
  if (!udGetObjectID(tokens[1], id, false))
  {
    writeLineMessageUD("Projector ID must be > 0.  Line#: ", lineNumber);
    return UD_ILLEGAL_ID_ON_LOAD;
  }
  const auto found = projectors.find(id);
  if (found == projectors.end() || !found->second)
  {
    writeIdLineMessageUD("Unable to find projector with id = ", id, lineNumber);
    return UD_PROJECTOR_ERROR;
  }
  Projector* projector = found->second;
  if (raster)
  {
    // The name is first resolved by resolveFileName_, and when a file finder is set the result is
    // then made absolute against filePath.
    std::string name = resolveFileName_(tokens[2]);
    if (fileFinder)
      name = UTILS::getAbsoluteFilename(filePath, name);
    projector->setRasterFileName(name);
    return UD_NO_ERROR;
  }
  if (interpolate)
  {
    int32_t flag = 0;
    if (!kelCore::isValidNumber(tokens[2], flag, true))
    {
      writeIdLineMessageUD("Invalid interpolate value for projector with id = ", id, lineNumber);
      return UD_PROJECTOR_ERROR;
    }
    projector->setInterpolate(flag != 0);
    return UD_NO_ERROR;
  }
  double time = 0.0;
  // Raster and interpolate lines have returned by now, as their token 2 is not a time. What
  // remains are the two keywords that add a time-stamped point.
  const ErrorCodesUD timeCode = udParseTimeString(tokens[2], dataFormat.referenceYear, lineNumber, false, time);
  if (timeCode != UD_NO_ERROR)
    return timeCode;
  if (fov)
  {
    double value = 0.0;
    if (!kelCore::isValidNumber(tokens[3], value, true))
    {
      writeIdLineMessageUD("Invalid FOV value for projector with id = ", id, lineNumber);
      return UD_PROJECTOR_ERROR;
    }
    // The value is passed on as read, without a unit conversion here.
    projector->addFovDataPoint(time, value);
    return UD_NO_ERROR;
  }
  // Only ProjectorOn can get this far. Any nonzero integer means on.
  int32_t flag = 0;
  if (!kelCore::isValidNumber(tokens[3], flag, true))
  {
    writeIdLineMessageUD("Invalid on/off value for projector with id = ", id, lineNumber);
    return UD_PROJECTOR_ERROR;
  }
  projector->addOnOffDataPoint(time, flag != 0);
  return UD_NO_ERROR;
}

// Finds or creates the store for the entity and lets it parse the line, giving it the file's data
// format and version. A refused id becomes 0, so the line is then tried against the store for id 0
// rather than rejected at once.
ErrorCodesUD ScenarioUD::asiGenericData_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 5, 6, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  const uint64_t id = readIdOrZero(tokens[1]);
  GenericDataUD* data = createGenericData(id);
  if (!data)
  {
    writeIdLineMessageUD("Could not access Generic Data for ID ", id, lineNumber);
    return UD_GENERIC_DATA_UNKNOWN;
  }
  const ErrorCodesUD result = data->load(tokens, &dataFormat, filename, lineNumber, version);
  // An equal value at that time is already there: nothing is lost.
  return result == UD_GENERIC_DATA_EXISTS ? UD_NO_ERROR : result;
}

// Serves files before version 7, in which data lines may name an entity through a reference id.
// The mapping is kept in legacyGenericDataIds, so a reference line affects just the data lines
// that follow it.
ErrorCodesUD ScenarioUD::asiGenericDataLegacy_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (version >= 7.0)
    return UD_UNKNOWN_KEYWORD;
  const std::string& keyword = tokens[0];
  const auto is = [&keyword](const char* word) { return kelCore::caseCompare(keyword, word) == 0; };
  // These lines are accepted and have no effect. They return before the size test because none of
  // their other tokens is read.
  if (is("GenericObjID") || is("EventObjID"))
    return UD_NO_ERROR;
  if (tokens.size() < 2)
    return UD_BAD_TOKEN_COUNT;
  const uint64_t referenceId = readIdOrZero(tokens[1]);
  if (is("GenericObjRefID") || is("EventObjRefID"))
  {
    if (tokens.size() != 3)
      return UD_BAD_TOKEN_COUNT;
    const uint64_t entityId = readIdOrZero(tokens[2]);
    // A repeated reference id replaces the earlier mapping, so later data lines go to the newer
    // entity.
    legacyGenericDataIds[referenceId] = entityId;
    createGenericData(entityId);
    return UD_NO_ERROR;
  }
  const bool event = is("EventData");
  if (!event && !is("GenericData"))
    return UD_UNKNOWN_KEYWORD;
  const auto mapped = legacyGenericDataIds.find(referenceId);
  // A reference id that was never mapped is taken as the entity id itself. After a GenericObjRefID
  // line with 5 and 12, data for 5 goes to entity 12; without that line it goes to entity 5.
  const uint64_t id = mapped == legacyGenericDataIds.end() ? referenceId : mapped->second;
  GenericDataUD* data = createGenericData(id);
  if (!data)
  {
    writeIdLineMessageUD("Could not access Generic Data for ID ", id, lineNumber);
    return UD_GENERIC_DATA_UNKNOWN;
  }
  return event ? data->loadEvent(tokens, &dataFormat, filename, lineNumber, version)
               : data->load(tokens, &dataFormat, filename, lineNumber, version);
}

// Laser creates and registers a laser, and the other keywords change one found in lasers. Each
// value is parsed in full before the laser's setter is called, so a line refused for a bad number
// leaves the laser as it was.
ErrorCodesUD ScenarioUD::asiLaser_(const std::vector<std::string>& tokens, uint64_t lineNumber,
  std::map<uint64_t, Laser*>& lasers)
{
  if (udCheckNumTokens(filename, tokens.size(), 3, 6, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  const std::string& keyword = tokens[0];
  const auto is = [&keyword](const char* word) { return kelCore::caseCompare(keyword, word) == 0; };
  if (is("Laser"))
  {
    if (udCheckNumTokens(filename, tokens.size(), 4, 4, lineNumber))
      return UD_LASER_ERROR;
    uint64_t hostId = 0;
    if (!udGetObjectID(tokens[1], hostId, false))
    {
      writeLineMessageUD("Platform ID must be > 0.  Line#: ", lineNumber);
      return UD_ILLEGAL_ID_ON_LOAD;
    }
    // Unlike a projector's host, this one must be a platform, since the laser is added to it
    // below.
    const auto host = platforms.find(hostId);
    if (host == platforms.end() || !host->second)
      return UD_LASER_ERROR;
    uint64_t id = 0;
    if (!udGetObjectID(tokens[2], id, false))
    {
      writeLineMessageUD("Laser ID must be > 0.  Line#: ", lineNumber);
      return UD_ILLEGAL_ID_ON_LOAD;
    }
    // The file id becomes the laser's id in the scenario, so it must be free among all the objects
    // findObject knows, not just among the lasers of this load.
    if (findObject(id))
    {
      writeIdLineMessageUD("An entity already exists with ID = ", id, lineNumber);
      return UD_LASER_ERROR;
    }
    Laser* laser = nullptr;
    if (!AddLaser(tokens[3], id, &laser) || !laser)
    {
      writeIdLineMessageUD("Unable to add laser ID = ", id, lineNumber);
      return UD_LASER_ERROR;
    }
    // The platform's own list takes LaserUD records, so a laser of another class is not added to
    // it but still gets its host name and its entry in lasers.
    if (auto* record = dynamic_cast<LaserUD*>(laser))
      host->second->AddLaser(record);
    laser->setHostName(host->second->Desc());
    lasers[id] = laser;
    return UD_NO_ERROR;
  }

  const LaserKeyword* known = nullptr;
  for (const LaserKeyword& entry : LASER_KEYWORDS)
    if (is(entry.keyword))
      known = &entry;
  if (!known)
  {
    writeLineMessageUD(UNRECOGNIZED_KEYWORD, lineNumber);
    return UD_LASER_ERROR;
  }
  // The exact count lets the branches below index tokens without further size tests.
  if (udCheckNumTokens(filename, tokens.size(), known->tokens, known->tokens, lineNumber))
    return UD_LASER_ERROR;
  uint64_t id = 0;
  if (!udGetObjectID(tokens[1], id, false))
  {
    writeLineMessageUD("Laser ID must be > 0.  Line#: ", lineNumber);
    return UD_ILLEGAL_ID_ON_LOAD;
  }
  const auto found = lasers.find(id);
  if (found == lasers.end() || !found->second)
  {
    writeIdLineMessageUD("Unable to find laser with id = ", id, lineNumber);
    return UD_LASER_ERROR;
  }
  Laser* laser = found->second;
  const auto bad = [&](const char* message) {
    writeIdLineMessageUD(message, id, lineNumber);
    return UD_LASER_ERROR;
  };

  if (is("LaserCoordSystem"))
  {
    laser->setCoordSystem(sdkAdapter::toCoordinateSystem(checkCoordSystem(tokens[2])));
    return UD_NO_ERROR;
  }
  if (is("LaserRefLLA"))
  {
    double lla[3] = {0.0, 0.0, 0.0};
    // Here 0 means success, unlike isValidNumber, which returns true. The first two coordinates
    // are read as degree strings and the third as a plain number.
    if (kelCore::getAngleFromDegreeString(tokens[2], true, lla[0]) != 0 ||
        kelCore::getAngleFromDegreeString(tokens[3], true, lla[1]) != 0 ||
        !kelCore::isValidNumber(tokens[4], lla[2], true))
      return bad("Invalid laser reference lla with id = ");
    laser->setRefLLA(lla);
    return UD_NO_ERROR;
  }
  if (is("LaserAzElBody"))
  {
    int32_t flag = 0;
    if (!kelCore::isValidNumber(tokens[2], flag, true))
      return bad("Invalid laser az/el body flag with id = ");
    laser->setAzElBodyFlag(flag != 0);
    return UD_NO_ERROR;
  }

  double time = 0.0;
  // The three keywords without a time have returned above, so token 2 is a time for all that
  // remain.
  const ErrorCodesUD timeCode = udParseTimeString(tokens[2], dataFormat.referenceYear, lineNumber, true, time);
  if (timeCode != UD_NO_ERROR)
    return timeCode;
  double values[3] = {0.0, 0.0, 0.0};
  if (is("LaserXYZOffset"))
  {
    if (!readNumbers(tokens, 3, values, 3))
      return bad("Invalid laser offset with id = ");
    laser->addPositionOffsetDataPoint(time, values[0], values[1], values[2]);
  }
  else if (is("LaserMaxRange"))
  {
    if (!readNumbers(tokens, 3, values, 1))
      return bad("Invalid laser max range with id = ");
    laser->addMaxRangeDataPoint(time, values[0]);
  }
  else if (is("LaserWidth"))
  {
    // The width is stored as a 32-bit integer, and converting a double outside that range is
    // undefined. The negated comparison also refuses NaN, for which every comparison is false.
    // Fractions are dropped: 2.9 becomes 2, and 2147483647.9 still passes, while 2147483648 is
    // refused.
    if (!readNumbers(tokens, 3, values, 1) || !(std::fabs(values[0]) < 2147483648.0))
      return bad("Invalid laser width with id = ");
    laser->addWidthDataPoint(time, static_cast<int32_t>(values[0]));
  }
  else if (is("LaserColor"))
  {
    OpenGLColor color;
    color.color = UTILS::colorGetColorInt(tokens[3].c_str(), true);
    laser->addColorDataPoint(time, color);
  }
  else if (is("LaserOn"))
  {
    int32_t flag = 0;
    if (!kelCore::isValidNumber(tokens[3], flag, true))
      return bad("Invalid laser on/off flag with id = ");
    laser->addOnOffDataPoint(time, flag != 0);
  }
  else
  {
    // Only LaserOri is left here. The angles are read according to dataFormat.degreeAngles as it
    // stands at this line, and nothing is added unless all three convert.
    if (!udRadianConvert(dataFormat.degreeAngles, 1, tokens[3], values[0]) ||
        !udRadianConvert(dataFormat.degreeAngles, 2, tokens[4], values[1]) ||
        !udRadianConvert(dataFormat.degreeAngles, 2, tokens[5], values[2]))
      return bad("Invalid laser orientation with id = ");
    laser->addOriDataPoint(time, values[0], values[1], values[2]);
  }
  return UD_NO_ERROR;
}
