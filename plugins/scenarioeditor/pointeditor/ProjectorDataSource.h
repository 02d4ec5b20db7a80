#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>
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
 * One projector's fields of view and its on/off states in one row per time. The table shows the
 * states within the clock's span only; a commit reads the states outside it before the flush and
 * writes them back unchanged, so that they survive. When the host refuses a field of view, the
 * projector's data as loaded is written back instead and the edits stay.
 */
class ProjectorDataSource : public DataSource
{
public:
  ProjectorDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~ProjectorDataSource() override;

  void setUniqueId(uint64_t id, bool load) override;
  uint64_t uniqueId() const override { return uniqueId_; }
  int rowCount() const override { return rows_.size(); }
  int columnCount() const override { return 3; }
  double time(int row) const override;
  QVariant data(int row, int column, Role role) const override;
  std::string columnName(int column) const override;
  /// At least one row with a field of view.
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
  struct Entry
  {
    explicit Entry(double rowTime) : time(rowTime) {}
    double time;
    bool hasFov = false;
    double fov = 0.0;
    bool hasState = false;
    bool state = false;
  };

  struct Pair
  {
    explicit Pair(double rowTime) : loaded(rowTime), edited(rowTime) {}
    Entry loaded;
    Entry edited;
    bool added = false;
  };

  /// Writes the entries and the states kept outside the clock's span after a flush; false when the
  /// host refused a field of view.
  bool write_(const std::vector<Entry>& entries, const std::vector<std::pair<double, bool>>& outside) const;

  const kelCore::UnitContextFormatter& formatter_;
  const kelCore::UnitContext& units_;
  uint64_t uniqueId_ = 0;
  const std::vector<std::string> columnNames_;
  TimeKeyedRows<Pair> rows_;
  bool dirty_ = false;
};

}
