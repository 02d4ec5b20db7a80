/*
 * Writes a selection of entities as one block of bytes under a single MIME format, and creates
 * entities in the host from such a block. The block opens with the writer's process id and a flag
 * that tells one hosted entity from a list of top-level ones; the records follow, with hosted
 * records nested inside their host's. The paste methods read fields in exactly the order in which
 * the copy methods write them, so both sides have to change together. While pasting, helpers
 * return 0 to go on and 1 to stop, and paste() reports the first stop.
 */
#include "plugins/scenarioeditor/clipboard/EntityMimeData.h"

#include <algorithm>
#include <cstring>
#include <QCoreApplication>
#include <QMimeData>
#include <QVariantList>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/CategoryDataSource.h"
#include "plugins/scenarioeditor/pointeditor/DataTableDataSource.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataSourceProxy.h"
#include "plugins/scenarioeditor/pointeditor/GenericDataSource.h"
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "plugins/scenarioeditor/shell/ClipboardStream.h"
#include "plugins/scenarioeditor/shell/DataTableCreation.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

namespace
{

/// Whether an entity of the host type can carry a pasted entity of the child kind.
bool canHost(DOVeri::PIScenarioObjectType_t hostType, int childKind)
{
  switch (childKind)
  {
  case DOVeri::PI_OBJECT_GATE:
    return hostType == DOVeri::PI_OBJECT_BEAM;
  case DOVeri::PI_OBJECT_PROJECTOR:
    return hostType == DOVeri::PI_OBJECT_PLATFORM || hostType == DOVeri::PI_OBJECT_BEAM;
  // Any other kind, even a number that no entity type has, asks for a platform. A copied gate thus
  // fits a beam only, a projector fits a platform or a beam, and a laser fits a platform only.
  default:
    return hostType == DOVeri::PI_OBJECT_PLATFORM;
  }
}

/// The units and formats that the clipboard's sources are built with; raw cells do not depend on them.
struct DefaultFormats
{
  kelCore::UnitContextAdapter units;
  // Built from the address of units, which therefore has to stay declared first: it is constructed
  // before the formatter and destroyed after it.
  kelCore::UnitContextFormatter formatter{&units};
};

/// The entity's data tables that the block carries: every one but the host's internal tables.
std::vector<DataTableId_t> copiedTables(uint64_t id)
{
  std::vector<DataTableId_t> tables;
  DOVeri::getAllDataTableIDs(id, &tables);
  tables.erase(std::remove_if(tables.begin(), tables.end(),
                 [](DataTableId_t table) {
                   // compare() cuts the length down to that of the name, so a name shorter than
                   // the prefix is unequal and its table is kept.
                   return DOVeri::getDataTableName(table).compare(0, std::strlen(INTERNAL_TABLE_PREFIX),
                            INTERNAL_TABLE_PREFIX) == 0;
                 }),
    tables.end());
  return tables;
}

// Turns one of the host's list functions into a returned vector. A call that adds no ids gives an
// empty vector, and the record then simply has no children of that kind.
std::vector<uint64_t> listOf(int (*list)(DOVeri::UniqueID_t, std::vector<DOVeri::UniqueID_t>*), uint64_t host)
{
  std::vector<DOVeri::UniqueID_t> ids;
  list(host, &ids);
  return ids;
}

std::string quoted(const std::string& text)
{
  return "\"" + text + "\"";
}

}

bool EntityMimeData::isValidCopy(const std::vector<EntityInfo>& entities) const
{
  // Only copy() needs to know whether the selection is a hosted entity, so the flag is dropped
  // here.
  bool child = false;
  return isValidCopy_(entities, &child);
}

// Judges the head of the block only. The records behind it are not read, so a paste that passes
// this test can still stop part-way.
bool EntityMimeData::isValidPaste(const std::vector<EntityInfo>& entities, const QMimeData* mimeData) const
{
  if (!mimeData)
    return false;
  const QByteArray block = mimeData->data(CP_VERSION);
  if (block.isEmpty())
    return false;
  ClipboardReader reader(block);
  uint64_t pid = 0;
  bool child = false;
  if (!reader.readId(&pid) || !reader.readFlag(&child))
    return false;
  // Top-level records are created in the scenario itself, so the selection does not matter and may
  // be empty.
  if (!child)
    return true;
  int kind = 0;
  // A child block carries its kind next, and it needs exactly one host. A gate block is refused
  // for two selected beams by the size, and for one selected platform by canHost().
  if (entities.size() != 1 || !reader.readInteger(&kind))
    return false;
  return canHost(entities.front().type, kind);
}

