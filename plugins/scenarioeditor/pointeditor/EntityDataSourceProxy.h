#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QObject>
#include "plugins/scenarioeditor/pointeditor/DataSource.h"

class QFrame;
class QHBoxLayout;

namespace kelCore
{
class UnitContext;
class UnitContextFormatter;
}

namespace QtSep
{

/**
 * The source of an entity's points, whatever its kind: it holds the point source that fits the type of
 * the entity shown and forwards every operation to it. The point source is rebuilt only when the type
 * changes, the type of the entity shown being the one its source was made for; an entity of a kind without a
 * point source, or none, gets the empty null source. The frame
 * that widget() answers holds the point source's own widget, if it has one.
 */
class EntityDataSourceProxy : public QObject, public DataSource
{
  Q_OBJECT
  Q_INTERFACES(QtSep::DataSource)

public:
  EntityDataSourceProxy(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~EntityDataSourceProxy() override;

  void setUniqueId(uint64_t id, bool load) override;
  uint64_t uniqueId() const override { return source_->uniqueId(); }
  int rowCount() const override { return source_->rowCount(); }
  int columnCount() const override { return source_->columnCount(); }
  double time(int row) const override { return source_->time(row); }
  QVariant data(int row, int column, Role role) const override { return source_->data(row, column, role); }
  bool isWorkedOut(int row, int column) const override { return source_->isWorkedOut(row, column); }
  std::string columnName(int column) const override { return source_->columnName(column); }
  bool isValid() const override { return source_->isValid(); }
  bool canDeleteRow() const override { return source_->canDeleteRow(); }
  bool isDirty() const override { return source_->isDirty(); }
  bool isDirty(int row, int column) const override { return source_->isDirty(row, column); }
  void commitChanges(bool reload) override { source_->commitChanges(reload); }
  void deleteRows(const std::vector<int>& rows) override { source_->deleteRows(rows); }
  int setData(int row, int column, const QVariant& value) override { return source_->setData(row, column, value); }
  int revert(int row, int column) override { return source_->revert(row, column); }
  bool isColumnEditable(int column) const override { return source_->isColumnEditable(column); }
  int moveRow(int from, int to) override { return source_->moveRow(from, to); }
  int getCopyDestination(int row) const override { return source_->getCopyDestination(row); }
  void copyRow(int from, int to) override { source_->copyRow(from, to); }
  bool isAddedRow(int row) const override { return source_->isAddedRow(row); }
  QWidget* widget() override;
  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) override
  {
    return source_->handleMouseEvent(type, event);
  }
  void applyUnitsChange() override { source_->applyUnitsChange(); }

signals:
  /// The times of the rows that a selection on the map picked, in ascending order.
  void selectedTimes(std::vector<double> times);

private:
  /// Takes the point source's widget out of the frame without deleting it.
  void releaseWidget_();
  /// The point source for an entity of the type.
  std::unique_ptr<DataSource> makeSource_(DOVeri::PIScenarioObjectType_t type);

  const kelCore::UnitContextFormatter& formatter_;
  const kelCore::UnitContext& units_;
  std::unique_ptr<DataSource> source_;
  /// The type of the entity that the point source was made for.
  DOVeri::PIScenarioObjectType_t sourceType_ = DOVeri::PI_OBJECT_NONE;
  /// Goes before the point source: it holds the source's widget until the destructor takes it out.
  std::unique_ptr<QFrame> frame_;
  QHBoxLayout* layout_;
};

}
