/*
 * Describes each preference key as a row of data plus small functions, and registers one
 * PreferenceCommand per row. The parsers turn text into field paths with values and leave the
 * store alone; PreferenceCommand::execute writes the record. Two keys need more: the track colour
 * also adds a row to a data table before the common path, and the flash key writes only to a table
 * and stops that path. A parser that returns false means no command record, so a default has to be
 * added as a field and answered with true.
 */
#include "app/genericdata/PreferenceCommands.h"
#include <cmath>
#include <map>
#include "app/genericdata/Angles.h"
#include "app/genericdata/GenericDataCommandHandler.h"
#include "app/genericdata/GenericDataValues.h"
#include "app/genericdata/PreferenceCommand.h"
#include "app/genericdata/TimedData.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/InternalTableNames.h"
#include "kelData/TableRow.h"
#include "kelNotify/Notify.h"
#include "utils/color/ColorHelpers.h"

namespace Orvane::Plugin {

namespace {

typedef PreferenceCommand::Fields Fields;

std::ostream& warn() { return kelNotify::notify(kelNotify::NOTIFY_WARN); }
std::ostream& error() { return kelNotify::notify(kelNotify::NOTIFY_ERROR); }

/// "ORVANE_<NAME> <value><suffix>" on the warning stream; false.
bool reject(const std::string& name, const std::string& value, const char* suffix)
{
  warnOfValue(name, value, suffix);
  return false;
}

/// true, on, yes in any letter case, or an integer equal to 1.
bool isTrue(const std::string& value)
{
  // Text that matches none of these, such as "2" or "maybe", counts as false and is not rejected,
  // so the caller gets no sign of a misspelt value.
  const std::string lower = kelCore::lowerCase(value);
  int32_t number = 0;
  return lower == "true" || lower == "on" || lower == "yes" || (kelCore::isValidNumber(value, number, true) && number == 1);
}

/// The colour of a value as the store keeps it (0xRRGGBBAA); false for "-1", after the
/// once-per-command warning.
bool readColor(PreferenceCommand& command, const std::string& value, const std::string& name, uint32_t& color)
{
  // The comparison is on the exact text. Other text goes to colorGetColorInt, whose result is
  // accepted as it is, so false has the single meaning of "-1", and color is left untouched then.
  if (value == "-1")
  {
    if (command.warnOnce())
      warn() << "For command name: " << name
        << ", ORVANE does not support restoring the original color setting with a value of -1\n";
    return false;
  }
  const uint32_t abgr = UTILS::colorGetColorInt(value.c_str(), true);
  // Reverses the four bytes: 0x80FF4020, which holds alpha 80, blue FF, green 40 and red 20,
  // becomes 0x2040FF80.
  color = ((abgr & 0xFF) << 24) | ((abgr & 0xFF00) << 8) | ((abgr >> 8) & 0xFF00) | (abgr >> 24);
  return true;
}

/// A colour field; "-1" writes the field's default.
PreferenceCommand::Parser colorParser(const char* path)
{
  // The lambda keeps only the pointer, so path must outlive the command. The rows pass string
  // literals, which do; the other functions that make parsers rely on the same.
  return [path](PreferenceCommand& command, const std::string& value, const std::string& name, Fields& fields) {
    uint32_t color = 0;
    // The parser answers true for "-1" as well, so a record is still written and carries the
    // default colour from its time on.
    if (readColor(command, value, name, color))
      fields.emplace_back(path, color);
    else
      fields.emplace_back(path, *kelData::readField(kelData::PlatformPrefs(),
        kelData::FieldPath(*kelData::PlatformPrefs::descriptor(), path)));
    return true;
  };
}

/// A text field taken unchanged.
PreferenceCommand::Parser textParser(const char* path)
{
  return [path](PreferenceCommand&, const std::string& value, const std::string&, Fields& fields) {
    fields.emplace_back(path, value);
    return true;
  };
}

/// Exactly two tokens separated by back quotes.
bool twoTokens(const std::string& value, const std::string& name, std::vector<std::string>& tokens)
{
  // Both tokens are required even where the second goes unread: a lone "0" is rejected for
  // CullFace although state 0 needs no face.
  tokens = splitFields(value, "`", true);
  return tokens.size() == 2 || reject(name, value, " : invalid number of arguments.");
}

/// A state token: an unsigned number no larger than 1.
bool readState(const std::string& token, uint32_t& state) { return kelCore::isValidNumber(token, state, true) && state <= 1; }

// Lookups in both maps are exact, letter case included: "gl_front" is not found, and the parsers
// then reject the value.
const std::map<std::string, int32_t> FACES = {{"GL_FRONT", kelData::PlatformPrefs::FRONT},
  {"GL_BACK", kelData::PlatformPrefs::BACK}, {"GL_FRONT_AND_BACK", kelData::PlatformPrefs::FRONT_AND_BACK}};
const std::map<std::string, int32_t> MODES = {{"GL_POINT", kelData::PlatformPrefs::POINT},
  {"GL_LINE", kelData::PlatformPrefs::LINE}, {"GL_FILL", kelData::PlatformPrefs::FILL}};

bool parseCullFace(PreferenceCommand&, const std::string& value, const std::string& name, Fields& fields)
{
  std::vector<std::string> tokens;
  if (!twoTokens(value, name, tokens))
    return false;
  // With state 1 the second token must name a known face, and cullFace and useCullFace are both
  // written. With state 0 that token is not looked at, and the record carries only useCullFace as
  // false.
  uint32_t state = 0;
  if (!readState(tokens[0], state))
    return reject(name, value, " : invalid state argument.");
  if (state == 1)
  {
    const auto face = FACES.find(tokens[1]);
    if (face == FACES.end())
      return reject(name, value, " : invalid face argument.");
    fields.emplace_back("cullFace", face->second);
  }
  fields.emplace_back("useCullFace", state == 1);
  return true;
}

bool parsePolygonMode(PreferenceCommand&, const std::string& value, const std::string& name, Fields& fields)
{
  std::vector<std::string> tokens;
  if (!twoTokens(value, name, tokens))
    return false;
  // There is no state token here: the face comes first, then the mode, and both are checked before
  // either field is added. GL_FRONT with GL_LINE gives polygonModeFace FRONT and polygonMode LINE.
  const auto face = FACES.find(tokens[0]);
  if (face == FACES.end())
    return reject(name, value, " : invalid face argument.");
  const auto mode = MODES.find(tokens[1]);
  if (mode == MODES.end())
    return reject(name, value, " : invalid mode argument.");
  fields.emplace_back("polygonModeFace", face->second);
  fields.emplace_back("polygonMode", mode->second);
  return true;
}

bool parsePolygonStipple(PreferenceCommand&, const std::string& value, const std::string& name, Fields& fields)
{
  std::vector<std::string> tokens;
  if (!twoTokens(value, name, tokens))
    return false;
  uint32_t state = 0;
  if (!readState(tokens[0], state))
    return reject(name, value, " : invalid argument.");
  if (state == 1)
  {
    uint32_t pattern = 0;
    // Patterns run from 1 to 9, and the range matters only for state 1. State 1 with pattern 9
    // writes both fields, and with pattern 10 the whole value is rejected; state 0 with pattern 10
    // passes and writes just usePolygonStipple as false.
    if (!kelCore::isValidNumber(tokens[1], pattern, true) || pattern < 1 || pattern > 9)
      return reject(name, value, " : invalid argument.");
    fields.emplace_back("polygonStipple", pattern);
  }
  fields.emplace_back("usePolygonStipple", state == 1);
  return true;
}

/// A beam width in degrees, stored in radians by `fix`.
PreferenceCommand::Parser widthParser(const char* path, double (*fix)(double))
{
  return [path, fix](PreferenceCommand&, const std::string& value, const std::string&, Fields& fields) {
    double degrees = 0.0;
    // Text that is not a number drops the value, and this parser adds no warning of its own.
    if (!kelCore::isValidNumber(value, degrees, true))
      return false;
    // The conversion comes first because fix works in radians: a vertical width of 90 is passed on
    // as 1.571.
    fields.emplace_back(path, fix(degrees * kelCore::DEG2RAD));
    return true;
  };
}

double verticalWidth(double radians)
{
  // The sign of a vertical width is ignored: -90 degrees arrives as -1.571 and gives 1.571 at
  // once. PI itself also leaves here unchanged.
  if (std::fabs(radians) <= PI)
    return std::fabs(radians);
  // Larger angles are brought within one turn and measured the short way round. 270 degrees
  // arrives as 4.712, above PI; subtracting TWO_PI gives -1.571, and the result is 1.571.
  double angle = angleFix2Pi(radians);
  if (angle > PI)
    angle -= TWO_PI;
  return std::fabs(angle);
}

/// The row of the track colour in the entity's track-history table, and the same colour (read once,
/// so that an unreadable one is reported once) for the platform command.
bool addTrackColorRow(PreferenceCommand& command, uint64_t entityId, const kelData::GenericData& data,
  const std::string& value, const std::string& name, Fields& fields)
{
  // Answering false ends execute, so a clear value adds neither a table row nor a command record.
  if (isGdClear(value))
    return false;
  uint32_t color = 0;
  // After "-1" the default track colour goes into both the command field and the table row.
  if (!readColor(command, value, name, color))
    color = kelData::PlatformPrefs().trackprefs().trackcolor();
  fields.emplace_back("trackPrefs.trackColor", color);
  kelData::DataTableManager& tables = command.store().dataTableManager();
  const std::string tableName = kelData::INTERNAL_TRACK_HISTORY_TABLE;
  const std::string columnName = kelData::INTERNAL_TRACK_HISTORY_COLOR_COLUMN;
  // Starts as null so that a table which could not be added leads to no row further down.
  kelData::TableColumn* column = nullptr;
  kelData::DataTable* table = tables.findTable(entityId, tableName);
  if (table)
  {
    column = table->findColumn(columnName);
    if (!column)
      error() << "CommandTrackColor: Could not find column: " << columnName << " in table: " << tableName << ".\n";
  }
  else
  {
    // The table and its column are created with the first colour the entity gets; later values
    // find them and only add rows.
    const kelData::TableStatus added = tables.addTable(entityId, tableName, &table);
    if (added.isError())
      error() << "CommandTrackColor: Could not add table: " << tableName << "; Error: " << added.what() << ".\n";
    else if (table->addColumn(columnName, kelData::VT_UINT32, 0, &column).isError())
      error() << "CommandTrackColor: Could not add column: " << columnName << " to table: " << tableName << ".\n";
  }
  if (column)
  {
    kelData::TableRow row;
    row.setTime(data.time());
    row.setValue(column->columnId(), color);
    table->addRow(row);
  }
  // True even after a table error: the field was filled before the table was touched, so the
  // command record is still written with the colour.
  return true;
}

/// The flash row of a line-of-bearing group; no command record.
bool addFlashRow(PreferenceCommand& command, uint64_t entityId, const kelData::GenericData& data,
  const std::string& value, const std::string& name, Fields&)
{
  // This step answers false on every path, so execute stops before its own handling of the object
  // type. The type therefore has to be checked here, before a table is created for the entity.
  kelData::DataStore& store = command.store();
  if (store.objectType(entityId) != kelData::LOB_GROUP)
  {
    if (command.warnOnce())
      warn() << name << ": ORVANE only supports entities of type LOB Group.\n";
    return false;
  }
  const std::string tableName = kelData::INTERNAL_LOB_DRAWSTYLE_TABLE;
  const std::string columnName = kelData::INTERNAL_LOB_FLASH_COLUMN;
  kelData::DataTable* table = kelData::DataStoreHelpers::getOrCreateDataTable(entityId, tableName, &store);
  if (!table)
  {
    error() << "CommandFlash::execute() Could not add table: " << tableName << "\n";
    return false;
  }
  kelData::ColumnId column = 0;
  if (kelData::DataStoreHelpers::getOrCreateColumn(table, columnName, kelData::VT_UINT8, 0, &store, &column) != 0)
  {
    error() << "CommandFlash::execute() Could not add column: " << columnName << "\n";
    return false;
  }
  kelData::TableRow row;
  row.setTime(data.time());
  // The cast gives the cell the same type as the VT_UINT8 column created above.
  row.setValue(column, static_cast<uint8_t>(kelCore::stringIsTrueToken(value) ? 1 : 0));
  if (table->addRow(row).isError())
    error() << "CommandFlash::execute() Could not add row to table : " << tableName << "\n";
  return false;
}

void dropTrackHistory(kelData::DataStore& store, uint64_t entityId)
{
  // The whole table goes, not single rows, so every colour change recorded in it is lost with the
  // key. The next TrackColor value creates the table again; without a table there is nothing to
  // do.
  kelData::DataTableManager& tables = store.dataTableManager();
  if (kelData::DataTable* table = tables.findTable(entityId, kelData::INTERNAL_TRACK_HISTORY_TABLE))
    tables.deleteTable(table->tableId());
}

std::vector<PreferenceCommand::Row> rows()
{
  using kelData::PlatformPrefs;
  // The value is lower-cased before the comparison, so "Wire" gives WIREFRAME. An unknown word
  // returns false and leaves mode unchanged.
  const auto drawMode = [](const std::string& value, int32_t& mode) {
    const std::string lower = kelCore::lowerCase(value);
    static const std::pair<const char*, int32_t> modes[] = {
      {"solid", PlatformPrefs::SOLID}, {"point", PlatformPrefs::POINTS}, {"wire", PlatformPrefs::WIREFRAME}};
    for (const auto& [word, number] : modes)
    {
      if (lower == word)
      {
        mode = number;
        return true;
      }
    }
    return false;
  };
  // The entries are positional and follow Row: name, kind, clears, clearFields, parse,
  // removeFields, before, afterRemove. Swapping two of the same type, such as clearFields and
  // removeFields, still compiles. A row with empty removeFields, like HBW, ignores the deletion of
  // its key.
  return {
    {"ChangeIcon", kelData::PLATFORM, true, {"icon"}, textParser("icon"), {"icon"}, nullptr, nullptr},
    {"FontColor", kelData::NONE, true, {"commonPrefs.labelPrefs.color"}, colorParser("commonPrefs.labelPrefs.color"),
      {"commonPrefs.labelPrefs.color"}, nullptr, nullptr},
    {"TrackColor", kelData::PLATFORM, false, {}, nullptr, {"trackPrefs.trackColor"}, addTrackColorRow,
      dropTrackHistory},
    {"Callsign", kelData::NONE, true, {"commonPrefs.name"}, textParser("commonPrefs.name"), {"commonPrefs.name"},
      nullptr, nullptr},
    {"OverrideColor", kelData::PLATFORM, true, {"commonPrefs.overrideColor", "commonPrefs.useOverrideColor"},
      [](PreferenceCommand& command, const std::string& value, const std::string& name, Fields& fields) {
        uint32_t color = 0;
        // "-1" switches the override off: the record carries useOverrideColor as false and no
        // colour. With a real colour both fields are written.
        const bool given = readColor(command, value, name, color);
        if (given)
          fields.emplace_back("commonPrefs.overrideColor", color);
        fields.emplace_back("commonPrefs.useOverrideColor", given);
        return true;
      },
      {"commonPrefs.overrideColor", "commonPrefs.useOverrideColor"}, nullptr, nullptr},
    {"DynamicScale", kelData::PLATFORM, true, {"dynamicScale"},
      [](PreferenceCommand&, const std::string& value, const std::string&, Fields& fields) {
        fields.emplace_back("dynamicScale", isTrue(value));
        return true;
      },
      {"dynamicScale"}, nullptr, nullptr},
    {"ScaleLevel", kelData::PLATFORM, true, {"scale"},
      [](PreferenceCommand&, const std::string& value, const std::string&, Fields& fields) {
        double scale = 0.0;
        if (!kelCore::isValidNumber(value, scale, true))
          return false;
        fields.emplace_back("scale", scale);
        return true;
      },
      {"scale"}, nullptr, nullptr},
    {"DrawMode", kelData::PLATFORM, true, {"drawMode"},
      [drawMode](PreferenceCommand&, const std::string& value, const std::string&, Fields& fields) {
        int32_t mode = 0;
        if (!drawMode(value, mode))
          return false;
        fields.emplace_back("drawMode", mode);
        return true;
      },
      {"drawMode"}, nullptr, nullptr},
    {"DropTrack", kelData::PLATFORM, true, {"drawMode"},
      [](PreferenceCommand&, const std::string& value, const std::string&, Fields& fields) {
        // Writes the same drawMode field as the DrawMode key: "yes" gives POINTS and anything not
        // true gives SOLID. Deleting either key clears drawMode from the stored commands,
        // whichever key had set it.
        fields.emplace_back("drawMode", static_cast<int32_t>(isTrue(value) ? PlatformPrefs::POINTS : PlatformPrefs::SOLID));
        return true;
      },
      {"drawMode"}, nullptr, nullptr},
    {"AlphaVolume", kelData::PLATFORM, true, {"alphaVolume"},
      [](PreferenceCommand&, const std::string& value, const std::string&, Fields& fields) {
        int32_t number = 0;
        // Only a number equal to 1 turns this on. Words such as "true" give false here, unlike for
        // DynamicScale, and no value is rejected.
        fields.emplace_back("alphaVolume", kelCore::isValidNumber(value, number, true) && number == 1);
        return true;
      },
      {"alphaVolume"}, nullptr, nullptr},
    {"CullFace", kelData::PLATFORM, false, {}, parseCullFace, {"cullFace", "useCullFace"}, nullptr, nullptr},
    {"PolygonMode", kelData::PLATFORM, false, {}, parsePolygonMode, {"polygonModeFace", "polygonMode"}, nullptr,
      nullptr},
    {"PolygonStipple", kelData::PLATFORM, false, {}, parsePolygonStipple, {"polygonStipple", "usePolygonStipple"},
      nullptr, nullptr},
    {"HBW", kelData::BEAM, false, {}, widthParser("horizontalWidth", angleFix2Pi), {}, nullptr, nullptr},
    {"VBW", kelData::BEAM, false, {}, widthParser("verticalWidth", verticalWidth), {}, nullptr, nullptr},
    {"Flash", kelData::LOB_GROUP, false, {}, nullptr, {}, addFlashRow, nullptr},
  };
}

}

void addPreferenceCommands(GenericDataCommandHandler& handler, kelData::DataStore& store)
{
  // rows() builds a fresh vector that lives as long as the loop, so each row can be moved into its
  // command instead of copied.
  for (PreferenceCommand::Row& row : rows())
  {
    // Read before the row is moved from; it points to a string literal, so it stays valid
    // afterwards.
    const char* name = row.name;
    handler.addCommand(name, new PreferenceCommand(store, std::move(row)));
  }
}

}