bool EntityMimeData::isLocalData(const QMimeData* mimeData) const
{
  if (!mimeData)
    return false;
  const QByteArray block = mimeData->data(CP_VERSION);
  uint64_t pid = 0;
  ClipboardReader reader(block);
  // A missing, empty or unreadable block counts as coming from elsewhere.
  return !block.isEmpty() && reader.readId(&pid) && pid == getPid_();
}

// Returns a new object that the caller has to take over, or null when the selection cannot be
// copied.
QMimeData* EntityMimeData::copy(const std::vector<EntityInfo>& entities) const
{
  bool child = false;
  if (!isValidCopy_(entities, &child))
    return nullptr;
  QByteArray block;
  ClipboardWriter out(&block);
  out.writeId(getPid_());
  out.writeFlag(child);
  // The flag is set only for a selection of one, so front() is the whole selection. Its type goes
  // ahead of the record to let isValidPaste() judge the host without reading the record.
  if (child)
  {
    out.writeInteger(entities.front().type);
    copyRecord_(entities.front().id, out);
  }
  else
  {
    for (const EntityInfo& entity : entities)
    {
      // A selection without the child flag holds only platforms and custom renderings that have no
      // host, so the else branch needs no further test.
      if (entity.type == DOVeri::PI_OBJECT_PLATFORM)
        copyPlatform_(entity.id, out);
      else
        copyCustomRendering_(entity.id, out);
    }
  }
  auto* mimeData = new QMimeData;
  mimeData->setData(CP_VERSION, block);
  return mimeData;
}

