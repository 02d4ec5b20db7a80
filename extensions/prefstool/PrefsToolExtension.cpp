/*
 * Connects the preferences tool to the host. StartUp creates the field dictionaries, the rules
 * manager and the undo stack, then registers actions, a service, a menu listener and a startup
 * task; Close takes down what must not outlive the extension. The window is made when first needed
 * and destroyed when closed, so its state and selection are kept here between openings. A right
 * click stores the entity's id, which the chosen menu entry then uses up.
 */
#include "extensions/prefstool/PrefsToolExtension.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QUndoStack>
#include "core/text/FileUtils.h"
#include "kelData/DataStoreHelpers.h"
#include "kelNotify/Notify.h"
#include "kelNotify/NotifyContext.h"
#include "extensions/prefstool/files/PrefsSerialization.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/tabs/PrefsForIdProvider.h"
#include "extensions/prefstool/tabs/SetPreferenceCommand.h"
#include "extensions/prefstool/window/MainWindow.h"
#include "extensions/prefstool/window/RuleFileLoading.h"
#include "pluginapi/DefinePopupMenuListener.h"
#include "pluginapi/EntityGuiInterface.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ServiceProvider.h"
#include "pluginapi/WhatWasClicked.h"
#include "pluginserver/server/ServiceManager.h"
#include "pluginserver/server/ServiceManagerAccess.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/settings/StartupLayoutTask.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "utils/qt/CommandLineArguments.h"
#include "utils/qt/CommandLineRegistration.h"

/// Registers the images compiled into this library; Qt's macro must be used outside namespaces.
static void initializePrefsToolResources()
{
  Q_INIT_RESOURCE(PrefsTool);
}

namespace Orvane::PrefsTool
{

namespace
{

/// The entity filter settings that the filter pane and the data browser share while the tool runs.
const QString ENTITY_FILTER_SETTING = QStringLiteral("Data Browser/Private/EntityFilterSetting");
/// The action group of the tool's actions.
const QString ACTIONS_GROUP = QStringLiteral("Tools");

}

// Does its work on the first call only; later calls return at once. The ":/PrefsTool/" icon paths
// used in this extension resolve only after it has run.
void ResourceInitializer::initialize()
{
  static bool initialized = false;
  if (initialized)
    return;
  initializePrefsToolResources();
  initialized = true;
}

/// The named service that opens the window on chosen entities.
class PrefsToolExtension::PrefsToolService : public PluginClient::Interfaces::EntityGuiInterface
{
public:
  explicit PrefsToolService(PrefsToolExtension& extension) : extension_(extension) {}

  // Opening the window selects the remembered entities first; the given ones then replace that
  // selection.
  void showGuiAndSelect(const std::vector<DOVeri::UniqueID_t>& ids) override
  {
    extension_.showDialog_();
    extension_.dialog_->selectEntities(QList<uint64_t>(ids.begin(), ids.end()));
  }

  // Does not open the window. The ids go to an open window at once and are also remembered, so
  // that the next showDialog_ selects them.
  void selectIds(const std::vector<DOVeri::UniqueID_t>& ids) override
  {
    if (extension_.dialog_)
      extension_.dialog_->selectEntities(QList<uint64_t>(ids.begin(), ids.end()));
    extension_.selectedIds_.assign(ids.begin(), ids.end());
  }

  // Acts on an open window only; without one the request is dropped, not remembered.
  void setTreeView(bool treeView) override
  {
    if (extension_.dialog_)
      extension_.dialog_->setTreeView(treeView);
  }

private:
  PrefsToolExtension& extension_;
};

/// Adds the tool's entries to the host's right-click menus; it claims no click.
class PrefsToolExtension::MenuListener : public Lintra::Extensions::DefinePopupMenuListener
{
public:
  explicit MenuListener(PrefsToolExtension* extension) : extension_(extension) {}

  Lintra::Extensions::WhatWasClicked* identifyClick(osgViewer::View*, int, int) override { return nullptr; }

