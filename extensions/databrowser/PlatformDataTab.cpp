/*
 * Turns platform updates into table cells and fills the tables of the platform tab. Updates enter
 * a Rows collection as raw ECEF values, updateTo gives that collection to a model together with a
 * coordinate frame, and a row is converted to the display system when a cell first needs it.
 * Cached conversions are dropped in setReferenceFrame, so a change of coordinate system must be
 * followed by that call, which updateTables makes for both update tables. A model needs its data
 * store before its rows are updated, because entity names and the reference year come from there.
 */
#include <cfloat>
#include <cmath>
#include <limits>
#include <QTreeView>
#include "core/text/TextFormatter.h"
#include "core/time/Calendar.h"
#include "core/time/TimeStamp.h"
#include "extensions/databrowser/ColumnDefinitions.h"
#include "extensions/databrowser/EntityDataGui.h"
#include "extensions/databrowser/EntityDataTabs.h"
#include "extensions/databrowser/PlatformDataTab.h"
#include "extensions/databrowser/ProtobufItemModel.h"
#include "core/extras/DatumConvertException.h"
#include "kelData/DataStoreHelpers.h"
#include "kelNotify/Notify.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "utils/units/Units.h"
#include "utils/qt/UnitContext.h"

namespace Orvane::DataBrowser
{

namespace
{

// The lists in columnsOf and the switches in displayString_ and rawValue_ cover the indexes 0 to
// 11 in the same order, so a column that is added or moved has to change in all of them together.
constexpr int COLUMNS = 12;

/// What a column shows, which decides the unit its title names.
enum ColumnType
{
  NAME,
  LATITUDE,
  LONGITUDE,
  YAW,
  ANGLE,
  DISTANCE,
  ALTITUDE,
  SPEED,
  TIME
};

/// The column of the times in the current-state and stored-data tables, after the entity's name.
constexpr int TIME_COLUMN = 1;

// The title is kept untranslated. columnTitle_ translates it on each call but tests the
// untranslated text for "Yaw", so that test works in any language.
struct HeaderDescription
{
  const char* title;
  ColumnType type;
};

/// The twelve columns of a tangent-plane or Earth-fixed system.
std::vector<HeaderDescription> generic(const char* x, const char* y, const char* z, const char* yaw, const char* pitch,
  const char* roll, const char* vx, const char* vy, const char* vz)
{
  return {{"Entity Name", NAME}, {"Time", TIME}, {x, DISTANCE}, {y, DISTANCE}, {z, DISTANCE}, {yaw, YAW},
    {pitch, ANGLE}, {roll, ANGLE}, {"Speed", SPEED}, {vx, SPEED}, {vy, SPEED}, {vz, SPEED}};
}

/// The columns of each display system.
const std::vector<HeaderDescription>& columnsOf(kelCore::CoordinateSystem system)
{
  // The lists are static, built on the first call and kept until the program ends, which is what
  // lets the function return a reference.
  static const std::vector<HeaderDescription> ned =
    generic("North", "East", "Down", "Yaw", "Pitch", "Roll", "Velocity (N)", "Velocity (E)", "Velocity (D)");
  static const std::vector<HeaderDescription> nwu =
    generic("North", "West", "Up", "Yaw", "Pitch", "Roll", "Velocity (N)", "Velocity (W)", "Velocity (U)");
  static const std::vector<HeaderDescription> enu =
    generic("East", "North", "Up", "Yaw", "Pitch", "Roll", "Velocity (E)", "Velocity (N)", "Velocity (U)");
  static const std::vector<HeaderDescription> lla = {{"Entity Name", NAME}, {"Time", TIME}, {"Latitude", LATITUDE},
    {"Longitude", LONGITUDE}, {"Altitude", ALTITUDE}, {"Yaw", YAW}, {"Pitch", ANGLE}, {"Roll", ANGLE},
    {"Speed", SPEED}, {"Velocity (E)", SPEED}, {"Velocity (N)", SPEED}, {"Velocity (U)", SPEED}};
  static const std::vector<HeaderDescription> ecef =
    generic("X ECEF", "Y ECEF", "Z ECEF", "Psi", "Theta", "Phi", "Velocity (X)", "Velocity (Y)", "Velocity (Z)");
  static const std::vector<HeaderDescription> eci =
    generic("X ECI", "Y ECI", "Z ECI", "Psi", "Theta", "Phi", "Velocity (X)", "Velocity (Y)", "Velocity (Z)");
  static const std::vector<HeaderDescription> xeast = generic("X East TP", "Y North TP", "Z Up TP", "Yaw", "Pitch",
    "Roll", "Velocity (E)", "Velocity (N)", "Velocity (U)");
  static const std::vector<HeaderDescription> gtp =
    generic("X GTP", "Y GTP", "Z GTP", "Yaw", "Pitch", "Roll", "Velocity (X)", "Velocity (Y)", "Velocity (Z)");
  static const std::vector<HeaderDescription> none;
  switch (system)
  {
  case kelCore::COORD_SYS_NED: return ned;
  case kelCore::COORD_SYS_NWU: return nwu;
  case kelCore::COORD_SYS_ENU: return enu;
  case kelCore::COORD_SYS_LLA: return lla;
  case kelCore::COORD_SYS_ECEF: return ecef;
  case kelCore::COORD_SYS_ECI: return eci;
  case kelCore::COORD_SYS_XEAST: return xeast;
  case kelCore::COORD_SYS_GTP: return gtp;
  // A system without a list yields an empty one, and the bounds check in columnTitle_ turns that
  // into empty titles.
  default: return none;
  }
}

/// " (unit)" for a unit; nothing for no unit.
QString unitSuffix(UTILS::UnitType_t unit)
{
  if (unit == 0)
    return QString();
  return QStringLiteral(" (%1)").arg(QString::fromStdString(UTILS::unitsGetTypeAbbrevStringNoNull(unit)));
}

// In these two systems z is a distance along the Earth's axis and not a height, so callers show it
// as a plain distance and skip the vertical datum.
bool earthCentred(kelCore::CoordinateSystem system)
{
  return system == kelCore::COORD_SYS_ECEF || system == kelCore::COORD_SYS_ECI;
}

}

// The table exists from the start, so addRow and addRows can use it without a null check. Copies
// of a Rows object share one table.
PlatformDataItemModel::Rows::Rows() : rows_(std::make_shared<TspiPosits>()) {}

// Appends one update, still in ECEF, without converting anything. DBL_MAX and FLT_MAX mark values
// that were not set, and letting one through would put an absurd number into the conversion.
void PlatformDataItemModel::Rows::addRow(uint64_t id, const kelData::PlatformUpdate& update)
{
  constexpr double UNSET = DBL_MAX;
  constexpr float UNSET_FLOAT = FLT_MAX;
  // Time and position are the minimum for a row; an update lacking one of them is dropped, so a
  // table can hold fewer rows than there were updates.
  if (update.time() == UNSET || update.x() == UNSET || update.y() == UNSET || update.z() == UNSET)
    return;
  TspiPosit& row = rows_->emplace_back();
  row.id = id;
  row.time = update.time();
  row.position = kelCore::Vec3(update.x(), update.y(), update.z());
  // Velocity counts only when all three components are set. The flag later decides whether
  // normalize_ passes a velocity to the converter at all.
  if (update.vx() != UNSET_FLOAT && update.vy() != UNSET_FLOAT && update.vz() != UNSET_FLOAT)
  {
    row.hasVelocity = true;
    row.velocity[0] = update.vx();
    row.velocity[1] = update.vy();
    row.velocity[2] = update.vz();
    // The speed is taken from the stored ECEF velocity and does not depend on the display system.
    // A velocity of (3, 4, 0) gives 5. The factors are widened to double so that squaring large
    // floats does not overflow.
    row.speed = std::sqrt(double(update.vx()) * update.vx() + double(update.vy()) * update.vy() +
                          double(update.vz()) * update.vz());
  }
  // Orientation follows the same all-or-nothing rule, independently of velocity, so a row may have
  // either one without the other.
  if (update.psi() != UNSET_FLOAT && update.theta() != UNSET_FLOAT && update.phi() != UNSET_FLOAT)
  {
    row.hasOrientation = true;
    row.orientation[0] = update.psi();
    row.orientation[1] = update.theta();
    row.orientation[2] = update.phi();
  }
}

void PlatformDataItemModel::Rows::addRows(uint64_t id, const kelData::DataStore::PlatformUpdateSlice& slice)
{
  // Space is reserved for the whole slice at once, on top of rows already added; updates that
  // addRow drops merely leave some of it unused.
  rows_->reserve(rows_->size() + slice.numItems());
  // The walk starts behind the last update and goes backwards until previous() returns null, so
  // updates at 1, 2 and 3 seconds are appended as 3, 2, 1.
  auto iterator = slice.upper_bound(std::numeric_limits<double>::max());
  while (const kelData::PlatformUpdate* update = iterator.previous())
    addRow(id, *update);
}

PlatformDataItemModel::PlatformDataItemModel(QObject* parent, const kelCore::TextFormatter& formatter,
  const UTILS::UnitContext& unitContext)
  : QAbstractItemModel(parent),
    rows_(std::make_shared<TspiPosits>()),
    formatter_(formatter),
    unitContext_(unitContext)
{
  // Gives the converter a defined origin until setReferenceFrame receives a frame with a complete
  // one.
  converter_.setReferenceOrigin(0, 0, 0);
}

// Stores the pointer without resetting the model. The store must outlive its use here, as
// displayString_ and rawValue_ look up names in it and setReferenceFrame reads its reference year.
void PlatformDataItemModel::setDataStore(const kelData::DataStore* dataStore) { dataStore_ = dataStore; }

// Takes over the table of the given Rows without copying it. Although the argument is const, the
// rows behind its shared pointer are written to here and later by normalize_, so the caller's
// object sees the same changes.
void PlatformDataItemModel::updateTo(const Rows& rows, const kelData::CoordinateFrame& frame)
{
  const double eciReference = frame.has_ecireferencetime() ? frame.ecireferencetime() : 0.0;
  // The ECI time of a row counts from the frame's reference time, or from zero if it has none: a
  // row at 120 s with a reference of 100 s gets 20 s. Rows with a negative time get 0.
  for (TspiPosit& row : *rows.rows_)
    row.elapsedEciTime = row.time >= 0 ? row.time - eciReference : 0.0;
  rows_ = rows.rows_;
  setReferenceFrame(frame);
}

// Applies a frame to the rows already held and makes views read every cell again. It is also the
// way to refresh after a change of display system, since the stored ECEF values allow a new
// conversion without reading the data store. Like any model reset, it clears the selection in
// attached views.
void PlatformDataItemModel::setReferenceFrame(const kelData::CoordinateFrame& frame)
{
  beginResetModel();
  verticalDatumUserValue_ = frame.has_verticaldatumuservalue() ? frame.verticaldatumuservalue() : 0.0;
  magneticVarianceUserValue_ = frame.has_magneticvarianceuservalue() ? frame.magneticvarianceuservalue() : 0.0;
  if (frame.has_referencella())
  {
    const kelData::CoordinateFrame::ReferencePosition& origin = frame.referencella();
    // An origin is passed on only with all three parts present, as a partial one would mix set and
    // default values.
    if (origin.has_lat() && origin.has_lon() && origin.has_alt())
      converter_.setReferenceOrigin(origin.lat(), origin.lon(), origin.alt());
  }
  if (frame.has_tangentplaneoffset())
  {
    const kelData::CoordinateFrame::TangentPlaneOffset& offset = frame.tangentplaneoffset();
    if (offset.has_tx() && offset.has_ty() && offset.has_angle())
      converter_.setTangentPlaneOffsets(offset.tx(), offset.ty(), offset.angle());
  }
  // Conversions made for the old frame or display system are invalid now; without this, normalize_
  // would return early and the cells would keep the old coordinates.
  for (TspiPosit& row : *rows_)
    row.converted = false;
  // Allows one new warning, because the new frame may bring a different datum problem.
  datumFailureReported_ = false;
  // Row times are seconds relative to this year. timeStamp_ combines the two into the absolute
  // time that altitude and azimuth conversions need.
  referenceYear_ = dataStore_ ? dataStore_->referenceYear() : kelCore::currentYear();
  endResetModel();
}

// Converts a row on first use and caches the result, so a long table costs conversion time just
// for the rows that are asked for. It fills row.shown for display and, outside the Earth-centred
// systems, row.lla for altitude and azimuth.
void PlatformDataItemModel::normalize_(TspiPosit& row) const
{
  if (row.converted)
    return;
  row.converted = true;
  const kelCore::CoordinateSystem system = unitContext_.coordinateSystem();
  // Always from the stored ECEF value, never from a value converted for another frame.
  kelCore::Coordinate ecef(kelCore::COORD_SYS_ECEF, row.position, row.elapsedEciTime);
  if (row.hasVelocity)
    ecef.setVelocity(row.velocity[0], row.velocity[1], row.velocity[2]);
  if (row.hasOrientation)
    ecef.setOrientation(row.orientation[0], row.orientation[1], row.orientation[2]);
  kelCore::Coordinate shown;
  converter_.convert(ecef, shown, system);
  row.shown = shown;
  // Altitude cells in these systems use z directly, so the extra geodetic conversion is skipped.
  if (earthCentred(system))
    return;
  if (system == kelCore::COORD_SYS_LLA)
    row.lla = shown.position();
  else
  {
    // Display systems such as ENU hold local x and y, whereas the datum and magnetic calculations
    // need latitude and longitude, hence a second conversion from the same ECEF value.
    kelCore::Coordinate geodetic;
    converter_.convert(ecef, geodetic, kelCore::COORD_SYS_LLA);
    row.lla = geodetic.position();
  }
}

// Computes the altitude in the chosen vertical datum. Returns false if the datum cannot be
// converted to, and callers then show no value. Requires a row that went through normalize_ in a
// system that is not Earth-centred.
bool PlatformDataItemModel::altitude_(const TspiPosit& row, double& altitude) const
{
  // Latitude and longitude are geodetic in any case, but the height is the one of the displayed
  // system: in a tangent-plane system that is the z of the plane, not the geodetic altitude.
  const double height = row.shown.coordinateSystem() == kelCore::COORD_SYS_LLA ? row.lla.z() : row.shown.position().z();
  try
  {
    altitude = formatter_.rawAltitude(kelCore::Vec3(row.lla.x(), row.lla.y(), height), timeStamp_(row),
      unitContext_.coordinateSystem(), verticalDatumUserValue_, unitContext_.verticalDatum());
    return true;
  }
  catch (const kelCore::DatumConvertException& error)
  {
    // Each altitude cell of each repaint could fail in the same way, so the warning is written at
    // most once until the next setReferenceFrame.
    if (!datumFailureReported_ && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "The altitudes cannot be shown in the vertical datum: "
                                                << error.what() << "\n";
    datumFailureReported_ = true;
    return false;
  }
}

// The table is flat: a valid parent has no children, and positions outside the rows or the twelve
// columns give an invalid index, which data() answers with an empty value.
QModelIndex PlatformDataItemModel::index(int row, int column, const QModelIndex& parent) const
{
  if (parent.isValid() || row < 0 || static_cast<size_t>(row) >= rows_->size() || column < 0 || column >= COLUMNS)
    return QModelIndex();
  return createIndex(row, column);
}

QModelIndex PlatformDataItemModel::parent(const QModelIndex&) const { return QModelIndex(); }

int PlatformDataItemModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : static_cast<int>(rows_->size());
}

int PlatformDataItemModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COLUMNS; }

