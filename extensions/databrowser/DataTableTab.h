#pragma once

#include <memory>
#include <optional>
#include <QSortFilterProxyModel>
#include <QWidget>
#include "core/time/Clock.h"
#include "extensions/databrowser/DataBrowserTab.h"
#include "qttoolkit/helpers/DataTableModel.h"

class QGroupBox;
class QTreeView;
namespace kelCore { class TextFormatter; }
namespace kelData { class DataTable; }
namespace kelQt { class DataTableComboBox; }
namespace UTILS { class RefreshGroupBox; class UnitContext; }

namespace Orvane::DataBrowser
{

/// A data table whose time column follows the user's time format and zone.
class DataTableModel : public kelQt::DataTableModel
{
  Q_OBJECT

public:
  /// The unit context must not be null.
  DataTableModel(const kelCore::TextFormatter& formatter, const UTILS::UnitContext* unitContext, QObject* parent);

  /// The cell's column at any time: the time itself in column 0, else the value the column holds
  /// then, or "NULL"; invalid outside the table.
  QVariant dataAtTime(const QModelIndex& index, double time) const;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private slots:
  void invalidateTimes_();

private:
  const kelCore::TextFormatter& formatter_;
  const UTILS::UnitContext* unitContext_;
};

/// One row of a data table: every column's value at the display time.
class CurrentDataTableModel : public QSortFilterProxyModel
{
  Q_OBJECT

public:
  explicit CurrentDataTableModel(QObject* parent);

  /// Shows the values at the time (seconds from the store's reference year).
  void setTime(double time);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
  std::optional<double> time_;
};

/**
 * The data tables of one entity, or of the scenario (id 0): the table chosen in a list, above its
 * values at the clock's time, below all its rows, newest first. A click on a row asks for its time.
 * In live mode the rows refresh on demand.
 */
class DataTableTab : public QWidget, public DataBrowserTab
{
  Q_OBJECT
  Q_INTERFACES(Orvane::DataBrowser::DataBrowserTab)

public:
  /// The store and clock may be null.
  DataTableTab(kelData::DataStore* dataStore, kelCore::Clock* clock, const kelCore::TextFormatter& formatter,
    const UTILS::UnitContext* unitContext, QWidget* parent);
  ~DataTableTab() override;

  /// Lists the tables of a single entity and shows the first; several entities empty the tab.
  void fillTab(kelData::DataStore* dataStore, const QList<uint64_t>& ids) override;
  /// Moves the current row to the clock's time.
  void timerUpdate(kelData::DataStore* dataStore, const QList<uint64_t>& ids) override;
  bool hasProperties() const override;
  void showProperties(bool show) override;
  bool hasPreferences() const override;
  void showPreferences(bool show) override;
  bool hasCurrentState() const override;
  void showCurrentState(bool show) override;
  bool hasData() const override;
  void showData(bool show) override;
  bool hasCommands() const override;
  void showCommands(bool show) override;

signals:
  /// A row was clicked; its time in seconds from the store's reference year.
  void timeRequested(double time);

private slots:
  void tableSelected_(kelData::DataTable* table);
  void tableItemSelected_(const QModelIndex& index);
  void refreshData_();

private:
  class TimeModeObserver;

  void updateVisibility_();
  /// Moves the current row to the clock's time.
  void updateCurrentTime_();

  kelData::DataStore* const dataStore_;
  kelCore::Clock* const clock_;
  kelQt::DataTableComboBox* comboBox_;
  QGroupBox* currentBox_;
  QTreeView* currentTreeView_;
  UTILS::RefreshGroupBox* allBox_;
  QTreeView* dataTableView_;
  DataTableModel* model_;
  CurrentDataTableModel* currentModel_;
  QSortFilterProxyModel* sortModel_;
  std::shared_ptr<kelCore::Clock::ModeChangeObserver> observer_;
};

}
