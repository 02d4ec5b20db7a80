/*
 * Builds the editor window and passes news between the host, the entity list and the tool tabs.
 * Host events, mouse events, unit changes and service signals come in through the dialog, which
 * loops over the tabs in index order. The active tab is tracked in currentTab_, apart from the tab
 * widget's own index, so that a switch can be refused after Qt has made it. Tabs may be added only
 * after construction, and the service callback must be removed before the dialog's members go.
 */
#include "plugins/scenarioeditor/shell/MainDialog.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include "pluginapi/ModifiedEntities.h"
#include "pluginapi/ScenarioReplacing.h"
#include "pluginapi/ServiceNames.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/common/pluginutils/qt/QtCategoryFilter.h"
#include "plugins/common/pluginutils/qt/SerializeTreeFilters.h"
#include "plugins/common/pluginutils/qt/TypeFilter.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/ManualMergeTab.h"
#include "plugins/scenarioeditor/shell/MenuInfo.h"
#include "plugins/scenarioeditor/shell/QtCenterEntity.h"
#include "plugins/scenarioeditor/shell/TabWidget.h"
#include "plugins/scenarioeditor/shell/UnitSettings.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"

namespace QtSep
{

namespace
{

/// The signals of the signal service that the dialog hears.
const char* const HEARD_SIGNALS[] = {PluginClient::Interfaces::ENTITY_DATA_MODIFIED,
  PluginClient::Interfaces::SCENARIO_REPLACING};

}

MainDialog::MainDialog(ActionManager& actions, QWidget* parent, const ModelFactory& makeModel)
  : kelQt::DockWidget(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), actions_(actions)
{
  // An entity newly added through an action becomes the list's selection.
  connect(&actions_, &ActionManager::entityAdded, this, &MainDialog::setSelectedEntity_);

  auto* form = new QWidget;
  form->setObjectName("MainDialog");
  form->resize(737, 521);
  auto* layout = new QVBoxLayout(form);
  layout->setObjectName("verticalLayout");
  layout->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Horizontal, form);
  splitter->setObjectName("splitter");
  splitter->setFrameShadow(QFrame::Plain);
  splitter->setMidLineWidth(0);
  composite_ = new kelQt::EntityTreeComposite(splitter);
  composite_->setObjectName("entityTreeComposite");
  // Double click and "Center On Selection" centre the current view on the picked entities.
  centerEntity_ = new PluginUtils::QtCenterEntity(*composite_, this);
  // Needs centerEntity_, so it has to follow the line that makes it.
  applyTimeFormat_();
  tabs_ = new QTabWidget(splitter);
  tabs_->setObjectName("tabWidget");
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  policy.setHorizontalStretch(1);
  policy.setVerticalStretch(0);
  policy.setHeightForWidth(tabs_->sizePolicy().hasHeightForWidth());
  tabs_->setSizePolicy(policy);
  splitter->addWidget(composite_);
  splitter->addWidget(tabs_);
  layout->addWidget(splitter);
  form->setWindowTitle(tr("Qt Scenario Editor"));
  tabs_->setCurrentIndex(-1);
  setWidget(form);
  setWindowTitle("Scenario Editor");
  setObjectName("ScenarioEditorMainDialog");

  model_ = makeModel ? makeModel(this) : nullptr;
  if (!model_)
    model_ = new PluginUtils::EntityTreeModel(this);
  model_->setToListView();
  model_->setIncludeScenario(true);
  composite_->setModel(model_);
  composite_->addEntityFilter(new PluginUtils::TypeFilter(DOVeri::PI_OBJECT_ALL, true));
  categoryFilter_ = new PluginUtils::QtCategoryFilter(true, true);
  composite_->addEntityFilter(categoryFilter_);
  // Restored only after both filters are on the composite, so that the saved settings meet the
  // full set.
  PluginUtils::SerializeTreeFilters::restoreFromSettings(*composite_, MAIN_DIALOG_SETTINGS_KEY);

  auto* timer = new QTimer(this);
  timer->setInterval(CATEGORY_SYNC_INTERVAL_MS);
  // The cast picks the overload without parameters, as a plain member pointer would be ambiguous.
  connect(timer, &QTimer::timeout, categoryFilter_,
          static_cast<void (PluginUtils::QtCategoryFilter::*)()>(&PluginUtils::QtCategoryFilter::synchronizeToScenario));
  timer->start();

  composite_->setTreeViewActionEnabled(true);
  composite_->setShowTreeOptionsInMenu(true);
  connect(composite_, &kelQt::EntityTreeComposite::rightClickMenuRequested, this, &MainDialog::updateRightClickMenu_);
  QTreeView* view = composite_->view();
  view->setDragDropMode(QAbstractItemView::DragDrop);
  view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view->setDragEnabled(true);
  view->setAcceptDrops(true);
  view->setDropIndicatorShown(true);
  view->setDefaultDropAction(Qt::MoveAction);