// Serves the cell text and three further roles: UserRole is the row's time, UserRole + 1 a pointer
// to the converted coordinate, UserRole + 2 the unformatted value of the cell. Although const, it
// may fill the row's conversion cache.
QVariant PlatformDataItemModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid() || static_cast<size_t>(index.row()) >= rows_->size())
    return QVariant();
  TspiPosit& row = (*rows_)[index.row()];
  switch (role)
  {
  case Qt::DisplayRole:
    normalize_(row);
    return displayString_(row, index.column());
  // The time is stored in the row, so this role needs no conversion.
  case Qt::UserRole:
    return row.time;
  case Qt::UserRole + 1:
  {
    normalize_(row);
    // The pointer refers into the model's own table. A receiver must not keep it beyond the
    // current rows, and the coordinate behind it changes when the row is converted again. QVariant
    // copies the pointer from the address it is given, hence the second address-of.
    const void* coordinate = &row.shown;
    return QVariant(QMetaType::VoidStar, &coordinate);
  }
  case Qt::UserRole + 2:
    normalize_(row);
    return rawValue_(row, index.column());
  default:
    return QVariant();
  }
}

QVariant PlatformDataItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return columnTitle_(section);
  return QAbstractItemModel::headerData(section, orientation, role);
}

// Builds the title from the current unit settings on each call, so a changed unit appears as soon
// as a view asks for the header again.
QString PlatformDataItemModel::columnTitle_(int column) const
{
  const std::vector<HeaderDescription>& columns = columnsOf(unitContext_.coordinateSystem());
  if (column < 0 || static_cast<size_t>(column) >= columns.size())
    return QString();
  const HeaderDescription& description = columns[column];
  QString title = tr(description.title);
  switch (description.type)
  {
  case NAME:
    return title;
  case LATITUDE:
  case LONGITUDE:
    return title + unitSuffix(unitContext_.geodeticUnits());
  case YAW:
    // The magnetic marks apply to a column titled "Yaw". The "Psi" of ECEF and ECI is an
    // Earth-centred angle and gets the unit alone. With the user's variance and degrees, the title
    // becomes "Yaw", then " (U)", then the unit suffix.
    if (QString::fromLatin1(description.title) == QStringLiteral("Yaw"))
    {
      if (unitContext_.magneticVariance() == kelCore::MAGVAR_WMM)
        title += tr(" (M)");
      else if (unitContext_.magneticVariance() == kelCore::MAGVAR_USER)
        title += tr(" (U)");
    }
    [[fallthrough]];
  case ANGLE:
  {
    UTILS::UnitType_t unit = unitContext_.angleUnits();
    // Formats that split an angle into minutes or seconds are still titled with the degree unit.
    if (unit == UTILS::CU_DEGREES_MINUTES || unit == UTILS::CU_DEGREES_MINUTES_SECONDS)
      unit = UTILS::CU_DEGREES;
    return title + unitSuffix(unit);
  }
  case DISTANCE:
    return title + unitSuffix(unitContext_.distanceUnits());
  case ALTITUDE:
    return title + unitSuffix(unitContext_.altitudeUnits());
  case SPEED:
    return title + unitSuffix(unitContext_.speedUnits());
  case TIME:
    return unitContext_.timeZone() == kelCore::TIMEZONE_LOCAL ? title + tr(" Local") : title;
  }
  return title;
}

