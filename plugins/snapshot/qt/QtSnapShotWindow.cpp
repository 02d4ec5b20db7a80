/*
 * Builds the dock window for the snapshot engine and keeps the two in step. Values travel two
 * ways: the public setters put the engine's settings into the widgets, mostly with signals blocked
 * so that nothing echoes back, while the private slots carry the user's edits to the engine. Until
 * setSnapShot hands over an engine, edits change the widgets alone. The list of tabs exists in the
 * Qt plotting host only; there the check marks in the model are the master copy, pushed to the
 * engine whenever they change or the list is rebuilt.
 */
#include "plugins/snapshot/qt/QtSnapShotWindow.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PILintraTabs.h"
#include "plugins/snapshot/SnapShot.h"
#include "qttoolkit/widgets/DirectorySelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace SnapShotPlugin {

namespace {

/// The variables menu: shown text and the variable it appends (none for the first item).
const std::pair<const char*, const char*> VARIABLES[] = {{"${}", nullptr}, {"Time Stamp", "%TIME%"},
  {"Year", "%YYYY%"}, {"Month", "%MO%"}, {"Day", "%DD%"}, {"Hour", "%HH%"}, {"Min", "%MI%"}, {"Sec", "%SS%"},
  {"Milliseconds", "%MSEC%"}};

// The limit of the spin box, far below the engine's own maximum, so a value typed here never sets
// off the engine's warning.
constexpr int MAXIMUM_INTERVAL = 9999;

QString fromUtf8(const std::string& text)
{
  return QString::fromStdString(text);
}

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
  widget->setObjectName(name);
  return widget;
}

}

QtSnapShotWindow::QtSnapShotWindow(QMainWindow* mainWindow)
  : kelQt::DockWidget(tr("Snapshot Window"), mainWindow),
    isQtPlotHost_(PILintra::runningInLintra10())
{
  // Comes first, since everything below works on the widgets it creates.
  buildForm_();
  tabsGroupBox_->setVisible(isQtPlotHost_);
  // Without this model the tab functions return early, which is how the other hosts get by with
  // the group hidden.
  if (isQtPlotHost_)
  {
    tabModel_ = new QStandardItemModel(this);
    tabsTableView_->setModel(tabModel_);
    connect(tabModel_, &QStandardItemModel::dataChanged, this, &QtSnapShotWindow::applyTabData_);
    // Set before its signal is connected further down, so that this default is not taken for a
    // choice of the user and sent on.
    saveActiveCheckBox_->setChecked(true);
    refreshTabList_();
  }
  stopButton_->setEnabled(false);
  saveDirSelector_->setToolTip(kelQt::formatTooltip(tr("Save Directory"), tr("Browse for output directory.")));
  filenameEdit_->setToolTip(kelQt::formatTooltip(tr("Filename"), tr("Set output filename.")));
  variableCombo_->setToolTip(kelQt::formatTooltip(tr("Add Variables"), tr("Add variables to filename text.")));
  extensionCombo_->setToolTip(kelQt::formatTooltip(tr("Choose Extension"), tr("Choose ouput file type extension.")));
  useScenarioTimeCheck_->setToolTip(kelQt::formatTooltip(tr("Use Scenario Time"),
    tr("Indicates time source to use when resolving time variables. Uses system time if unchecked.")));
  intervalSpinBox_->setToolTip(kelQt::formatTooltip(tr("Set Interval"),
    tr("Defines the number of seconds between snapshots when timer is started.")));
  // Connected last, after the form has been filled: adding the combo box entries and checking the
  // boxes also emits signals, which would otherwise reach the slots as edits.
  connect(saveDirSelector_, &kelQt::DirectorySelectorWidget::directoryChanged, this, &QtSnapShotWindow::setSaveDir_);
  connect(filenameEdit_, &QLineEdit::textChanged, this, &QtSnapShotWindow::setFilename_);
  connect(extensionCombo_, &QComboBox::currentTextChanged, this, &QtSnapShotWindow::setFileExtension_);
  // The overload is named because Qt 5 has a currentIndexChanged for an int and another for a
  // string.
  connect(variableCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QtSnapShotWindow::addVariable);
  connect(useScenarioTimeCheck_, &QCheckBox::toggled, this, &QtSnapShotWindow::setUseScenarioTime_);
  connect(intervalSpinBox_, QOverload<int>::of(&QSpinBox::valueChanged), this, &QtSnapShotWindow::setInterval_);
  connect(saveActiveCheckBox_, &QCheckBox::toggled, this, &QtSnapShotWindow::setSaveCurrentPlotTab_);
  connect(checkAllButton_, &QPushButton::clicked, this, &QtSnapShotWindow::checkAllTabs_);
  connect(refreshButton_, &QPushButton::clicked, this, &QtSnapShotWindow::refreshTabList_);
  connect(snapShotButton_, &QPushButton::clicked, this, &QtSnapShotWindow::takeSnapShot);
  connect(startButton_, &QPushButton::clicked, this, &QtSnapShotWindow::startTimer);
  connect(stopButton_, &QPushButton::clicked, this, &QtSnapShotWindow::stopTimer);
}