  connect(tabs_, &QTabWidget::currentChanged, this, &MainDialog::setTabWidget_);
  // No tab exists yet, so this only moves currentTab_ from -1 to 0. When the first tab arrives and
  // Qt reports index 0 as current, setTabWidget_ sees no change, and addTab does the activation
  // once.
  setTabWidget_(0);

  signalClient_.bind(PluginClient::Interfaces::SIGNAL_SERVICE_NAME);
  // Without the service no callback is made, and the window works on without hearing modifications
  // or replacements.
  if (signalClient_.isValid())
  {
    signalsCallback_ = std::make_unique<SignalsCallback>(*this);
    for (const char* signal : HEARD_SIGNALS)
      signalClient_.getInterface()->addCallback(signal, signalsCallback_.get());
  }
}

MainDialog::~MainDialog()
{
  // The composite is a child widget and is still alive here; it goes only in the base class
  // destructor.
  PluginUtils::SerializeTreeFilters::saveToSettings(*composite_, MAIN_DIALOG_SETTINGS_KEY);
  // The service holds a raw pointer to the callback, so each registration is taken back before the
  // unique_ptr frees it and before the client is unbound.
  if (signalsCallback_ && signalClient_.isValid())
    for (const char* signal : HEARD_SIGNALS)
      signalClient_.getInterface()->removeCallback(signal, signalsCallback_.get());
  signalClient_.unbind(PluginClient::Interfaces::SIGNAL_SERVICE_NAME);
}

void MainDialog::listenToEvents(PIApplicationEvents_t event, void* data)
{
  // At a close the host has let go of the scenario's entities already: the list drops its selection of them first,
  // without telling the tabs, so that none of them asks the host about an entity gone while it drops what it holds.
  if (event == PI_APPEVENT_CLOSEFILE)
  {
    // The blocker ends with this block, so later selection changes are signalled again.
    const QSignalBlocker quiet(composite_);
    composite_->clearSelection();
  }
  // The order keeps the model at least as full as the tabs expect: for a removal the tabs let go
  // while the row still exists, and for other events the model is up to date before a tab looks at
  // it.
  const bool entitiesGo = event == PI_APPEVENT_CLOSEFILE || event == PI_APPEVENT_REMOVEOBJECT;
  if (!entitiesGo)
    model_->listenToEvents(event, data);
  for (int index = 0; index < tabs_->count(); ++index)
    tab_(index)->listenToEvents(event, data);
  if (entitiesGo)
    model_->listenToEvents(event, data);
}

int MainDialog::handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event)
{
  for (int index = 0; index < tabs_->count(); ++index)
  {
    // Tab order is priority: once a tab returns non-zero, those after it do not see the event.
    if (tab_(index)->handleMouseEvent(type, event) != 0)
      return 1;
  }
  return 0;
}

void MainDialog::updateRightClickMenu_(QMenu* menu)
{
  std::vector<uint64_t> ids;
  for (uint64_t id : composite_->selectedItems())
    ids.push_back(id);
  // An empty selection stands for the scenario, whose id is 0.
  if (ids.empty())
    ids.push_back(0);
  std::vector<MenuInfo*> records;
  actions_.menuRequested(ids, records);
  // The sort is stable, so records of equal weight stay in the order in which the actions gave
  // them.
  std::stable_sort(records.begin(), records.end(), sortByWeight);
  if (!records.empty())
  {
    menu->addSeparator();
    updateMenuInfoToMenu_(records, menu);
  }
  // The menu took over only the QActions and names, so the records, which this method owns, can go
  // now.
  for (MenuInfo* record : records)
    delete record;
}

void MainDialog::updateMenuInfoToMenu_(const std::vector<MenuInfo*>& records, QMenu* menu) const
{
  for (MenuInfo* record : records)
  {
    // Submenus are filled by recursion in their stored order, since the sort by weight covers only
    // the top level. A record that is neither submenu nor action gives a separator.
    if (const auto* submenu = dynamic_cast<SubmenuInfo*>(record))
      updateMenuInfoToMenu_(submenu->items, menu->addMenu(QString::fromStdString(submenu->name)));
    else if (const auto* entry = dynamic_cast<ActionInfo*>(record))
      menu->addAction(entry->action);
    else
      menu->addSeparator();
  }
}