kelCore::TimeStamp PlatformDataItemModel::timeStamp_(const TspiPosit& row) const
{
  return kelCore::TimeStamp(referenceYear_, kelCore::Seconds(row.time));
}

// Formats one cell in the user's units. The row must have been through normalize_ first, because
// position, orientation and velocity are read from row.shown.
QString PlatformDataItemModel::displayString_(const TspiPosit& row, int column) const
{
  const kelCore::CoordinateSystem system = unitContext_.coordinateSystem();
  const kelCore::Vec3& position = row.shown.position();
  const kelCore::Vec3& orientation = row.shown.orientation();
  const kelCore::Vec3& velocity = row.shown.velocity();
  std::string text;
  switch (column)
  {
  case 0:
    text = kelData::DataStoreHelpers::nameOrAliasFromId(row.id, dataStore_, false);
    break;
  case 1:
    text = formatter_.formatTime(row.time);
    break;
  case 2:
    text = system == kelCore::COORD_SYS_LLA ? formatter_.formatLatitude(position.x(), kelCore::DEG_SYM_NONE, false)
                                            : formatter_.formatDistance(position.x());
    break;
  case 3:
    text = system == kelCore::COORD_SYS_LLA ? formatter_.formatLongitude(position.y(), kelCore::DEG_SYM_NONE, false)
                                            : formatter_.formatDistance(position.y());
    break;
  case 4:
  {
    // The altitude is converted once and formatted in the altitude units; a datum that cannot be
    // converted to leaves the cell empty.
    double altitude = 0;
    if (earthCentred(row.shown.coordinateSystem()))
      text = formatter_.formatDistance(position.z());
    else if (altitude_(row, altitude))
      text = formatter_.formatAltitude(altitude);
    break;
  }
  case 5:
    // The azimuth needs place and time as well as the angle, since magnetic variance depends on
    // both.
    text = formatter_.formatAzimuth(row.lla, timeStamp_(row), orientation.x(), system, magneticVarianceUserValue_,
      kelCore::DEG_SYM_NONE);
    break;
  case 6:
    text = formatter_.formatAngle(orientation.y(), kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE);
    break;
  case 7:
    text = formatter_.formatAngle(orientation.z(), kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE);
    break;
  case 8:
    text = formatter_.formatSpeed(row.speed);
    break;
  case 9:
  case 10:
  case 11:
    text = formatter_.formatSpeed(column == 9 ? velocity.x() : column == 10 ? velocity.y() : velocity.z());
    break;
  default:
    break;
  }
  return QString::fromStdString(text);
}