QtSnapShotWindow::~QtSnapShotWindow() = default;

// Fills in the widget members and connects nothing; the constructor does that afterwards. The tab
// group is built in every host, and the constructor hides it where it has no use.
void QtSnapShotWindow::buildForm_()
{
  auto* form = named(new QWidget(this), "QtSnapShotWindow");
  auto* layout = new QVBoxLayout(form);

  auto* output = named(new QGroupBox(tr("Output Options:"), form), "outputGroupBox");
  auto* outputLayout = new QVBoxLayout(output);
  auto* directoryRow = new QHBoxLayout;
  directoryRow->addWidget(new QLabel(tr("Directory:"), output));
  saveDirSelector_ = named(new kelQt::DirectorySelectorWidget(output), "saveDirSelector");
  saveDirSelector_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  directoryRow->addWidget(saveDirSelector_);
  outputLayout->addLayout(directoryRow);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(tr("File Name:"), output));
  filenameEdit_ = named(new QLineEdit(output), "filenameEdit");
  nameRow->addWidget(filenameEdit_);
  variableCombo_ = named(new QComboBox(output), "variableCombo");
  // The first entry carries an empty QVariant, by which addVariable knows that there is nothing to
  // append.
  for (const auto& [text, variable] : VARIABLES)
    variableCombo_->addItem(text, variable ? QVariant(QString(variable)) : QVariant());
  nameRow->addWidget(variableCombo_);
  extensionCombo_ = named(new QComboBox(output), "extensionCombo");
  extensionCombo_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  // The entries are the engine's own extension texts, without a dot, because setFileExtension
  // finds them by exact match.
  extensionCombo_->addItem(SnapShot::EXT_JPG);
  extensionCombo_->addItem(SnapShot::EXT_PNG);
  nameRow->addWidget(extensionCombo_);
  outputLayout->addLayout(nameRow);
  auto* timeRow = new QHBoxLayout;
  useScenarioTimeCheck_ = named(new QCheckBox(tr("Use Scenario Time"), output), "useScenarioTimeCheck");
  useScenarioTimeCheck_->setChecked(true);
  timeRow->addWidget(useScenarioTimeCheck_);
  timeRow->addWidget(new QLabel(tr("Seconds Between Snapshots:"), output));
  intervalSpinBox_ = named(new QSpinBox(output), "intervalSpinBox");
  // Zero is a valid choice: the engine then takes a picture at every draw while its timer runs.
  intervalSpinBox_->setRange(0, MAXIMUM_INTERVAL);
  intervalSpinBox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  timeRow->addWidget(intervalSpinBox_);
  outputLayout->addLayout(timeRow);
  layout->addWidget(output);

  tabsGroupBox_ = named(new QGroupBox(tr("Tabs to Save"), form), "tabsGroupBox");
  auto* tabsLayout = new QVBoxLayout(tabsGroupBox_);
  tabsTableView_ = named(new QTableView(tabsGroupBox_), "tabsTableView");
  // The text of a row is the key under which its tab is known to the engine, so it must not be
  // edited. The check boxes still work.
  tabsTableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabsTableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabsTableView_->setShowGrid(false);
  tabsTableView_->setGridStyle(Qt::NoPen);
  tabsTableView_->setCornerButtonEnabled(false);
  tabsTableView_->horizontalHeader()->setVisible(false);
  tabsTableView_->horizontalHeader()->setStretchLastSection(true);
  tabsTableView_->horizontalHeader()->setHighlightSections(false);
  tabsTableView_->verticalHeader()->setVisible(false);
  // With the default and the minimum height at 0, the rows get their height from the
  // resizeRowsToContents call in refreshTabList_.
  tabsTableView_->verticalHeader()->setDefaultSectionSize(0);
  tabsTableView_->verticalHeader()->setMinimumSectionSize(0);
  tabsTableView_->verticalHeader()->setHighlightSections(false);
  tabsLayout->addWidget(tabsTableView_);
  saveActiveCheckBox_ = named(new QCheckBox(tr("Save Active Tab"), tabsGroupBox_), "saveActiveCheckBox");
  tabsLayout->addWidget(saveActiveCheckBox_);
  auto* tabButtons = new QHBoxLayout;
  checkAllButton_ = named(new QPushButton(tr("Check All"), tabsGroupBox_), "checkAllButton");
  refreshButton_ = named(new QPushButton(tr("Refresh"), tabsGroupBox_), "refreshButton");
  tabButtons->addWidget(checkAllButton_);
  tabButtons->addWidget(refreshButton_);
  tabButtons->addStretch();
  tabsLayout->addLayout(tabButtons);
  layout->addWidget(tabsGroupBox_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  snapShotButton_ = named(new QPushButton(tr("Take One Snapshot"), form), "snapShotButton");
  startButton_ = named(new QPushButton(tr("Start"), form), "startButton");
  stopButton_ = named(new QPushButton(tr("Stop"), form), "stopButton");
  for (QPushButton* button : {snapShotButton_, startButton_, stopButton_})
    buttons->addWidget(button);
  layout->addLayout(buttons);
  layout->addStretch();
  setWidget(form);
}