int EntityMimeData::paste(const std::vector<EntityInfo>& entities, const QMimeData* mimeData)
{
  if (!isValidPaste(entities, mimeData))
    return 1;
  const QByteArray block = mimeData->data(CP_VERSION);
  ClipboardReader in(block);
  uint64_t pid = 0;
  bool child = false;
  if (!in.readId(&pid))
    return 1;
  // Settles for the whole paste whether the ids of targets can be used as they stand;
  // pasteDataSource_() relies on it.
  localData_ = pid == getPid_();
  if (!in.readFlag(&child))
    return 1;
  // The same object may paste again, and a stop left from an earlier run would suppress the new
  // one in stop_() and be reported in its place.
  record_.clear();
  stopRecord_.clear();
  stopField_.clear();
  // front() exists because isValidPaste() asks for exactly one entity with a child block. The
  // clock is configured only after a top-level block of another process was pasted to its end. A
  // stop in either branch shows in stopField_.
  if (child)
    pasteChild_(entities.front().id, in);
  else if (pasteTopLevel_(in) == 0 && !localData_)
    DOVeri::clockAutoConfigureBeginEnd();
  if (!stopField_.empty() && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "The paste stopped at " << stopField_ << " of "
                                              << (stopRecord_.empty() ? std::string("the block") : stopRecord_)
                                              << "; the entities pasted before it stay.\n";
  // Callers take a paste that stopped part-way as done: what it created stays in the scenario.
  return 0;
}

// Writes the number of rows, the number of columns and then the cells row by row: 2 rows of 3
// columns give 2, 3 and six cells. The reader has nothing else to tell where the cells end.
void EntityMimeData::copyDataSource_(const DataSource& source, ClipboardWriter& out) const
{
  const int rows = source.rowCount();
  const int columns = source.columnCount();
  out.writeInteger(rows);
  out.writeInteger(columns);
  // A value the host worked out travels as a cell without a value, so that the paste leaves it to the host to work
  // out again among the pasted points, as it did among the copied ones; typed in, it would count as given.
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      out.writeCell(source.isWorkedOut(row, column) ? QVariant() : source.data(row, column, DataSource::RAW));
}

// Writes the body that all kinds of record share. The point data comes first without a keyword or
// an end mark; categories, generic data and tables are each opened by a keyword and closed by an
// end mark.
void EntityMimeData::copyEntity_(uint64_t id, ClipboardWriter& out) const
{
  const DefaultFormats formats;
  EntityDataSourceProxy points(formats.formatter, formats.units);
  points.setUniqueId(id, true);
  copyDataSource_(points, out);

  CategoryDataSource categories(formats.formatter);
  categories.setUniqueId(id, true);
  out.writeText(CP_CATEGORY_DATA);
  copyDataSource_(categories, out);
  out.writeText(CP_DEFINITION_END);

  GenericDataSource generic(formats.formatter);
  generic.setUniqueId(id, true);
  out.writeText(CP_GENERIC_DATA);
  copyDataSource_(generic, out);
  out.writeText(CP_DEFINITION_END);

  const std::vector<DataTableId_t> tables = copiedTables(id);
  out.writeText(CP_DATA_TABLES);
  // The count is needed for reading: pasteEntity_() loops by it and expects the section's end mark
  // straight after the last table.
  out.writeId(tables.size());
  for (const DataTableId_t table : tables)
  {
    out.writeText(CP_DATA_TABLE);
    copyTable_(table, out);
    out.writeText(CP_DEFINITION_END);
  }
  out.writeText(CP_DEFINITION_END);
}

// Puts the column descriptions ahead of the cells, because pasteTable_() has to create the table
// before it can fill it.
void EntityMimeData::copyTable_(DataTableId_t tableId, ClipboardWriter& out) const
{
  out.writeText(DOVeri::getDataTableName(tableId));
  const DefaultFormats formats;
  DataTableDataSource source(formats.formatter);
  source.loadDataTable(tableId);
  const std::vector<DataTableDataSource::Column> columns = source.getColumns();
  out.writeText(CP_COLUMNS);
  out.writeId(columns.size());
  for (const DataTableDataSource::Column& column : columns)
  {
    out.writeText(column.name);
    out.writeInteger(column.type);
    out.writeInteger(column.units);
  }
  out.writeText(CP_DEFINITION_END);
  copyDataSource_(source, out);
}

void EntityMimeData::copyPlatform_(uint64_t id, ClipboardWriter& out) const
{
  DOVeri::PIPlatformHeader header;
  // Without a header nothing is written, not even the keyword. The entity and all it hosts are
  // left out, and the records around it stay readable.
  if (DOVeri::getHeader(id, &header) != 0)
    return;
  out.writeText(CP_PLATFORM);
  out.writeText(header.callsign);
  out.writeText(header.iconName);
  out.writeId(header.originalID);
  copyEntity_(id, out);
  out.writeText(CP_CHILDREN);
  copyRecords_(listOf(DOVeri::getCustomRenderingList, id), out);
  copyRecords_(listOf(DOVeri::getBeamList, id), out);
  copyRecords_(listOf(DOVeri::getLaserList, id), out);
  copyRecords_(listOf(DOVeri::getLobList, id), out);
  copyRecords_(listOf(DOVeri::getProjectorList, id), out);
  // The first end mark closes the list of children and is read by pasteChildren_(); the second
  // closes the record and is read by the caller of pasteRecord_().
  out.writeText(CP_DEFINITION_END);
  out.writeText(CP_DEFINITION_END);
}

void EntityMimeData::copyBeam_(uint64_t id, ClipboardWriter& out) const
{
  DOVeri::PIBeamHeader header;
  if (DOVeri::getHeader(id, &header) != 0)
    return;
  out.writeText(CP_BEAM);
  out.writeText(header.description);
  out.writeId(header.originalID);
  out.writeInteger(header.beamType);
  out.writeReal(header.horizontalBeamWidth);
  out.writeReal(header.verticalBeamWidth);
  out.writeReal(header.azimuthOffset);
  out.writeReal(header.elevationOffset);
  out.writeFlag(header.missileOffset);
  out.writeId(header.targetPlatform);
  copyEntity_(id, out);
  out.writeText(CP_CHILDREN);
  // The kinds listed here have to be among those that pasteBeam_() allows; a record of another
  // kind would stop the paste.
  copyRecords_(listOf(DOVeri::getGateList, id), out);
  copyRecords_(listOf(DOVeri::getProjectorList, id), out);
  out.writeText(CP_DEFINITION_END);
  out.writeText(CP_DEFINITION_END);
}

void EntityMimeData::copyGate_(uint64_t id, ClipboardWriter& out) const
{
  DOVeri::PIGateHeader header;
  if (DOVeri::getHeader(id, &header) != 0)
    return;
  out.writeText(CP_GATE);
  out.writeText(header.description);
  out.writeId(header.originalID);
  out.writeInteger(header.gateType);
  copyEntity_(id, out);
  // A gate has no section for children, so one end mark after the body closes the record.
  out.writeText(CP_DEFINITION_END);
}

void EntityMimeData::copyLaser_(uint64_t id, ClipboardWriter& out) const
{
  DOVeri::PILaserHeader header;
  if (DOVeri::getHeader(id, &header) != 0)
    return;
  out.writeText(CP_LASER);
  out.writeText(header.name);
  out.writeFlag(header.azElBodyFlag);
  out.writeInteger(header.coordFrame.coordSystem);
  // The original id is asked for separately and goes last; pasteLaser_() passes it to
  // createLaser() beside the header.
  out.writeId(DOVeri::getOriginalId(id));
  copyEntity_(id, out);
  out.writeText(CP_DEFINITION_END);
}

void EntityMimeData::copyLob_(uint64_t id, ClipboardWriter& out) const
{
  DOVeri::PILobHeader header;
  if (DOVeri::getHeader(id, &header) != 0)
    return;
  out.writeText(CP_LOB);
  out.writeText(header.description);
  out.writeId(header.originalID);
  out.writeInteger(header.type);
  copyEntity_(id, out);
  out.writeText(CP_DEFINITION_END);
}

void EntityMimeData::copyProjector_(uint64_t id, ClipboardWriter& out) const
{
  DOVeri::PIProjectorHeader header;
  if (DOVeri::getHeader(id, &header) != 0)
    return;
  out.writeText(CP_PROJECTOR);
  out.writeText(header.name);
  out.writeId(header.originalId);
  copyEntity_(id, out);
  out.writeText(CP_DEFINITION_END);
}

// Serves hosted and top-level renderings alike. The record does not say which it was: the paste
// gives it the selected host, the entity it is nested in, or 0 for the scenario.
void EntityMimeData::copyCustomRendering_(uint64_t id, ClipboardWriter& out) const
{
  DOVeri::PICustomRenderingHeader header;
  if (DOVeri::getHeader(id, &header) != 0)
    return;
  out.writeText(CP_CUSTOM_RENDERING);
  out.writeText(header.description);
  out.writeText(header.renderer);
  out.writeId(header.originalId);
  copyEntity_(id, out);
  out.writeText(CP_DEFINITION_END);
}

void EntityMimeData::copyRecord_(uint64_t id, ClipboardWriter& out) const
{
  // The type is looked up from the id, so the lists of different kinds can all go through
  // copyRecords_().
  switch (getEntityType(id))
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    copyPlatform_(id, out);
    break;
  case DOVeri::PI_OBJECT_BEAM:
    copyBeam_(id, out);
    break;
  case DOVeri::PI_OBJECT_GATE:
    copyGate_(id, out);
    break;
  case DOVeri::PI_OBJECT_LASER:
    copyLaser_(id, out);
    break;
  case DOVeri::PI_OBJECT_LOB:
    copyLob_(id, out);
    break;
  case DOVeri::PI_OBJECT_PROJECTOR:
    copyProjector_(id, out);
    break;
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    copyCustomRendering_(id, out);
    break;
  // A type without a record form adds nothing to the block, which leaves the sequence of records
  // intact.
  default:
    break;
  }
}

