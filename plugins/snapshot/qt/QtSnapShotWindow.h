#pragma once

#include <string>

#include "qttoolkit/widgets/DockWidget.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMainWindow;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
namespace kelQt {
class DirectorySelectorWidget;
}

namespace SnapShotPlugin {

class SnapShot;

/// The snapshot tool's dock window in the Qt hosts: it shows and edits the snapshot engine's
/// settings, takes one picture or starts and stops the timer, and in the Qt plotting program
/// lists the plot tabs with a check mark for each tab to save.
class QtSnapShotWindow : public kelQt::DockWidget
{
  Q_OBJECT

public:
  explicit QtSnapShotWindow(QMainWindow* mainWindow);
  ~QtSnapShotWindow() override;

  /// Binds the engine and shows its settings.
  void setSnapShot(SnapShot* snapShot);

  // The engine's values changed from outside: shown without being sent back.
  void setSaveDir(const std::string& directory);
  void setFilename(const std::string& pattern);
  /// Selects the extension of that exact text; another text changes nothing.
  void setFileExtension(const std::string& extension);
  void setInterval(int seconds);
  void setUseScenarioTime(bool use);
  /// Sets "Save Active Tab", which tells the engine.
  void setSaveCurrentPlotTab(bool save);
  /// Checks or clears the tab's row, which tells the engine.
  void setPlotTabActive(const std::string& tab, bool active);

public slots:
  void takeSnapShot();
  void startTimer();
  void stopTimer();

private slots:
  void addVariable(int varIndex);
  void setSaveDir_(const QString& saveDir);
  void setFilename_(const QString& filename);
  void setFileExtension_(const QString& fileExt);
  void setInterval_(int intervalSeconds);
  void setUseScenarioTime_(bool useScenarioTime);
  void setSaveCurrentPlotTab_(bool saveCurrentTab);
  void checkAllTabs_();
  void refreshTabList_();
  void applyTabData_(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
  void buildForm_();
  void applyAllTabData_();
  /// The timer controls of a running (or stopped) timer.
  void showTimerRunning_(bool running);

  kelQt::DirectorySelectorWidget* saveDirSelector_;
  QLineEdit* filenameEdit_;
  QComboBox* variableCombo_;
  QComboBox* extensionCombo_;
  QCheckBox* useScenarioTimeCheck_;
  QSpinBox* intervalSpinBox_;
  QGroupBox* tabsGroupBox_;
  QTableView* tabsTableView_;
  QCheckBox* saveActiveCheckBox_;
  QPushButton* checkAllButton_;
  QPushButton* refreshButton_;
  QPushButton* snapShotButton_;
  QPushButton* startButton_;
  QPushButton* stopButton_;
  QStandardItemModel* tabModel_ = nullptr;
  SnapShot* snapShot_ = nullptr;
  const bool isQtPlotHost_;
};

}
