#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <QAbstractItemModel>
#include <QWidget>
#include "core/time/Clock.h"
#include "extensions/databrowser/DataBrowserTab.h"

class QSortFilterProxyModel;
class QTreeView;
class QTreeWidget;
namespace kelCore { class TextFormatter; }
namespace UTILS { class RefreshGroupBox; class UnitContext; }

namespace Orvane::DataBrowser
{

/// One stored name-value entry of an entity and the time it was stored at.
struct TimedEntry
{
  double time;
  std::string name;
  std::string value;
};

/// The stored entries of one entity as a flat table: time, name and value.
class TimedEntryModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  /// The titles of the name and value columns; sortRole gives each cell's sort value.
  TimedEntryModel(const kelCore::TextFormatter& formatter, const UTILS::UnitContext& unitContext,
    const QString& nameTitle, const QString& valueTitle, int sortRole, QObject* parent);

  void setEntries(std::vector<TimedEntry> entries);
  /// 0 with the time of the index's row; 1 for a row outside the table.
  int getTime(const QModelIndex& index, double& time) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private slots:
  void updateTimeHeader_();

private:
  const kelCore::TextFormatter& formatter_;
  const UTILS::UnitContext& unitContext_;
  const QString nameTitle_;
  const QString valueTitle_;
  const int sortRole_;
  std::vector<TimedEntry> entries_;
};

/**
 * A tab of name-value entries of the selected entities: above, the entries in force now, one row
 * per entity and name, rebuilt on every tick of the window's timer and keeping the selected row;
 * below, every stored entry of a single selected entity, newest first until the user sorts it
 * otherwise, rebuilt on fills only. A click on a stored entry asks for its time. In live mode the
 * stored list refreshes on demand.
 */
class EntriesDataTab : public QWidget, public DataBrowserTab
{
  Q_OBJECT
  Q_INTERFACES(Orvane::DataBrowser::DataBrowserTab)

public:
  /// The texts that tell the kind of entries.
  struct Texts
  {
    QString windowTitle;
    QString currentTitle;
    QString storedTitle;
    QString nameTitle;
    QString valueTitle;
  };

  /// The clock may be null; the refresh button then stays disabled.
  EntriesDataTab(kelCore::Clock* clock, const kelCore::TextFormatter& formatter, const UTILS::UnitContext& unitContext,
    const Texts& texts, int sortRole, QWidget* parent);
  ~EntriesDataTab() override;

  void fillTab(kelData::DataStore* dataStore, const QList<uint64_t>& ids) override;
  /// Rebuilds the entries in force; without a store or ids it empties them.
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
  /// A stored entry was clicked; its time in seconds from the store's reference year.
  void timeRequested(double time);
  /// The stored entries should be read again.
  void dataListUpdateRequested();

protected:
  /// The (name, value) pairs of the entity in force now.
  virtual std::vector<std::pair<std::string, std::string>> currentEntries_(const kelData::DataStore& dataStore,
    uint64_t id) const = 0;
  /// Every stored entry of the entity, in time order.
  virtual std::vector<TimedEntry> storedEntries_(const kelData::DataStore& dataStore, uint64_t id) const = 0;

  UTILS::RefreshGroupBox* storedGroup_() const;
  /// Shades every other row of both lists.
  void setAlternatingRowColors_(bool alternate);
  /// Makes every fill order the stored list newest first again; otherwise it keeps the user's sort.
  void setNewestFirstOnFill_(bool newestFirst);

private slots:
  void tableItemSelected_(const QModelIndex& index);

private:
  class TimeModeObserver;

  void updateCurrentData_(const kelData::DataStore& dataStore, const QList<uint64_t>& ids);
  void updateVisibility_();

  kelCore::Clock* const clock_;
  QWidget* currentBox_;
  QTreeWidget* currentStateView_;
  UTILS::RefreshGroupBox* storedBox_;
  QTreeView* dataTree_;
  TimedEntryModel* model_;
  std::unique_ptr<QSortFilterProxyModel> sortModel_;
  bool newestFirstOnFill_ = false;
  std::shared_ptr<kelCore::Clock::ModeChangeObserver> observer_;
};

/// The category values of the selected entities; a stored row is a record's first category.
class CategoryDataTab : public EntriesDataTab
{
  Q_OBJECT

public:
  CategoryDataTab(kelData::DataStore* dataStore, kelCore::Clock* clock, const kelCore::TextFormatter& formatter,
    const UTILS::UnitContext& unitContext, QWidget* parent);

protected:
  std::vector<std::pair<std::string, std::string>> currentEntries_(const kelData::DataStore& dataStore,
    uint64_t id) const override;
  std::vector<TimedEntry> storedEntries_(const kelData::DataStore& dataStore, uint64_t id) const override;
};

/// The generic data of the selected entities, or of the scenario (id 0): one row per tag.
class GenericDataTab : public EntriesDataTab
{
  Q_OBJECT

public:
  GenericDataTab(kelData::DataStore* dataStore, kelCore::Clock* clock, const kelCore::TextFormatter& formatter,
    const UTILS::UnitContext& unitContext, QWidget* parent);

  /// Rebuilds the current values; without a data store or a selection they stay as shown.
  void timerUpdate(kelData::DataStore* dataStore, const QList<uint64_t>& ids) override;

protected:
  std::vector<std::pair<std::string, std::string>> currentEntries_(const kelData::DataStore& dataStore,
    uint64_t id) const override;
  std::vector<TimedEntry> storedEntries_(const kelData::DataStore& dataStore, uint64_t id) const override;
};

}