// Gives the numbers behind displayString_, column by column, without unit formatting, so they can
// be compared as numbers: 9 comes before 10, which as text would be the other way round.
QVariant PlatformDataItemModel::rawValue_(const TspiPosit& row, int column) const
{
  const kelCore::CoordinateSystem system = unitContext_.coordinateSystem();
  const kelCore::Vec3& position = row.shown.position();
  const kelCore::Vec3& orientation = row.shown.orientation();
  const kelCore::Vec3& velocity = row.shown.velocity();
  switch (column)
  {
  case 0:
    return QString::fromStdString(kelData::DataStoreHelpers::nameOrAliasFromId(row.id, dataStore_, false));
  case 1:
    return row.time;
  case 2:
    return position.x();
  case 3:
    return position.y();
  case 4:
  {
    if (earthCentred(row.shown.coordinateSystem()))
      return position.z();
    double altitude = 0;
    // An invalid variant stands for an altitude that could not be converted, matching the empty
    // cell in the display text.
    return altitude_(row, altitude) ? QVariant(altitude) : QVariant();
  }
  case 5:
    return formatter_.rawAzimuth(row.lla, timeStamp_(row), orientation.x(), system, magneticVarianceUserValue_);
  case 6:
    return orientation.y();
  case 7:
    return orientation.z();
  case 8:
    return row.speed;
  case 9:
    return velocity.x();
  case 10:
    return velocity.y();
  case 11:
    return velocity.z();
  default:
    return QVariant();
  }
}

