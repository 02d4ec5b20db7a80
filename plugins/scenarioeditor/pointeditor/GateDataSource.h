#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "plugins/scenarioeditor/pointeditor/TimeKeyedRows.h"
#include "plugins/scenarioeditor/pointeditor/UpdatesSource.h"

namespace kelCore
{
class UnitContext;
class UnitContextFormatter;
}

namespace QtSep
{

/**
 * One gate's data points, colour, on/off and target updates joined into one row per time. A commit
 * flushes the gate's points and updates and writes every row back at its edited time; when the host
 * refuses a point, the gate's data as loaded is written back instead and the edits stay.
 */
class GateDataSource : public UpdatesSource
{
public:
  GateDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~GateDataSource() override;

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
  bool isColumnEditable(int column) const override;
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
    DOVeri::PIGatePoint point;
    Updates updates;
  };

  /// One row: the values as loaded and as edited.
  struct Pair
  {
    explicit Pair(double rowTime) : loaded(rowTime), edited(rowTime) {}
    void setPoint(const DOVeri::PIGatePoint& point);
    Entry loaded;
    Entry edited;
    bool added = false;
  };

  /// A width or height in display angle units; -1 (as wide as the beam) is kept as it is.
  int setAngleDimension_(const std::string& text, double& value, bool& hasPoint, bool& dirty) const;
  bool areAngleDimensionsEqual_(bool hasA, double a, bool hasB, double b) const;
  /// The point field that the column shows (1 to 7).
  static double& pointField_(Entry& entry, int column);
  static double pointField_(const Entry& entry, int column);

  const kelCore::UnitContextFormatter& formatter_;
  const kelCore::UnitContext& units_;
  uint64_t uniqueId_ = 0;
  bool targetBeam_ = false;
  const std::vector<std::string> columnNames_;
  TimeKeyedRows<Pair> rows_;
  bool dirty_ = false;
};

}
