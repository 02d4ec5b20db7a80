/*
 * Builds a vertical stack of five tables and turns what the user does there into signals or saved
 * files. The models come from outside through the tree accessors; a table without a model saves
 * nothing and shows no row count. Clicks on stored rows and commands leave as timeRequested, while
 * the refresh button and a change of clock mode leave as updateDataList, so the panel reads no
 * entity data itself. The save actions and the clock observer work from construction on, but the
 * clicks and the button have no effect until connectSlots() has run.
 */
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include "extensions/databrowser/DataTabSaveFunctions.h"
#include "extensions/databrowser/EntityDataGui.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/qt/FileFailureBox.h"
#include "utils/qt/RefreshGroupBox.h"

namespace Orvane::DataBrowser
{

const QString EntityDataGui::SAVE_TABLE_REGISTRY_DIR = QStringLiteral("Private/LastDataTabFile");

namespace
{

const QString FILTER = QStringLiteral("CSV File (*.csv)\nAll Files (*)");

/// A table of one section of the panel.
QTreeView* newTree(const QString& objectName, bool currentTable)
{
  // The tree starts without a parent; it gets one when a layout takes it in, and is then deleted
  // with the panel. The flag separates the four read-only tables of current values and commands
  // from the stored data table, whose rows are selected whole.
  auto* tree = new QTreeView;
  tree->setObjectName(objectName);
  // With this policy the right-click menu is made of the actions added to the tree, which is how
  // the save entry added in the constructor appears.
  tree->setContextMenuPolicy(Qt::ActionsContextMenu);
  tree->setRootIsDecorated(false);
  // Lets the view take the height of one row for all of them, which keeps long tables quick; a row
  // of another height would be drawn wrongly.
  tree->setUniformRowHeights(true);
  tree->header()->setStretchLastSection(false);
  if (currentTable)
  {
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setIndentation(4);
    // The user cannot fold the nodes of these tables, so a group that is open stays open unless
    // code closes it.
    tree->setItemsExpandable(false);
    tree->setSortingEnabled(false);
    // Qt's style-dependent minimum would otherwise stop a column from being dragged very narrow.
    tree->header()->setMinimumSectionSize(0);
    tree->header()->setProperty("showSortIndicator", false);
  }
  else
  {
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setExpandsOnDoubleClick(false);
  }
  return tree;
}

/// A group box holding one table.
QGroupBox* newBox(const QString& objectName, const QString& title, QTreeView* tree)
{
  auto* box = new QGroupBox(title);
  box->setObjectName(objectName);
  // Constructing the layout with the box installs it there, and adding the tree makes the box its
  // parent.
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(tree);
  return box;
}

}

/// Refills the panel whenever the clock switches between file and live mode.
class EntityDataGui::TimeModeObserver : public kelCore::Clock::ModeChangeObserver
{
public:
  // The panel pointer is not owned, so the panel must take the observer off the clock before it is
  // destroyed.
  explicit TimeModeObserver(EntityDataGui* panel) : panel_(panel) {}
  void onModeChange(kelCore::Clock::Mode) override { panel_->updateVisibility_(); }
  void onDirectionChange(kelCore::TimeDirection) override {}
  void onScaleChange(double) override {}
  void onBoundsChange(const kelCore::TimeStamp&, const kelCore::TimeStamp&) override {}
  void onCanLoopChange(bool) override {}
  void onUserEditableChanged(bool) override {}

private:
  EntityDataGui* panel_;
};

// The trees are created in the initialiser list and the boxes around them in the body, because
// newBox() needs a finished tree. The clock is not owned and has to outlive the panel, whose
// destructor still calls it.
EntityDataGui::EntityDataGui(QWidget* parent, bool showPreferences, kelCore::Clock* clock)
  : QWidget(parent),
    propertiesTree_(newTree(QStringLiteral("propertiesTree"), true)),
    preferencesTree_(newTree(QStringLiteral("preferencesTree"), true)),
    currentStateTree_(newTree(QStringLiteral("currentStateTree"), true)),
    dataTree_(newTree(QStringLiteral("dataTree"), false)),
    commandsTree_(newTree(QStringLiteral("commandsTree"), true)),
    clock_(clock),
    dialogRunner_(std::make_shared<UTILS::DialogRunnerImpl>())
{
  setWindowTitle(QStringLiteral("Form"));
  commandsTree_->setSelectionMode(QAbstractItemView::SingleSelection);
  propertiesBox_ = newBox(QStringLiteral("propsGroupBox"), tr("Current Properties"), propertiesTree_);
  preferencesBox_ = newBox(QStringLiteral("currentDataGroupBox"), tr("Current Preferences"), preferencesTree_);
  currentStateBox_ = newBox(QStringLiteral("currentStateBox"), tr("Current Display State"), currentStateTree_);
  currentStateBox_->setToolTip(tr("State of the current display data, which includes any active adjustments from "
                                  "ground clamping, orientation clamping, etc."));
  dataBox_ = new UTILS::RefreshGroupBox;
  dataBox_->setObjectName(QStringLiteral("dataPointGroupBox"));
  // The refresh box takes a single content widget, so the tree goes into a canvas whose layout
  // sets the margins.
  auto* canvas = new QWidget;
  canvas->setObjectName(QStringLiteral("canvas"));
  auto* canvasLayout = new QVBoxLayout(canvas);
  canvasLayout->setContentsMargins(0, 4, 0, 0);
  canvasLayout->addWidget(dataTree_);
  dataBox_->setWidget(canvas);
  commandsBox_ = newBox(QStringLiteral("commandsGroupBox"), tr("Commands"), commandsTree_);
  commandsBox_->setToolTip(tr("In File Mode select an item to set Scenario time"));

  // Each splitter parts one section from the rest, so that every border can be dragged.
  auto* layout = new QVBoxLayout(this);
  // Works from the bottom up: the first pass puts the stored data above the commands, the next
  // puts the display state above that pair, and so on. After four passes the outermost splitter
  // has the properties on top, so the list order is the reverse of the order on screen.
  QWidget* rest = commandsBox_;
  for (QWidget* section : {static_cast<QWidget*>(dataBox_), static_cast<QWidget*>(currentStateBox_),
         static_cast<QWidget*>(preferencesBox_), static_cast<QWidget*>(propertiesBox_)})
  {
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(section);
    splitter->addWidget(rest);
    rest = splitter;
  }
  layout->addWidget(rest);

  // Pairs each table that can be saved with its slot; the current state table gets no save entry
  // here.
  const std::pair<QTreeView*, void (EntityDataGui::*)()> savers[] = {{propertiesTree_, &EntityDataGui::saveProperties_},
    {preferencesTree_, &EntityDataGui::savePreferences_}, {dataTree_, &EntityDataGui::saveData_},
    {commandsTree_, &EntityDataGui::saveCommands_}};
  for (const auto& [tree, saver] : savers)
  {
    // The loop adds a separate action per tree, with the tree as parent, so each menu entry leads
    // to the slot of its own table.
    auto* action = new QAction(tr("&Save to File..."), tree);
    tree->addAction(action);
    connect(action, &QAction::triggered, this, saver);
  }
  if (clock_ != nullptr)
  {
    observer_ = std::make_shared<TimeModeObserver>(this);
    clock_->registerModeChangeCallback(observer_);
  }
  // Gives the refresh button its first state. The signal this emits reaches no one outside, as
  // nobody can have connected to a panel still under construction.
  updateVisibility_();
  // The parameter hides the method of the same name, so the call needs the explicit this.
  this->showPreferences(showPreferences);
}

EntityDataGui::~EntityDataGui()
{
  // The observer keeps a bare pointer to this panel; left registered, it would call into a
  // destroyed object at the next mode change.
  if (clock_ != nullptr)
    clock_->removeModeChangeCallback(observer_);
}

void EntityDataGui::connectSlots()
{
  // Qt does not merge repeated connections, so a second call would make a single click emit
  // timeRequested twice.
  connect(dataBox_, &UTILS::RefreshGroupBox::refreshClicked, this, &EntityDataGui::updateDataClicked_);
  connect(dataTree_, &QTreeView::clicked, this, &EntityDataGui::listItemChanged_);
  connect(commandsTree_, &QTreeView::clicked, this, &EntityDataGui::listItemChanged_);
}

QTreeView* EntityDataGui::propertiesTree() const { return propertiesTree_; }
QTreeView* EntityDataGui::preferencesTree() const { return preferencesTree_; }
QTreeView* EntityDataGui::currentStateTree() const { return currentStateTree_; }
QTreeView* EntityDataGui::dataTree() const { return dataTree_; }
QTreeView* EntityDataGui::commandsTree() const { return commandsTree_; }

void EntityDataGui::showProperties(bool show) { propertiesBox_->setVisible(show); }
void EntityDataGui::showPreferences(bool show) { preferencesBox_->setVisible(show); }
void EntityDataGui::showCurrentState(bool show) { currentStateBox_->setVisible(show); }
void EntityDataGui::showData(bool show) { dataBox_->setVisible(show); }
void EntityDataGui::showCommands(bool show) { commandsBox_->setVisible(show); }

void EntityDataGui::setCurrentStateTitle(const QString& title) { currentStateBox_->setTitle(title); }

void EntityDataGui::updateStoredDataPointCount()
{
  // Counts the top-level rows of the model the view holds now. Without a model the old suffix
  // stays.
  if (dataTree_->model() != nullptr)
    dataBox_->setSuffix(tr("%1 Stored Data Points ").arg(dataTree_->model()->rowCount()));
}

void EntityDataGui::listItemChanged_(const QModelIndex& index)
{
  // The model offers a row's time under Qt::UserRole. An index without one gives an invalid
  // variant and nothing is emitted, whereas a time of 0 is valid and is sent.
  const QVariant time = index.data(Qt::UserRole);
  if (time.isValid())
    emit timeRequested(time.toDouble());
}

void EntityDataGui::updateDataClicked_() { emit updateDataList(); }

void EntityDataGui::updateVisibility_()
{
  dataBox_->setRefreshEnabled(clock_ != nullptr && clock_->isLiveMode());
  // The request goes out on a change to either mode, not just on entering live mode.
  updateDataClicked_();
}

void EntityDataGui::setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> runner)
{
  // The runner must not be null, since saveToFile_() dereferences it when a write fails.
  dialogRunner_ = std::move(runner);
}