// Loads the form from the engine. Null detaches it: the widgets keep what they show, and later
// edits go nowhere.
void QtSnapShotWindow::setSnapShot(SnapShot* snapShot)
{
  snapShot_ = snapShot;
  if (!snapShot_)
    return;
  setSaveDir(snapShot_->getSaveDir());
  setFilename(snapShot_->getFilename());
  setFileExtension(snapShot_->getFileExtension());
  setUseScenarioTime(snapShot_->getUseScenarioTime());
  setInterval(snapShot_->getInterval());
  setSaveCurrentPlotTab(snapShot_->getSaveCurrentPlotTab());
  // The timer may be running already, so the buttons follow the engine's state instead of assuming
  // a stopped one.
  showTimerRunning_(snapShot_->isTimerStarted());
  // The tabs go the other way, from the window to the engine, because the engine does not store
  // its selection and starts with none.
  if (isQtPlotHost_)
    applyAllTabData_();
}

// The blocker lives until the end of the function, so directoryChanged is not emitted to the slot
// and the engine does not get its own value back.
void QtSnapShotWindow::setSaveDir(const std::string& directory)
{
  const QSignalBlocker blocker(saveDirSelector_);
  saveDirSelector_->setDirectory(fromUtf8(directory));
}

void QtSnapShotWindow::setFilename(const std::string& pattern)
{
  const QSignalBlocker blocker(filenameEdit_);
  filenameEdit_->setText(fromUtf8(pattern));
}

void QtSnapShotWindow::setFileExtension(const std::string& extension)
{
  // The match is exact: "png" is found, but "PNG" or a type that is not offered is not, and the
  // box then stays as it was.
  const int index = extensionCombo_->findText(fromUtf8(extension), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0)
    return;
  const QSignalBlocker blocker(extensionCombo_);
  extensionCombo_->setCurrentIndex(index);
}

void QtSnapShotWindow::setInterval(int seconds)
{
  const QSignalBlocker blocker(intervalSpinBox_);
  // The spin box clamps to its range: 20000 is shown as 9999. As the signal is blocked, the engine
  // keeps 20000 until the user changes the value.
  intervalSpinBox_->setValue(seconds);
}

void QtSnapShotWindow::setUseScenarioTime(bool use)
{
  const QSignalBlocker blocker(useScenarioTimeCheck_);
  useScenarioTimeCheck_->setChecked(use);
}

// Not blocked, unlike the setters above: a change emits toggled and so reaches the engine as well.
// Coming from setSnapShot, it stores the value the engine already has.
void QtSnapShotWindow::setSaveCurrentPlotTab(bool save)
{
  saveActiveCheckBox_->setChecked(save);
}

void QtSnapShotWindow::setPlotTabActive(const std::string& tab, bool active)
{
  if (!tabModel_)
    return;
  // Not blocked either: a changed check mark emits dataChanged, and applyTabData_ passes it to the
  // engine. A name without a row changes nothing.
  for (QStandardItem* item : tabModel_->findItems(fromUtf8(tab), Qt::MatchExactly | Qt::MatchCaseSensitive))
    item->setCheckState(active ? Qt::Checked : Qt::Unchecked);
}

void QtSnapShotWindow::takeSnapShot()
{
  if (snapShot_)
    snapShot_->takeSnapShot();
}

// Does nothing without an engine, so that the buttons cannot show a timer that is not running.
void QtSnapShotWindow::startTimer()
{
  if (!snapShot_)
    return;
  showTimerRunning_(true);
  snapShot_->startTimer();
}

void QtSnapShotWindow::stopTimer()
{
  if (!snapShot_)
    return;
  showTimerRunning_(false);
  snapShot_->stopTimer();
}

