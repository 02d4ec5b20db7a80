#pragma once

#include <memory>
#include <QWidget>
#include "core/time/Clock.h"
#include "utils/qt/DialogRunnerApi.h"

class QAbstractItemModel;
class QGroupBox;
class QModelIndex;
class QTreeView;
namespace UTILS { class RefreshGroupBox; }

namespace Orvane::DataBrowser
{

/// The panel of an entity data tab: five sections stacked in splitters, from top to bottom the
/// current properties, current preferences, current display state, stored data points and commands,
/// each a table in a group box. A click on a stored row or command asks for its time; in live mode
/// the stored data refresh on demand. GUI thread only.
class EntityDataGui : public QWidget
{
  Q_OBJECT

public:
  /// The clock may be null; the panel then never enables its refresh button.
  EntityDataGui(QWidget* parent, bool showPreferences, kelCore::Clock* clock);
  ~EntityDataGui() override;

  /// Connects the refresh button and the clicks in the stored data and commands; called once, after
  /// the tab has set its models.
  void connectSlots();

  QTreeView* propertiesTree() const;
  QTreeView* preferencesTree() const;
  QTreeView* currentStateTree() const;
  QTreeView* dataTree() const;
  QTreeView* commandsTree() const;

  void showProperties(bool show);
  void showPreferences(bool show);
  void showCurrentState(bool show);
  void showData(bool show);
  void showCommands(bool show);

  void setCurrentStateTitle(const QString& title);
  /// Shows the number of stored rows beside the stored data title.
  void updateStoredDataPointCount();
  /// Runs the box of a failed save through the runner; Qt's own runs it by default.
  void setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> runner);

  /// The key under which the save dialog keeps its last folder.
  static const QString SAVE_TABLE_REGISTRY_DIR;
  /// The sort role of the proxies between the tables and their models.
  static const int SORT_ROLE = Qt::UserRole + 2;

signals:
  /// A stored row or command with a time (seconds from the reference year) was clicked.
  void timeRequested(double seconds);
  /// The stored data should be read again.
  void updateDataList();

private slots:
  void listItemChanged_(const QModelIndex& index);
  void updateDataClicked_();
  void saveProperties_();
  void savePreferences_();
  void saveData_();
  void saveCommands_();

private:
  class TimeModeObserver;

  /// Enables the refresh button in live mode only and asks for the stored data again.
  void updateVisibility_();
  /// Asks for a file and writes the table to it; tells the user when that fails.
  void saveToFile_(const QAbstractItemModel* model, const QString& caption);

  QGroupBox* propertiesBox_;
  QGroupBox* preferencesBox_;
  QGroupBox* currentStateBox_;
  UTILS::RefreshGroupBox* dataBox_;
  QGroupBox* commandsBox_;
  QTreeView* propertiesTree_;
  QTreeView* preferencesTree_;
  QTreeView* currentStateTree_;
  QTreeView* dataTree_;
  QTreeView* commandsTree_;
  kelCore::Clock* clock_;
  std::shared_ptr<kelCore::Clock::ModeChangeObserver> observer_;
  std::shared_ptr<UTILS::DialogRunnerApi> dialogRunner_;
};

}
