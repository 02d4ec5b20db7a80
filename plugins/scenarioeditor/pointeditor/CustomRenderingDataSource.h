#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>
#include "plugins/scenarioeditor/pointeditor/DataSource.h"

namespace kelCore
{
class UnitContextFormatter;
}

namespace QtSep
{

/**
 * A custom rendering's colour history as two columns, the time and the colour. The whole time line is
 * read. A commit clears the entity's updates and commands (its data tables
 * and its generic and category data stay) and writes every row back.
 */
class CustomRenderingDataSource : public DataSource
{
public:
  explicit CustomRenderingDataSource(const kelCore::UnitContextFormatter& formatter);

  void setUniqueId(uint64_t id, bool load) override;
  uint64_t uniqueId() const override { return uniqueId_; }
  int rowCount() const override { return static_cast<int>(entries_.size()); }
  int columnCount() const override { return 2; }
  double time(int row) const override;
  QVariant data(int row, int column, Role role) const override;
  std::string columnName(int column) const override;
  bool isValid() const override { return true; }
  bool canDeleteRow() const override { return !entries_.empty(); }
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
  /// One colour command; a negative time is a static colour.
  struct ColorPoint
  {
    double time = 0.0;
    uint32_t color = 0;
  };

  struct Entry
  {
    ColorPoint loaded;
    ColorPoint current;
    bool added = false;
  };

  bool inTable_(int row) const { return row >= 0 && row < rowCount(); }

  const kelCore::UnitContextFormatter& formatter_;
  uint64_t uniqueId_ = 0;
  std::deque<Entry> entries_;
  /// The number of rows of the last load.
  size_t loadedRows_ = 0;
  bool dirty_ = false;
};

}