void EntityMimeData::copyRecords_(const std::vector<uint64_t>& ids, ClipboardWriter& out) const
{
  for (const uint64_t id : ids)
    copyRecord_(id, out);
}

int EntityMimeData::pasteDataSource_(DataSource& source, const std::string& part, ClipboardReader& in)
{
  int rows = 0;
  int columns = 0;
  // No rows is a valid size, but the columns have to be at least one even then.
  if (!in.readInteger(&rows) || !in.readInteger(&columns) || rows < 0 || columns < 1)
    return stop_("the size of the " + part);
  if (rows == 0)
    return 0;
  for (int row = 0; row < rows; ++row)
  {
    source.copyRow(row, row);
    for (int column = 0; column < columns; ++column)
    {
      QVariant value;
      // A block always goes on after a cell, so a cell at its very end is a cut-off block.
      bool taken = in.readCell(&value) && !in.atEnd();
      if (taken && value.type() == QVariant::List)
      {
        const QVariantList target = value.toList();
        // A list stands for a target and has to hold exactly a name and an id; any other length
        // stops the paste at this cell.
        taken = target.size() == 2;
        // A target travels by name and id; the id holds only in the process that wrote it, except 0,
        // no target, which holds in every process (its name "None" may name a platform there).
        if (taken)
        {
          // The type is tested as well because toULongLong() also gives 0 for a value that it
          // cannot convert. A target of "Alpha" and 7 becomes 7 in the process that copied it and
          // "Alpha" in another; one with id 0 becomes 0 in both.
          const bool noTarget = target[1].userType() == QMetaType::ULongLong && target[1].toULongLong() == 0;
          value = target[localData_ || noTarget ? 1 : 0];
        }
      }
      if (!taken || source.setData(row, column, value) != 0)
        return stop_("row " + std::to_string(row) + ", column " + std::to_string(column) + " of the " + part);
    }
  }
  // Reached only when the source took every cell; a stop, or a source without rows, returns before
  // the commit.
  source.commitChanges(false);
  return 0;
}

