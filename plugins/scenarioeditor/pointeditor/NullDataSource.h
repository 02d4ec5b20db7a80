/*
 * Answers each DataSource call with a fixed value and holds no state, so calls may come in any
 * order.
 */
#pragma once

#include "plugins/scenarioeditor/pointeditor/DataSource.h"

namespace QtSep
{

/// The source without an entity: an empty, read-only table that keeps no id and calls nothing in the host.
class NullDataSource : public DataSource
{
public:
  // The id is dropped, so uniqueId() stays 0 afterwards.
  void setUniqueId(uint64_t, bool) override {}
  uint64_t uniqueId() const override { return 0; }
  int rowCount() const override { return 0; }
  int columnCount() const override { return 0; }
  double time(int) const override { return 0.0; }
  QVariant data(int, int, Role) const override { return {}; }
  std::string columnName(int) const override { return {}; }
  // Valid although empty, unlike the platform source, which is invalid without points.
  bool isValid() const override { return true; }
  bool canDeleteRow() const override { return false; }
  bool isDirty() const override { return false; }
  bool isDirty(int, int) const override { return false; }
  void commitChanges(bool) override {}
  void deleteRows(const std::vector<int>&) override {}
  // Nonzero means refused, as in the other sources' setData(); a caller must not count the edit as
  // taken.
  int setData(int, int, const QVariant&) override { return 1; }
  int revert(int, int) override { return 1; }
  bool isColumnEditable(int) const override { return false; }
  int moveRow(int, int) override { return 1; }
  int getCopyDestination(int) const override { return 0; }
  void copyRow(int, int) override {}
  bool isAddedRow(int) const override { return false; }
  // There is no widget here, so a caller has to expect null.
  QWidget* widget() override { return nullptr; }
  int handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&) override { return 0; }
  void applyUnitsChange() override {}
};

}