// Each saver passes the model its view holds at that moment, which may be a proxy, and a caption
// for the file dialog.
void EntityDataGui::saveProperties_() { saveToFile_(propertiesTree_->model(), tr("Save Properties to File")); }
void EntityDataGui::savePreferences_() { saveToFile_(preferencesTree_->model(), tr("Save Preferences to File")); }
void EntityDataGui::saveData_() { saveToFile_(dataTree_->model(), tr("Save Data to File")); }
void EntityDataGui::saveCommands_() { saveToFile_(commandsTree_->model(), tr("Save Commands to File")); }

void EntityDataGui::saveToFile_(const QAbstractItemModel* model, const QString& caption)
{
  // Before a model is set there is nothing to write, so the user is not even asked for a file.
  if (model == nullptr)
    return;
  // An empty name means that no file was chosen, and the save ends without a message.
  const QString fileName = kelQt::FileDialog::saveFile(this, caption, SAVE_TABLE_REGISTRY_DIR, FILTER);
  if (fileName.isEmpty())
    return;
  const UTILS::FileFailureBox failure;
  // Zero means success; any other result brings up the box, with the file name on its own line
  // below the text.
  if (DataTabSaveFunctions::saveToFile(*model, fileName) != 0)
    failure.show(*dialogRunner_, this, tr("Unable to Save File"),
      tr("Saving the file has failed.  Please see the console for more details.") + "\n\n" +
        tr("%1 was not saved:").arg(fileName));
}

}