int EntityMimeData::pasteEntity_(uint64_t id, ClipboardReader& in)
{
  const DefaultFormats formats;
  EntityDataSourceProxy points(formats.formatter, formats.units);
  points.setUniqueId(id, false);
  // The tests are chained with || so that the first failure ends the reading. Going on would take
  // later fields from the wrong place in the block.
  if (pasteDataSource_(points, "point data", in) != 0 || expect_(CP_CATEGORY_DATA, in) != 0)
    return 1;
  CategoryDataSource categories(formats.formatter);
  categories.setUniqueId(id, false);
  if (pasteDataSource_(categories, "category data", in) != 0 || expect_(CP_DEFINITION_END, in) != 0 ||
      expect_(CP_GENERIC_DATA, in) != 0)
    return 1;
  GenericDataSource generic(formats.formatter);
  generic.setUniqueId(id, false);
  if (pasteDataSource_(generic, "generic data", in) != 0 || expect_(CP_DEFINITION_END, in) != 0 ||
      expect_(CP_DATA_TABLES, in) != 0)
    return 1;
  uint64_t tables = 0;
  if (!in.readId(&tables))
    return stop_("the number of data tables");
  // The count is not trusted: each table stops the paste when its fields are not there.
  for (uint64_t table = 0; table < tables; ++table)
  {
    if (expect_(CP_DATA_TABLE, in) != 0 || pasteTable_(id, in) != 0 || expect_(CP_DEFINITION_END, in) != 0)
      return 1;
  }
  // This end mark closes the section of tables. The one that closes the record is left to the
  // caller.
  return expect_(CP_DEFINITION_END, in);
}