// Builds the column lists and the five models, then connects them to the panel's trees. The two
// update models are children of their trees and are deleted with them.
PlatformDataTab::PlatformDataTab(EntityDataGui* panel, const kelCore::TextFormatter& formatter,
  const UTILS::UnitContext& unitContext, kelVis::ScenarioManager* scenarioManager)
  : QObject(panel),
    ProtobufDataTab(panel, formatter, unitContext, scenarioManager)
{
  using Command = kelData::PlatformCommand;
  ColumnList commands = fieldColumns<CommandFieldColumnDefinition<Command>>(kelData::PlatformPrefs(), formatter);
  insertColumn(commands, 0, std::make_unique<TimeColumnDefinition<Command>>(formatter, unitContext));
  ColumnList properties = fieldColumns<PassThroughFieldColumnDefinition>(kelData::PlatformProperties(), formatter);
  // The limit keeps the position valid if there are fewer than two property columns. The name
  // column is inserted in front afterwards, so with five fields this column goes in at index 2 and
  // ends up at index 3.
  lateColumn_ = insertColumn(properties, std::min<size_t>(2, properties.size()),
    std::make_unique<TimeLateColumnDefinition>(nullptr));
  // Both special columns start without a data store; refreshProperties_ sets it. The pointers stay
  // in use after the list has moved into propertiesModel_, so they are valid only as long as that
  // model keeps its columns.
  nameColumn_ = insertColumn(properties, 0, std::make_unique<EntityNameColumnDefinition>(nullptr));

  commandsModel_ = new ProtobufItemModel(panel->commandsTree(), std::move(commands));
  platformCurrentState_ = new PlatformDataItemModel(panel->currentStateTree(), formatter, unitContext);
  platformData_ = new PlatformDataItemModel(panel->dataTree(), formatter, unitContext);
  preferencesModel_ = new ProtobufItemModel(panel->preferencesTree(),
    fieldColumns<PassThroughFieldColumnDefinition>(kelData::PlatformPrefs(), formatter));
  propertiesModel_ = new ProtobufItemModel(panel->propertiesTree(), std::move(properties));
  setSortModels_(platformData_, commandsModel_);
  setCurrentStateModel_(platformCurrentState_);
  panel->preferencesTree()->setModel(preferencesModel_);
  panel->propertiesTree()->setModel(propertiesModel_);
  // The stored-data table holds a single platform, so the name would be the same in every row.
  panel->dataTree()->setColumnHidden(0, true);
  panel->dataTree()->sortByColumn(TIME_COLUMN, Qt::AscendingOrder);
  // The save-table dialog starts in the user's data directory until the user has chosen one.
  kelQt::FileDialog::setRegistryDir(EntityDataGui::SAVE_TABLE_REGISTRY_DIR, QStringLiteral("$(ORVANE_HOME)"), false);
}

