#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "plugins/scenarioeditor/pointeditor/DataSource.h"
#include "plugins/scenarioeditor/pointeditor/TimeKeyedRows.h"

namespace kelCore
{
class UnitContext;
class UnitContextFormatter;
}

namespace QtSep
{

/**
 * One laser's orientation points and its colour, on/off, offset, maximum-range and width updates joined
 * into one row per time. A static row (time -1) holds the values that apply at all times: colour,
 * offset, range and width; its orientation and state are neither shown, nor dirty, nor written, except
 * that what the host held at the static time is written back as it was. A commit flushes the laser's
 * data and writes every row back; when the host refuses a value, the laser's data as loaded is written
 * back instead and the edits stay.
 */
class LaserDataSource : public DataSource
{
public:
  LaserDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~LaserDataSource() override;

  void setUniqueId(uint64_t id, bool load) override;
  uint64_t uniqueId() const override { return uniqueId_; }
  int rowCount() const override { return rows_.size(); }
  int columnCount() const override { return 11; }
  double time(int row) const override;
  QVariant data(int row, int column, Role role) const override;
  std::string columnName(int column) const override;
  bool isValid() const override;
  bool canDeleteRow() const override { return rows_.size() > 1; }
  bool isDirty() const override { return dirty_; }
  bool isDirty(int row, int column) const override;
  void commitChanges(bool reload) override;
  void deleteRows(const std::vector<int>& rows) override;
  int setData(int row, int column, const QVariant& value) override;
  int revert(int row, int column) override;
  bool isColumnEditable(int) const override { return true; }
  int moveRow(int from, int to) override;
  int getCopyDestination(int row) const override;
  void copyRow(int from, int to) override;
  bool isAddedRow(int row) const override;
  QWidget* widget() override { return nullptr; }
  int handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&) override { return 0; }
  void applyUnitsChange() override {}

private:
  /// The values of one row at one time; each kind of value is optional.
  struct Entry
  {
    explicit Entry(double rowTime);
    double time;
    bool hasPoint = false;
    DOVeri::PILaserPoint point;
    bool hasColor = false;
    uint32_t color = 0;
    bool hasState = false;
    bool state = false;
    bool hasOffset = false;
    DOVeri::PILaserOffset offset;
    bool hasRange = false;
    double range = 0.0;
    bool hasWidth = false;
    int32_t width = 0;
  };

  /// One row: the values as loaded and as edited.
  struct Pair
  {
    explicit Pair(double rowTime) : loaded(rowTime), edited(rowTime) {}
    void setPoint(const DOVeri::PILaserPoint& point);
    void setColor(uint32_t color);
    void setState(bool state);
    void setOffset(const DOVeri::PILaserOffset& offset);
    void setRange(double range);
    void setWidth(int32_t width);
    Entry loaded;
    Entry edited;
    bool added = false;
  };

  /// The row's edited entry as the commit writes it (see the class comment for a static row).
  static Entry toWrite_(const Pair& row);
  /// Writes the entries after a flush; false when the host refused a value.
  bool write_(const std::vector<Entry>& entries) const;
  /// The orientation or offset field that the column shows (1 to 3, 6 to 8).
  static double& field_(Entry& entry, int column);
  static double field_(const Entry& entry, int column);

  const kelCore::UnitContextFormatter& formatter_;
  const kelCore::UnitContext& units_;
  uint64_t uniqueId_ = 0;
  const std::vector<std::string> columnNames_;
  TimeKeyedRows<Pair> rows_;
  bool dirty_ = false;
};

}