int EntityMimeData::pasteTable_(uint64_t id, ClipboardReader& in)
{
  std::string name;
  if (!in.readText(&name))
    return stop_("the name of a data table");
  const std::string part = "data table " + quoted(name);
  uint64_t count = 0;
  if (expect_(CP_COLUMNS, in) != 0)
    return 1;
  if (!in.readId(&count))
    return stop_("the number of columns of the " + part);
  // Every description has to be read to keep the reader in step, even the one that is not used: a
  // count of 3 reads three descriptions and passes two to createDataTable().
  std::vector<TableColumn> columns;
  for (uint64_t column = 0; column < count; ++column)
  {
    std::string columnName;
    int type = 0;
    int units = 0;
    if (!in.readText(&columnName) || !in.readInteger(&type) || !in.readInteger(&units))
      return stop_("column " + std::to_string(column) + " of the " + part);
    // Column 0 is the rows' time, which every table has.
    if (column > 0)
      columns.push_back({columnName, static_cast<UTILS::VariableType_t>(type), static_cast<UTILS::UnitType_t>(units)});
  }
  if (expect_(CP_DEFINITION_END, in) != 0)
    return 1;
  DataTableId_t created = 0;
  if (!createDataTable(id, name, columns, &created))
    return stop_("the creation of the " + part);
  const DefaultFormats formats;
  DataTableDataSource source(formats.formatter);
  source.setUniqueId(id, true);
  // Loads the table just created, so that the cells go into it and not into another table of the
  // entity.
  source.loadDataTable(created);
  return pasteDataSource_(source, part, in);
}
int EntityMimeData::pasteTopLevel_(ClipboardReader& in)
{
  // A block that ends after its head has no records and counts as a complete paste.
  while (!in.atEnd())
  {
    std::string keyword;
    if (!in.readText(&keyword))
      return stop_("the keyword of a record");
    // Host 0 stands for the scenario, which makes a custom rendering top-level again;
    // pastePlatform_() takes no host at all.
    if (pasteRecord_(keyword, {CP_PLATFORM, CP_CUSTOM_RENDERING}, 0, in) != 0 || expect_(CP_DEFINITION_END, in) != 0)
      return 1;
  }
  return 0;
}

int EntityMimeData::pasteChild_(uint64_t host, ClipboardReader& in)
{
  // The reader of paste() has passed only the process id and the flag, so the kind has to be read
  // here to reach the keyword.
  int kind = 0;
  std::string keyword;
  if (!in.readInteger(&kind) || !in.readText(&keyword))
    return stop_("the record of the child block");
  // The record's keyword decides what is pasted; the kind only told whether the selection fits.
  if (pasteRecord_(keyword, {CP_CUSTOM_RENDERING, CP_BEAM, CP_GATE, CP_LASER, CP_LOB, CP_PROJECTOR}, host, in) != 0)
    return 1;
  return expect_(CP_DEFINITION_END, in);
}

int EntityMimeData::pasteRecord_(const std::string& keyword, const std::vector<const char*>& allowed, uint64_t host,
  ClipboardReader& in)
{
  // A std::string is compared with each const char*, so the characters count and not the pointers.
  if (std::find(allowed.begin(), allowed.end(), keyword) == allowed.end())
    return stop_("the keyword " + quoted(keyword));
  // Nested records overwrite record_. When a beam's gate is finished, a stop in the rest of the
  // beam has to name the beam again.
  const std::string parent = record_;
  record_ = "the " + keyword;
  // An allowed keyword without a branch below would leave this 1 without a message from stop_(),
  // so a new kind needs an entry in the lists and a branch.
  int result = 1;
  if (keyword == CP_PLATFORM)
    result = pastePlatform_(in);
  else if (keyword == CP_BEAM)
    result = pasteBeam_(host, in);
  else if (keyword == CP_GATE)
    result = pasteGate_(host, in);
  else if (keyword == CP_LASER)
    result = pasteLaser_(host, in);
  else if (keyword == CP_LOB)
    result = pasteLob_(host, in);
  else if (keyword == CP_PROJECTOR)
    result = pasteProjector_(host, in);
  else if (keyword == CP_CUSTOM_RENDERING)
    result = pasteCustomRendering_(host, in);
  // A stop keeps the record that it happened in for the warning.
  if (result == 0)
    record_ = parent;
  return result;
}

int EntityMimeData::pasteChildren_(const std::vector<const char*>& allowed, uint64_t host, ClipboardReader& in)
{
  if (expect_(CP_CHILDREN, in) != 0)
    return 1;
  while (true)
  {
    std::string keyword;
    if (!in.readText(&keyword))
      return stop_("the keyword of a hosted record");
    // An end mark where a keyword could stand finishes the list; an entity that hosts nothing gets
    // here on the first pass.
    if (keyword == CP_DEFINITION_END)
      return 0;
    if (pasteRecord_(keyword, allowed, host, in) != 0 || expect_(CP_DEFINITION_END, in) != 0)
      return 1;
  }
}

