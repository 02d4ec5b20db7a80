#pragma once

#include <memory>
#include <vector>
#include <QAbstractItemModel>
#include <QObject>
#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "extensions/databrowser/DataTab.h"
#include "kelData/DataStore.h"
#include "kelData/kelData.pb.h"

namespace kelCore { class TextFormatter; }
namespace UTILS { class UnitContext; }

namespace Orvane::DataBrowser
{

class EntityDataGui;
class EntityNameColumnDefinition;
class TimeLateColumnDefinition;

/**
 * A platform's positions as a flat table of twelve columns: entity name, time, three position
 * components, yaw, pitch and roll, speed and three velocity components, shown in the coordinate
 * system, units, zone, datum and variance that the unit context selects. Each row keeps its ECEF
 * coordinate and converts from it, on first display, into the frame applied last, so that a
 * change of frame never converts an already converted value.
 */
class PlatformDataItemModel : public QAbstractItemModel
{
public:
  /// One platform update.
  struct TspiPosit
  {
    uint64_t id = 0;
    /// Seconds from the start of the reference year; negative for static data.
    double time = 0;
    /// The position (ECEF), orientation and velocity as stored.
    kelCore::Vec3 position;
    float orientation[3] = {0, 0, 0};
    float velocity[3] = {0, 0, 0};
    bool hasOrientation = false;
    bool hasVelocity = false;
    /// Seconds since the frame's ECI reference time.
    double elapsedEciTime = 0;
    /// The same in the display frame, valid while converted is set.
    kelCore::Coordinate shown;
    /// The geodetic position, for every display frame but ECEF and ECI.
    kelCore::Vec3 lla;
    double speed = 0;
    bool converted = false;
  };
  using TspiPosits = std::vector<TspiPosit>;

  /// The rows of updates, collected before they are handed to the model, which shares them.
  class Rows
  {
  public:
    Rows();
    /// Appends the update; one without time or position gives no row.
    void addRow(uint64_t id, const kelData::PlatformUpdate& update);
    /// Appends every update of the slice, newest first.
    void addRows(uint64_t id, const kelData::DataStore::PlatformUpdateSlice& slice);

  private:
    friend class PlatformDataItemModel;
    /// The rows sit in one block, so that a million rows cost no million allocations.
    std::shared_ptr<TspiPosits> rows_;
  };

  PlatformDataItemModel(QObject* parent, const kelCore::TextFormatter& formatter,
    const UTILS::UnitContext& unitContext);

  /// The store gives the names and the reference year; null gives neither.
  void setDataStore(const kelData::DataStore* dataStore);
  /// Replaces the rows and shows them in the frame.
  void updateTo(const Rows& rows, const kelData::CoordinateFrame& frame);
  /// Shows the rows in the frame, converting each again from its ECEF coordinate.
  void setReferenceFrame(const kelData::CoordinateFrame& frame);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  /// Converts the row into the display frame when it is not yet.
  void normalize_(TspiPosit& row) const;
  /// The altitude shown in column 4 in the unit context's vertical datum; false, reported once per
  /// reset, when the datum converter cannot convert to that datum.
  bool altitude_(const TspiPosit& row, double& altitude) const;
  QString columnTitle_(int column) const;
  QString displayString_(const TspiPosit& row, int column) const;
  QVariant rawValue_(const TspiPosit& row, int column) const;
  kelCore::TimeStamp timeStamp_(const TspiPosit& row) const;

  std::shared_ptr<TspiPosits> rows_;
  const kelCore::TextFormatter& formatter_;
  const UTILS::UnitContext& unitContext_;
  double verticalDatumUserValue_ = 0;
  double magneticVarianceUserValue_ = 0;
  int referenceYear_ = 1970;
  kelCore::CoordinateConverter converter_;
  const kelData::DataStore* dataStore_ = nullptr;
  mutable bool datumFailureReported_ = false;
};

/**
 * The data tab of platforms: properties, preferences and commands as protobuf tables, the current
 * display state and stored positions as position tables in the platform's coordinate frame, or
 * the scenario's when the platform has none of its own.
 */
class PlatformDataTab : public QObject, public ProtobufDataTab
{
public:
  PlatformDataTab(EntityDataGui* panel, const kelCore::TextFormatter& formatter, const UTILS::UnitContext& unitContext,
    kelVis::ScenarioManager* scenarioManager);

  void updateTables() override;

protected:
  void refreshProperties_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const override;
  void refreshPreferences_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const override;
  void refreshCurrentState_(kelData::DataStore* dataStore, const QList<uint64_t>& ids) const override;
  void refreshData_(kelData::DataStore* dataStore, uint64_t id) const override;
  void refreshCommands_(kelData::DataStore* dataStore, uint64_t id) const override;

private:
  /// The platform's frame when it has a full reference origin, else the scenario's.
  static kelData::CoordinateFrame coordinateFrame_(const kelData::DataStore* dataStore, uint64_t id);

  PlatformDataItemModel* platformCurrentState_;
  PlatformDataItemModel* platformData_;
  TimeLateColumnDefinition* lateColumn_;
  EntityNameColumnDefinition* nameColumn_;
  mutable kelData::DataStore* lastDataStore_ = nullptr;
  mutable uint64_t lastPlatform_ = 0;
};

}