// The two special columns get the store before updateTo, because the model's update makes views
// read cells that depend on it.
void PlatformDataTab::refreshProperties_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const
{
  const ProtobufItemModel::Rows rows = recordRows(ids, [dataStore](uint64_t id, kelData::DataStore::Transaction* txn) {
    return dataStore->platformProperties(id, txn);
  });
  lateColumn_->setDataStore(dataStore);
  nameColumn_->setDataStore(dataStore);
  propertiesModel_->updateTo(rows);
}

void PlatformDataTab::refreshPreferences_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const
{
  preferencesModel_->updateTo(recordRows(ids, [dataStore](uint64_t id, kelData::DataStore::Transaction* txn) {
    return dataStore->platformPrefs(id, txn);
  }));
}

// Shows the last update of each selected platform that has an active node in the scenario. The
// values come from the scene nodes, while names, preferences and the frame come from the data
// store.
void PlatformDataTab::refreshCurrentState_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const
{
  lastDataStore_ = dataStore;
  platformCurrentState_->setDataStore(dataStore);
  // The first selected id decides the frame, even if that platform is inactive and has no row. An
  // empty selection gives 0.
  lastPlatform_ = ids.isEmpty() ? 0 : ids.front();
  PlatformDataItemModel::Rows rows;
  uint64_t firstShown = 0;
  for (uint64_t id : ids)
  {
    const auto* node = scenarioManager_ ? scenarioManager_->find<kelVis::PlatformNode>(id) : nullptr;
    // An id that is not a platform, or whose platform is inactive, adds no row.
    if (node == nullptr || !node->isActive())
      continue;
    if (firstShown == 0)
      firstShown = id;
    rows.addRow(id, node->getLastUpdate());
  }
  QString title = tr("Current Display State");
  // The title follows the preferences of the first platform shown, not of the first one selected;
  // with no row it stays plain.
  if (firstShown != 0)
  {
    kelData::DataStore::Transaction txn;
    const kelData::PlatformPrefs* prefs = dataStore->platformPrefs(firstShown, &txn);
    if (prefs != nullptr && prefs->commonprefs().labelprefs().usevalues() == 0)
      title += tr(" - Actual Values");
  }
  tab_()->setCurrentStateTitle(title);
  platformCurrentState_->updateTo(rows, coordinateFrame_(dataStore, lastPlatform_));
  // The times are longer than a column's default width.
  tab_()->currentStateTree()->resizeColumnToContents(TIME_COLUMN);
}