int EntityMimeData::pastePlatform_(ClipboardReader& in)
{
  DOVeri::PIPlatformHeader header;
  if (!in.readText(&header.callsign) || !in.readText(&header.iconName) || !in.readId(&header.originalID))
    return stop_("the header");
  // Creation asks for a first point, so one at the origin and at the clock's begin stands in until
  // the copied points arrive.
  const DOVeri::PIPlatformPoint point(DOVeri::clockGetBegin(), DOVeri::PIPoint(0.0, 0.0, 0.0));
  const uint64_t id = DOVeri::createPlatform(&header, &point);
  if (beginRecord_(header.callsign, id) != 0)
    return 1;
  DOVeri::flushEntityData(id, DOVeri::FLUSH_TSPI);
  if (pasteEntity_(id, in) != 0)
    return 1;
  // Children come last because they need the id of the new platform as their host.
  return pasteChildren_({CP_CUSTOM_RENDERING, CP_BEAM, CP_LASER, CP_LOB, CP_PROJECTOR}, id, in);
}

int EntityMimeData::pasteBeam_(uint64_t host, ClipboardReader& in)
{
  DOVeri::PIBeamHeader header;
  int type = 0;
  if (!in.readText(&header.description) || !in.readId(&header.originalID) || !in.readInteger(&type) ||
      !in.readReal(&header.horizontalBeamWidth) || !in.readReal(&header.verticalBeamWidth) ||
      !in.readReal(&header.azimuthOffset) || !in.readReal(&header.elevationOffset) ||
      !in.readFlag(&header.missileOffset) || !in.readId(&header.targetPlatform))
    return stop_("the header");
  // readInteger() fills an int, so the type goes through a local variable and is cast to the enum.
  header.beamType = static_cast<DOVeri::PIBeamType_t>(type);
  const DOVeri::PIBeamPoint point(DOVeri::clockGetBegin(), 0.0, 0.0, 0.0);
  const uint64_t id = DOVeri::createBeam(host, &header, &point, true);
  if (beginRecord_(header.description, id) != 0)
    return 1;
  // The zero point only served createBeam() and is flushed before the beam's own data is read.
  DOVeri::flushEntityData(id, DOVeri::FLUSH_DATA);
  if (pasteEntity_(id, in) != 0)
    return 1;
  return pasteChildren_({CP_GATE, CP_PROJECTOR}, id, in);
}

int EntityMimeData::pasteGate_(uint64_t host, ClipboardReader& in)
{
  DOVeri::PIGateHeader header;
  int type = 0;
  if (!in.readText(&header.description) || !in.readId(&header.originalID) || !in.readInteger(&type))
    return stop_("the header");
  header.gateType = static_cast<DOVeri::PIGateType_t>(type);
  const DOVeri::PIGatePoint point(DOVeri::clockGetBegin(), 0.0, 0.0, 0.0);
  const uint64_t id = DOVeri::createGate(host, &header, &point, true);
  if (beginRecord_(header.description, id) != 0)
    return 1;
  DOVeri::flushEntityData(id, DOVeri::FLUSH_DATA);
  // A gate hosts nothing, so the body is the last part before the end mark.
  return pasteEntity_(id, in);
}

int EntityMimeData::pasteLaser_(uint64_t host, ClipboardReader& in)
{
  // The constructor's values are placeholders for the name, the flag and the coordinate system,
  // which the block overwrites; the rest of the reference frame keeps its default.
  DOVeri::PILaserHeader header("", DOVeri::PI_DEFAULT_REFFRAME, false);
  int coordSystem = 0;
  uint64_t originalId = 0;
  if (!in.readText(&header.name) || !in.readFlag(&header.azElBodyFlag) || !in.readInteger(&coordSystem) ||
      !in.readId(&originalId))
    return stop_("the header");
  header.coordFrame.coordSystem = static_cast<DOVeri::PICoordSystem_t>(coordSystem);
  const uint64_t id = DOVeri::createLaser(host, &header, originalId);
  if (beginRecord_(header.name, id) != 0)
    return 1;
  // The laser was created without a first point, so there is nothing to flush before its body.
  return pasteEntity_(id, in);
}