  void addToMenu(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) override
  {
    extension_->addToMenu_(clicked, menu);
  }

private:
  PrefsToolExtension* extension_;
};

PrefsToolExtension::PrefsToolExtension() = default;

PrefsToolExtension::~PrefsToolExtension() = default;

// Only declares the option. Its values are read under the same key in loadRuleFiles_, when StartUp
// runs.
void PrefsToolExtension::ConfigureCommandLine(UTILS::CommandLineRegistration& registration)
{
  registration.registerVector(CMDLINE_PREF_RULE,
    tr("Specify ORVANE preference rules file to load. Rules will be appended to existing rules."), tr("Options"));
}

// The order matters: the rules manager must exist before the rule files are loaded into it, and
// the undo stack before its undo and redo actions are made. Keeping the provider also tells Close
// that there is something to take down.
void PrefsToolExtension::StartUp(Orvane::Extensions::ServiceProvider* services)
{
  kelNotify::installNotifyContext(services->notifyContext());
  // Protobuf 3.21 has no settable empty string: the host and this library share one libprotobuf.
  provider_ = services;
  // The dictionaries are shared by the whole process; Close destroys the field dictionary before
  // the group manager, the reverse of the order here.
  Orvane::Dictionary::FieldGuiUtils::buildAllPrefs();
  Orvane::Dictionary::FieldGroupManager::create();
  Orvane::Dictionary::FieldDictionary::create(provider_->dataStore());
  ResourceInitializer::initialize();
  initializeSharedEntityFilter_();
  rulesManager_ = std::make_shared<Orvane::PrefRules::PrefRulesManager>(*provider_->dataStore());
  // The host and this extension share one manager, so rules loaded below are seen through either
  // pointer.
  provider_->installPrefRulesManager(rulesManager_);
  loadRuleFiles_();

  QMainWindow* mainWindow = provider_->mainWindow();
  auto* forceAll = new QAction(tr("Force All Rules"), mainWindow);
  connect(forceAll, &QAction::triggered, this, &PrefsToolExtension::forceAllPrefRules_);
  provider_->registerAction(ACTIONS_GROUP, "Force All Rules", forceAll);

  undoStack_ = new QUndoStack(this);
  undoStack_->setObjectName("PrefsToolUndoStack");
  // Qt accepts an undo limit only while the stack is empty, so it is set before any command is
  // pushed. Past 500 commands the oldest are dropped.
  undoStack_->setUndoLimit(500);
  // Qt keeps the action enabled only while there is something to undo, and the redo action below
  // likewise.
  QAction* undo = undoStack_->createUndoAction(mainWindow, QString());
  undo->setIcon(QIcon(":/PrefsTool/images/Undo.png"));
  undo->setToolTip(kelQt::formatTooltip(tr("Undo"), tr("Undo the last change made to prefs or pref rules.")));
  provider_->registerAction(ACTIONS_GROUP, "Prefs Tool Undo", undo);
  QAction* redo = undoStack_->createRedoAction(mainWindow, QString());
  redo->setIcon(QIcon(":/PrefsTool/images/Redo.png"));
  redo->setToolTip(kelQt::formatTooltip(tr("Redo"), tr("Redo the last undone change made to prefs or pref rules.")));
  provider_->registerAction(ACTIONS_GROUP, "Prefs Tool Redo", redo);

  QIcon toolIcon(":/PrefsTool/images/PrefsTool_16.png");
  toolIcon.addFile(":/PrefsTool/images/PrefsTool_32.png");
  const QString recordNote =
    tr("<p>Use the Record button to toggle between creating permanent rules based on preference changes.");
  auto* show = new QAction(toolIcon, tr("Prefs Tool..."), mainWindow);
  show->setShortcut(QKeySequence(Qt::ALT + Qt::Key_S));
  show->setToolTip(kelQt::formatTooltip(tr("Prefs Tool"),
    tr("View and edit preferences for entities in the scenario.") + recordNote));
  connect(show, &QAction::triggered, this, &PrefsToolExtension::showDialog_);
  // The host returns its own action for the registered one, and that is what the menu and the tool
  // bar take.
  kelQt::Action* showAction = provider_->registerAction(ACTIONS_GROUP, "Prefs Tool", show);
  QMenu* tools = provider_->getOrCreateMenu(nullptr, 550, tr("Tools"));
  provider_->insertMenuAction(tools, 9, showAction);
  provider_->insertToolBarAction(205, showAction);

  auto* filterTab = new QAction(toolIcon, tr("Prefs Tool Filter Tab..."), mainWindow);
  filterTab->setToolTip(kelQt::formatTooltip(tr("Prefs Tool Filter Tab"),
    tr("View and edit preferences for a filterable list of entities in the scenario.") + recordNote));
  connect(filterTab, &QAction::triggered, this, &PrefsToolExtension::showFilterTab_);
  provider_->registerAction(ACTIONS_GROUP, "Prefs Tool Filter Tab", filterTab);
  auto* entityTab = new QAction(toolIcon, tr("Prefs Tool Entity Tab..."), mainWindow);
  entityTab->setToolTip(kelQt::formatTooltip(tr("Prefs Tool Entity Tab"),
    tr("View and edit preferences for entities in the scenario.") + recordNote));
  connect(entityTab, &QAction::triggered, this, &PrefsToolExtension::showEntityListTab_);
  provider_->registerAction(ACTIONS_GROUP, "Prefs Tool Entity Tab", entityTab);
  auto* rules = new QAction(toolIcon, tr("Prefs Tool..."), mainWindow);
  rules->setShortcut(QKeySequence(Qt::ALT + Qt::Key_P));
  connect(rules, &QAction::triggered, this, &PrefsToolExtension::showPrefRules_);
  provider_->registerAction(ACTIONS_GROUP, "Preference Rules", rules);

  // Lets a startup layout open the window through showDialog_; initDialog_ hands the task each new
  // window.
  startupTask_ = std::make_shared<kelQt::StartupLayoutTask>(this, &PrefsToolExtension::showDialog_);
  provider_->registerStartupLayoutTask(Name(), startupTask_);
  provider_->installPrefsSerialization(std::make_shared<PrefsSerialization>());

  service_ = std::make_unique<PrefsToolService>(*this);
  // The record holds a plain pointer to the service, so the service must live longer than the
  // record. Close unregisters the record, then drops it, then the service.
  serviceRecord_ =
    std::make_unique<ZADezuri::BasicService>(PluginClient::Interfaces::PREFSTOOL_SERVICE_NAME, service_.get());
  // A host without a service manager simply goes without the named service.
  if (PIServer::ServiceManager* serviceManager = PIServer::serviceManagerOf(provider_->pluginServer()))
    serviceManager->registerService(serviceRecord_.get());
  // The listener holds a plain pointer back to this extension, so Close removes it from the host.
  menuListener_ = std::make_shared<MenuListener>(this);
  provider_->addDefinePopupListener(menuListener_, 100);
  // The remembered selection holds entity ids of the old scenario, which mean nothing in a new
  // one.
  connect(provider_->extensionSignals(), &Orvane::Extensions::ExtensionSignals::scenarioCreated, this,
    &PrefsToolExtension::clearMemento_);
}

// Gathers the rule files and loads them in one call: the file in the home folder first, if it
// exists, then those from the command line in the order given. A missing home file is only logged.
// Paths from the command line are passed on without a check here.
void PrefsToolExtension::loadRuleFiles_()
{
  std::vector<std::string> files;
  const QString home = QString::fromStdString(kelCore::expandEnv("$(ORVANE_HOME)/orvane.rul"));
  if (QFileInfo::exists(home))
  {
    const std::string path = QDir::toNativeSeparators(home).toStdString();
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "Loading preferences rules file: " << path << std::endl;
    files.push_back(path);
  }
  else
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "Not loading $(ORVANE_HOME)/orvane.rul" << std::endl;
  if (const std::shared_ptr<UTILS::CommandLineArguments> arguments = provider_->commandLineArguments())
  {
    for (const QString& value : arguments->getVector(CMDLINE_PREF_RULE))
    {
      const std::string path = QDir::toNativeSeparators(value).toStdString();
      files.push_back(path);
      kelNotify::notify(kelNotify::NOTIFY_INFO) << "Loading preference rules file: " << path << std::endl;
    }
  }
  loadRuleFiles(*rulesManager_, files, true, provider_->mainWindow());
}

// Undoes StartUp from the outside in: first the ways the host can call in, then the window, then
// the rules and the undo stack the window works with, and the dictionaries last. When StartUp has
// not run, the provider is null and the host's part is skipped.
void PrefsToolExtension::Close()
{
  if (provider_)
  {
    PIServer::ServiceManager* serviceManager = PIServer::serviceManagerOf(provider_->pluginServer());
    if (serviceRecord_ && serviceManager)
      serviceManager->unregisterService(serviceRecord_.get());
    serviceRecord_.reset();
    service_.reset();
    provider_->removeDefinePopupListener(menuListener_);
    menuListener_.reset();
    // Deleted at once rather than through closeDialog_, since no state needs to be kept for a
    // later opening. Deleting a null pointer does nothing.
    delete dialog_;
    dialog_ = nullptr;
    clearSharedEntityFilter_();
    // Empties the manager the host holds, because others may still share it after this extension
    // lets go. The cast gives null, and nothing is emptied, if the host has none or one of another
    // type.
    if (auto rules = std::dynamic_pointer_cast<Orvane::PrefRules::PrefRulesManager>(provider_->prefRulesManager()))
      rules->removeAllRules();
    rulesManager_.reset();
    // Already reset on the line above, so this installs a null pointer in place of the manager
    // that StartUp installed.
    provider_->installPrefRulesManager(rulesManager_);
  }
  delete undoStack_;
  undoStack_ = nullptr;
  memento_.reset();
  Orvane::Dictionary::FieldDictionary::destroy();
  Orvane::Dictionary::FieldGroupManager::destroy();
}

QString PrefsToolExtension::Name() const
{
  return QStringLiteral("Prefs Tool");
}

// Names the rules manager, which StartUp installs in the host, as something other plug-ins can
// depend on.
QStringList PrefsToolExtension::ProvidedDependencies() const
{
  return {QStringLiteral("orvaneid.ORVANE10.PrefRulesManager")};
}

QStringList PrefsToolExtension::RequiredDependencies() const
{
  return {QStringLiteral("orvaneid.ORVANE10.PluginAdapter")};
}

// Makes the window if there is none, and does not show it. A new window gets the shared undo
// stack, so undo history survives closing and reopening.
void PrefsToolExtension::initDialog_()
{
  if (dialog_)
    return;
  dialog_ = new MainWindow(*provider_);
  connect(dialog_, &MainWindow::closedGui, this, &PrefsToolExtension::closeDialog_);
  startupTask_->setWidget(dialog_);
  dialog_->setUndoStack(undoStack_);
  // The state saved by the last close is used once and then dropped; the next close saves a fresh
  // one.
  if (memento_)
  {
    dialog_->restoreState(*memento_);
    memento_.reset();
  }
}

// Also runs when the window is already open, and then selects the remembered entities again. Those
// come from selectIds and from the last close, and are emptied when a scenario is created.
void PrefsToolExtension::showDialog_()
{
  initDialog_();
  dialog_->selectEntities(QList<uint64_t>(selectedIds_.begin(), selectedIds_.end()));
  dialog_->show();
}

// The window must be opened first, as dialog_ may be null until then.
void PrefsToolExtension::showFilterTab_()
{
  showDialog_();
  dialog_->setListTab(MainWindow::FILTER_TAB);
}

void PrefsToolExtension::showEntityListTab_()
{
  showDialog_();
  dialog_->setListTab(MainWindow::ENTITY_TAB);
}

// Goes through initDialog_ rather than showDialog_, so the selection in an open window is left
// alone.
void PrefsToolExtension::showPrefRules_()
{
  initDialog_();
  dialog_->setPrefRulesMode(true);
  dialog_->show();
}

void PrefsToolExtension::closeDialog_()
{
  if (!dialog_)
    return;
  // State and selection are read while the window still exists, to be given to the next one.
  memento_.reset(dialog_->saveState());
  const QList<uint64_t> selected = dialog_->selectedEntities();
  selectedIds_.assign(selected.begin(), selected.end());
  dialog_->hide();
  // This runs inside a signal sent by the window itself, so the deletion waits for the event loop.
  // Clearing the pointer at once makes the next opening build a new window.
  dialog_->deleteLater();
  dialog_ = nullptr;
}

void PrefsToolExtension::clearMemento_()
{
  memento_.reset();
  selectedIds_.clear();
}

// Applies the rules to entities on request; it does nothing after Close has dropped the manager.
void PrefsToolExtension::forceAllPrefRules_()
{
  if (rulesManager_)
    rulesManager_->applyRules(true);
}

// Opens the tab that fits the clicked entity's type. Lasers, and ids for which the data store
// knows no type, go to the viewing tab; types not listed go to the platform tab. The id is left in
// place for showTab_ to use up.
void PrefsToolExtension::showEntityTab_()
{
  switch (provider_->dataStore()->objectType(clickedEntity_))
  {
  case kelData::BEAM: showTab_(MainWindow::BEAM_TAB); break;
  case kelData::GATE: showTab_(MainWindow::GATE_TAB); break;
  case kelData::PROJECTOR: showTab_(MainWindow::PROJECTOR_TAB); break;
  case kelData::LOB_GROUP: showTab_(MainWindow::LOB_GROUP_TAB); break;
  case kelData::CUSTOM_RENDERING: showTab_(MainWindow::CUSTOM_RENDERING_TAB); break;
  // Lasers have no tab of their own.
  case kelData::LASER:
  case kelData::NONE:
  case kelData::ALL: showTab_(MainWindow::VIEWING_TAB); break;
  default: showTab_(MainWindow::PLATFORM_TAB); break;
  }
}

void PrefsToolExtension::showViewingTab_() { showTab_(MainWindow::VIEWING_TAB); }

void PrefsToolExtension::showLabelTab_() { showTab_(MainWindow::LABEL_TAB); }

void PrefsToolExtension::showLocalGridTab_() { showTab_(MainWindow::LOCAL_GRID_TAB); }

// Opens the window on the clicked entity alone. The id is copied and zeroed first, so each right
// click serves one choice; with no id the selection becomes empty.
void PrefsToolExtension::showTab_(int tab)
{
  QList<uint64_t> ids;
  if (clickedEntity_ != 0)
    ids.append(clickedEntity_);
  clickedEntity_ = 0;
  showDialog_();
  // Comes after showDialog_, which selects the remembered entities and would otherwise override
  // the clicked one.
  dialog_->selectEntities(ids);
  dialog_->setCurrentTab(static_cast<MainWindow::TabName>(tab));
}

void PrefsToolExtension::drawOff_()
{
  if (clickedEntity_ != 0 && rulesManager_ && undoStack_)
  {
    // Field 2 of the common preferences is the entity's draw flag.
    undoStack_->push(new SetPreferenceCommand(provider_->dataStore(), rulesManager_, kelData::ALL,
      std::make_shared<CommonPrefsForIdProvider>(), {clickedEntity_}, {2}, QVariant(false)));
  }
  clickedEntity_ = 0;
}

// Runs each time a right-click menu is built. The old id is cleared before anything else, so a
// click on something other than an entity cannot leave an earlier entity as the target.
void PrefsToolExtension::addToMenu_(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu)
{
  clickedEntity_ = 0;
  if (clicked.type != Lintra::Extensions::CLICKED_ENTITY ||
      !clicked.properties.contains(Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID))
    return;
  // The actions are made on the first entity click and reused in later menus, which avoids
  // connecting the slots again.
  if (entityActions_.empty())
  {
    // The order is the order in the submenu, and the first entry must stay first, because its text
    // is replaced below.
    const std::pair<QString, void (PrefsToolExtension::*)()> entries[] = {
      {tr("Platform..."), &PrefsToolExtension::showEntityTab_},
      {tr("Viewing..."), &PrefsToolExtension::showViewingTab_},
      {tr("Label..."), &PrefsToolExtension::showLabelTab_},
      {tr("Local Grid..."), &PrefsToolExtension::showLocalGridTab_}};
    for (const auto& [text, slot] : entries)
    {
      auto* action = new QAction(text, this);
      connect(action, &QAction::triggered, this, slot);
      entityActions_.push_back(action);
    }
  }
  if (!drawOffAction_)
  {
    drawOffAction_ = new QAction(tr("Draw Off"), this);
    connect(drawOffAction_, &QAction::triggered, this, &PrefsToolExtension::drawOff_);
  }
  // Stored for the slots, which run only when the user picks an entry, after this method has
  // returned.
  clickedEntity_ = clicked.properties.value(Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID).toULongLong();
  // "Platform..." is only a starting text; for each click the entry is named after the full type
  // of the entity.
  entityActions_[0]->setText(
    QString::fromStdString(kelData::DataStoreHelpers::fullTypeFromId(clickedEntity_, provider_->dataStore())) + "...");
  QMenu* subMenu = menu.getOrCreateMenu(nullptr, 98, tr("Preferences"));
  subMenu->setIcon(QIcon(":/PrefsTool/images/PrefsTool_16.png"));
  for (size_t index = 0; index < entityActions_.size(); ++index)
    menu.insertMenuAction(subMenu, static_cast<int>(index), entityActions_[index]);
  menu.insertMenuAction(nullptr, 400, drawOffAction_);
}

// Fills the shared setting from the active filter saved earlier, wrapped in a map under its key.
// With nothing saved the shared setting is made invalid, so no value from before is picked up.
void PrefsToolExtension::initializeSharedEntityFilter_()
{
  kelQt::Settings& settings = *provider_->settings();
  const QVariant active = settings.value(ACTIVE_FILTER_SETTINGS_KEY);
  if (active.isValid())
    settings.setValue(ENTITY_FILTER_SETTING, QVariantMap{{ACTIVE_FILTER_MAP_KEY, active}});
  else
    settings.setValue(ENTITY_FILTER_SETTING, QVariant());
}

void PrefsToolExtension::clearSharedEntityFilter_()
{
  kelQt::Settings& settings = *provider_->settings();
  // Read before the setting is cleared on the next line. The active filter is then saved on its
  // own for the next StartUp; if the map has none, an invalid value is written.
  const QVariantMap shared = settings.value(ENTITY_FILTER_SETTING).toMap();
  settings.setValue(ENTITY_FILTER_SETTING, QVariant());
  settings.setValue(ACTIVE_FILTER_SETTINGS_KEY, shared.value(ACTIVE_FILTER_MAP_KEY));
}

}