void PlatformDataTab::refreshData_(kelData::DataStore* dataStore, uint64_t id) const
{
  lastDataStore_ = dataStore;
  platformData_->setDataStore(dataStore);
  lastPlatform_ = id;
  PlatformDataItemModel::Rows rows;
  // A platform without a slice leaves the rows empty, and updateTo then clears the table instead
  // of keeping the previous platform's updates.
  if (const kelData::DataStore::PlatformUpdateSlice* slice = dataStore->platformUpdateSlice(id))
    rows.addRows(id, *slice);
  platformData_->updateTo(rows, coordinateFrame_(dataStore, id));
  tab_()->dataTree()->resizeColumnToContents(TIME_COLUMN);
}

void PlatformDataTab::refreshCommands_(kelData::DataStore* dataStore, uint64_t id) const
{
  commandsModel_->updateTo(newestFirst(id, dataStore->platformCommandSlice(id)));
}

// Reapplies the frame after a settings change, which forces new conversions in both update tables
// from the rows they hold; no updates are read again.
void PlatformDataTab::updateTables()
{
  ProtobufDataTab::updateTables();
  platformData_->setReferenceFrame(coordinateFrame_(lastDataStore_, lastPlatform_));
  platformCurrentState_->setReferenceFrame(coordinateFrame_(lastDataStore_, lastPlatform_));
}

// Chooses the frame for conversions: the platform's own if it has a complete reference position,
// otherwise the scenario's, and an empty frame if there is no store or no scenario record. The
// result is a copy, so it remains usable after the transaction has ended.
kelData::CoordinateFrame PlatformDataTab::coordinateFrame_(const kelData::DataStore* dataStore, uint64_t id)
{
  if (dataStore == nullptr)
    return kelData::CoordinateFrame();
  // Every read is made under a live transaction.
  {
    kelData::DataStore::Transaction txn;
    const kelData::PlatformProperties* properties = dataStore->platformProperties(id, &txn);
    if (properties != nullptr && properties->has_coordinateframe())
    {
      const kelData::CoordinateFrame& frame = properties->coordinateframe();
      // A platform frame with, say, latitude and longitude but no altitude is passed over as a
      // whole; its fields are not merged with the scenario's.
      if (frame.has_referencella() && frame.referencella().has_lat() && frame.referencella().has_lon() &&
          frame.referencella().has_alt())
        return frame;
    }
  }
  kelData::DataStore::Transaction txn;
  const kelData::ScenarioProperties* scenario = dataStore->scenarioProperties(&txn);
  return scenario ? scenario->coordinateframe() : kelData::CoordinateFrame();
}

}