void MainDialog::setTabWidget_(int newTab)
{
  // Also ends the nested call that comes from switching back below.
  if (newTab == currentTab_)
    return;
  TabWidget* current = tab_(currentTab_);
  if (current && current->dirty())
  {
    const QMessageBox::StandardButton answer = QMessageBox::question(this, "Unsaved Changes",
      "Switching tabs will result in loss of unsaved changes.  Still switch tabs?",
      QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer == QMessageBox::No)
    {
      // Qt has already shown the new tab by now. With tab 1 dirty and tab 3 clicked, a No sets
      // index 1 again; that signal re-enters this method, finds 1 equal to currentTab_ and
      // returns. This works only because currentTab_ has not been changed yet.
      tabs_->setCurrentIndex(currentTab_);
      return;
    }
  }
  // The old tab is deactivated before the new one is activated, so the two are not active
  // together.
  if (current)
    current->setTabActive(false);
  currentTab_ = newTab;
  if (TabWidget* next = tab_(currentTab_))
    next->setTabActive(true);
}

void MainDialog::addTab(TabWidget* tab, const QString& title)
{
  // The dialog made index 0 current before it had tabs, so the tab there is activated here.
  if (tabs_->addTab(tab, title) == currentTab_)
    tab->setTabActive(true);
}

void MainDialog::addPointEditorTab(TabWidget* tab, const QString& title)
{
  addTab(tab, title);
  pointEditorTab_ = tab;
}

void MainDialog::addManualMergeTab(ManualMergeTab* tab, const QString& title)
{
  addTab(tab, title);
  manualMergeTab_ = tab;
}

void MainDialog::startPointEdit(const QList<uint64_t>& ids)
{
  // Switching comes before selecting, so a refused switch leaves the list's selection alone.
  if (!makeCurrent_(pointEditorTab_))
    return;
  composite_->setSelected(ids);
}

void MainDialog::startManualMerge(const QList<uint64_t>& ids)
{
  if (!makeCurrent_(manualMergeTab_))
    return;
  // The order matters: the merge list is emptied first, and the selection must be set before
  // addSelectedPlatforms, which works from it.
  manualMergeTab_->clearAll();
  composite_->setSelected(ids);
  manualMergeTab_->addSelectedPlatforms();
}

bool MainDialog::makeCurrent_(QWidget* tab)
{
  if (!tab)
    return false;
  tabs_->setCurrentWidget(tab);
  // The switch runs setTabWidget_ within the call above, and a No there brings the old tab back;
  // only the widget that is current afterwards tells the outcome.
  return tabs_->currentWidget() == tab;
}

void MainDialog::setSelectedEntity_(DOVeri::UniqueID_t id)
{
  if (id != 0)
    composite_->setSelected(id);
}

void MainDialog::refreshEntities_(const std::vector<uint64_t>& ids)
{
  // The rows are refreshed before the tabs are told, so a tab that looks at the list finds the new
  // data.
  for (uint64_t id : ids)
    model_->refreshEntity(id);
  // Every tab hears it, the hidden ones too: a change to the scenario's reference year must reach a tab
  // before it shows times again.
  for (int index = 0; index < tabs_->count(); ++index)
    tab_(index)->entitiesModified(ids);
}

void MainDialog::applyUnitsChange()
{
  for (int index = 0; index < tabs_->count(); ++index)
    tab_(index)->applyUnitsChange();
  applyTimeFormat_();
}

void MainDialog::applyTimeFormat_()
{
  // Read at construction as well, so that the entry offers times as the other parts show them from the start.
  centerEntity_->setTimeFormat(static_cast<kelCore::TimeFormat>(PURegistry::loadReg(TIME_FORMAT_DEFAULT, TIME_FORMAT_KEY)));
  centerEntity_->setTimePrecision(
    static_cast<unsigned int>(PURegistry::loadReg(TIME_PRECISION_DEFAULT, TIME_PRECISION_KEY, 0, MAX_PRECISION)));
}

TabWidget* MainDialog::tab_(int index) const
{
  // The cast is unchecked, so each page of the tab host must be a TabWidget; addTab ensures this,
  // and pages added through tabHost() must keep to it. An index out of range, such as the initial
  // -1, gives null.
  return index < 0 || index >= tabs_->count() ? nullptr : static_cast<TabWidget*>(tabs_->widget(index));
}

void MainDialog::SignalsCallback::callback(const std::string&, PluginClient::Interfaces::SignalData* data)
{
  // The payload's type decides, not the signal's name; a null or other payload is ignored.
  if (const auto* modified = dynamic_cast<PluginClient::Interfaces::ModifiedEntities*>(data))
    dialog_.refreshEntities_(modified->ids);
  else if (auto* replacing = dynamic_cast<PluginClient::Interfaces::ScenarioReplacing*>(data))
    replacing->kept = replacing->kept || !dialog_.letScenarioGo_(QString::fromStdString(replacing->file));
}

bool MainDialog::letScenarioGo_(const QString& file) const
{
  for (int index = 0; index < tabs_->count(); ++index)
    if (!tab_(index)->letsScenarioGo(file))
      return false;
  // Reached also when there are no tabs, so an empty window does not hold the scenario back.
  return true;
}

}