void QtSnapShotWindow::showTimerRunning_(bool running)
{
  // The clock is locked because the engine decides about replay from it when the timer starts, and
  // a later change would not be followed. Directory, name and type stay open, as the engine reads
  // them afresh for each picture. The vector gives the three widget types a common one to loop
  // over.
  for (QWidget* widget : std::vector<QWidget*>{useScenarioTimeCheck_, intervalSpinBox_, startButton_})
    widget->setEnabled(!running);
  stopButton_->setEnabled(running);
}

void QtSnapShotWindow::addVariable(int varIndex)
{
  const QString variable = variableCombo_->itemData(varIndex).toString();
  // Appends to the engine's pattern: "img" and the entry for the year give "img%YYYY%". setText
  // emits textChanged, through which setFilename_ stores the result, so the next variable goes
  // after this one.
  if (snapShot_ && !variable.isEmpty())
    filenameEdit_->setText(fromUtf8(snapShot_->getFilename()) + variable);
}

void QtSnapShotWindow::setSaveDir_(const QString& saveDir)
{
  if (snapShot_)
    snapShot_->setSaveDir(saveDir.toStdString());
}

// Runs at every change of the text, so the engine also sees the half-typed names.
void QtSnapShotWindow::setFilename_(const QString& filename)
{
  if (snapShot_)
    snapShot_->setFilename(filename.toStdString());
}

void QtSnapShotWindow::setFileExtension_(const QString& fileExt)
{
  if (snapShot_)
    snapShot_->setFileExtension(fileExt.toStdString());
}

void QtSnapShotWindow::setInterval_(int intervalSeconds)
{
  if (snapShot_)
    snapShot_->setInterval(intervalSeconds);
}

void QtSnapShotWindow::setUseScenarioTime_(bool useScenarioTime)
{
  if (snapShot_)
    snapShot_->setUseScenarioTime(useScenarioTime);
}

void QtSnapShotWindow::setSaveCurrentPlotTab_(bool saveCurrentTab)
{
  if (snapShot_)
    snapShot_->setSaveCurrentPlotTab(saveCurrentTab);
}

void QtSnapShotWindow::checkAllTabs_()
{
  if (!tabModel_)
    return;
  // Each row that was unchecked emits dataChanged, so the engine is told row by row.
  for (int row = 0; row < tabModel_->rowCount(); ++row)
    tabModel_->item(row)->setCheckState(Qt::Checked);
}

// Brings the rows in line with the host's tabs. With rows A and B and the host listing B and C, A
// is removed, B keeps its mark, and C is added checked.
void QtSnapShotWindow::refreshTabList_()
{
  if (!tabModel_)
    return;
  std::vector<std::string> names;
  if (PILintra::getTabNames(&names) == 0)
  {
    // The engine is not told, and need not be: it takes no tab that the host does not list.
    tabModel_->clear();
    return;
  }
  // Rows of tabs that are still there keep their check marks; new tabs come last, checked.
  for (int row = 0; row < tabModel_->rowCount();)
  {
    const auto name = std::find(names.begin(), names.end(), tabModel_->item(row)->text().toStdString());
    if (name == names.end())
    {
      // The next row moves up into this place, so the index must not advance.
      tabModel_->removeRow(row);
      continue;
    }
    // What is left in the list after the loop are the new tabs. Taking out one entry per row also
    // pairs off tabs with equal names one to one.
    names.erase(name);
    ++row;
  }
  for (const std::string& name : names)
  {
    auto* item = new QStandardItem(fromUtf8(name));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The item is in no model yet, so this emits no dataChanged; the engine learns of it from
    // applyAllTabData_ below.
    item->setCheckState(Qt::Checked);
    tabModel_->appendRow(item);
  }
  applyAllTabData_();
  tabsTableView_->resizeRowsToContents();
}

void QtSnapShotWindow::applyAllTabData_()
{
  // An empty model has no last row to make an index from, hence the test; with three rows the
  // range is 0 to 2.
  if (tabModel_ && tabModel_->rowCount() > 0)
    applyTabData_(tabModel_->index(0, 0), tabModel_->index(tabModel_->rowCount() - 1, 0));
}

// Serves both the model's dataChanged signal, with the rows that changed, and applyAllTabData_,
// with all of them. Sending a state again does no harm, as the engine keeps the names in a set.
void QtSnapShotWindow::applyTabData_(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
  // Also covers the time before setSnapShot, when the list is already filled but there is no
  // engine to tell.
  if (!topLeft.isValid() || !bottomRight.isValid() || !snapShot_ || bottomRight.row() < topLeft.row())
    return;
  for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
  {
    const QStandardItem* item = tabModel_->item(row);
    snapShot_->setPlotTabActive(item->text().toStdString(), item->checkState() == Qt::Checked);
  }
}

}
