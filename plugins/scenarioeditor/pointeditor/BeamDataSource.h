#pragma once

#include <cstdint>
#include <memory>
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
 * One beam's data points (azimuth, elevation, length) and its colour, on/off and target updates
 * joined into one row per time. A target beam has no points: its point columns stay empty and locked,
 * and a valid table needs a target. A commit flushes the beam's points and updates and writes every
 * row back; when the host refuses a point, the beam's data as loaded is written back instead and the
 * edits stay.
 */
class BeamDataSource : public UpdatesSource
{
public:
  BeamDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~BeamDataSource() override;

  void setUniqueId(uint64_t id, bool load) override;
  uint64_t uniqueId() const override { return uniqueId_; }
  int rowCount() const override { return rows_.size(); }
  int columnCount() const override { return 7; }
  double time(int row) const override;
  /// Raw target: the platform's name ("None" for 0, "--" without a target) and its id.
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
  struct Entry
  {
    explicit Entry(double rowTime) : time(rowTime) {}
    double time;
    bool hasPoint = false;
    DOVeri::PIBeamPoint point;
    Updates updates;
  };

  struct Pair
  {
    explicit Pair(double rowTime) : loaded(rowTime), edited(rowTime) {}
    void setPoint(const DOVeri::PIBeamPoint& point);
    Entry loaded;
    Entry edited;
    bool added = false;
  };

  /// The point field that the column shows (1 to 3).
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