int EntityMimeData::pasteLob_(uint64_t host, ClipboardReader& in)
{
  DOVeri::PILobHeader header;
  int type = 0;
  if (!in.readText(&header.description) || !in.readId(&header.originalID) || !in.readInteger(&type))
    return stop_("the header");
  header.type = static_cast<DOVeri::PILobType_t>(type);
  // Like a laser, a lob is created from its header alone and needs no flush.
  const uint64_t id = DOVeri::createLob(host, &header);
  if (beginRecord_(header.description, id) != 0)
    return 1;
  return pasteEntity_(id, in);
}

int EntityMimeData::pasteProjector_(uint64_t host, ClipboardReader& in)
{
  DOVeri::PIProjectorHeader header;
  if (!in.readText(&header.name) || !in.readId(&header.originalId))
    return stop_("the header");
  // The header is filled completely before this call, since creation is the only step that
  // receives it.
  const uint64_t id = DOVeri::createProjector(host, &header);
  if (beginRecord_(header.name, id) != 0)
    return 1;
  return pasteEntity_(id, in);
}

int EntityMimeData::pasteCustomRendering_(uint64_t host, ClipboardReader& in)
{
  DOVeri::PICustomRenderingHeader header;
  if (!in.readText(&header.description) || !in.readText(&header.renderer) || !in.readId(&header.originalId))
    return stop_("the header");
  const uint64_t id = DOVeri::createCustomRendering(host, &header);
  if (beginRecord_(header.description, id) != 0 || pasteEntity_(id, in) != 0)
    return 1;
  // Comes after the body, so a rendering whose paste stopped does not reach this call.
  fireChangeCallback(id);
  return 0;
}

int EntityMimeData::beginRecord_(const std::string& name, uint64_t id)
{
  // Extends the text that pasteRecord_() began with the keyword, so later stops name the entity
  // too. A stop while the header is read shows the keyword alone.
  record_ += " " + quoted(name);
  // The host refused the entity: its body would otherwise land on id 0, the scenario itself.
  return id == 0 ? stop_("the creation of the entity") : 0;
}

// Keeps reader and block in step: a section that does not start or end where it should is reported
// by the keyword that was due.
int EntityMimeData::expect_(const char* keyword, ClipboardReader& in)
{
  return in.readKeyword(keyword) ? 0 : stop_("the keyword " + quoted(keyword));
}

int EntityMimeData::stop_(const std::string& field)
{
  // Keeps the first stop only, with the record it happened in. An empty stopField_ means no stop,
  // so the text passed in must not be empty. The fixed result lets callers return the call itself.
  if (stopField_.empty())
  {
    stopField_ = field;
    stopRecord_ = record_;
  }
  return 1;
}

uint64_t EntityMimeData::getPid_() const
{
  // Both the id written into a block and the one it is compared with come from here, in the 64-bit
  // form that writeId() and readId() use.
  return static_cast<uint64_t>(QCoreApplication::applicationPid());
}

// Two platforms pass with the flag false, a single beam passes with it true, and a platform
// together with a beam fails. The flag is never true when the result is false.
bool EntityMimeData::isValidCopy_(const std::vector<EntityInfo>& entities, bool* child) const
{
  *child = false;
  if (entities.empty())
    return false;
  for (const EntityInfo& entity : entities)
  {
    // Id 0 is the scenario itself, which is not an entity that a record could hold.
    if (entity.id == 0)
      return false;
    const bool topLevel = entity.type == DOVeri::PI_OBJECT_PLATFORM ||
      (entity.type == DOVeri::PI_OBJECT_CUSTOM_RENDERING && DOVeri::getObjectHost(entity.id) == 0);
    if (!topLevel)
    {
      // A child block has room for one record, so a hosted entity can only be copied alone.
      if (entities.size() > 1)
        return false;
      *child = true;
    }
  }
  return true;
}

}
