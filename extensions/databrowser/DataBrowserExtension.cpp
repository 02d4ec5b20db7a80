/*
 * Hooks the two windows into the host and controls how long each one lives. StartUp registers the
 * menu actions, layout tasks, named service and right-click listener, which all lead to
 * showDialog_ or showScenarioData_; those create a window when its pointer is null and reuse it
 * otherwise. Closing a window clears its pointer, so a null pointer means "not open" throughout.
 * The browser's selection passes through rememberedSelection_ between openings, and a
 * right-clicked entity passes through clickedId_ from addToMenu_ to showDataBrowserTab_. Close
 * undoes the registrations before it frees what they point to.
 */
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include "extensions/databrowser/DataBrowser.h"
#include "extensions/databrowser/DataBrowserExtension.h"
#include "extensions/databrowser/DataBrowserImages.h"
#include "pluginserver/server/ServiceManagerAccess.h"
#include "extensions/databrowser/ScenarioData.h"
#include "kelData/DataStoreHelpers.h"
#include "kelNotify/NotifyContext.h"
#include "pluginapi/DefinePopupMenuListener.h"
#include "pluginapi/EntityGuiInterface.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ServiceProvider.h"
#include "pluginapi/WhatWasClicked.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginserver/server/ServiceManager.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/StartupLayoutTask.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"

namespace Orvane::DataBrowser
{

namespace
{

/// The ids as the window takes them.
QList<uint64_t> toList(const std::vector<uint64_t>& ids) { return QList<uint64_t>(ids.begin(), ids.end()); }

}

/// The named service through which plug-ins open the browser and select entities.
class DataBrowserExtension::DataBrowserService : public PluginClient::Interfaces::EntityGuiInterface
{
public:
  explicit DataBrowserService(DataBrowserExtension* extension) : extension_(extension) {}

  /// Opens the window, then selects the entities; the remembered selection stays.
  void showGuiAndSelect(const std::vector<DOVeri::UniqueID_t>& ids) override
  {
    // showDialog_ guarantees a window, so the next line needs no null check. It also selects the
    // remembered ids, so the caller's ids must be set after it.
    extension_->showDialog_();
    extension_->dataBrowser_->selectEntities(toList(ids));
  }

  /// Selects the entities in the open window and remembers them for the next opening.
  void selectIds(const std::vector<DOVeri::UniqueID_t>& ids) override
  {
    // With no window open the ids are only remembered, and the next showDialog_ applies them.
    if (extension_->dataBrowser_ != nullptr)
      extension_->dataBrowser_->selectEntities(toList(ids));
    extension_->rememberedSelection_ = ids;
  }

  void setTreeView(bool treeView) override
  {
    // Without an open window the call has no effect; nothing is kept for a later one.
    if (extension_->dataBrowser_ != nullptr)
      extension_->dataBrowser_->setTreeView(treeView);
  }

private:
  // Not owned. The extension owns this service and so outlives it.
  DataBrowserExtension* extension_;
};

/// Adds the "Data Browser" sub-menu to the host's right-click menus; it claims no click.
class DataBrowserExtension::MenuListener : public Lintra::Extensions::DefinePopupMenuListener
{
public:
  explicit MenuListener(DataBrowserExtension* extension) : extension_(extension) {}

  Lintra::Extensions::WhatWasClicked* identifyClick(osgViewer::View*, int, int) override { return nullptr; }

  void addToMenu(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) override
  {
    extension_->addToMenu_(clicked, menu);
  }

private:
  DataBrowserExtension* extension_;
};

DataBrowserExtension::DataBrowserExtension() = default;

// Defined here, not in the header, because the unique_ptr members need the complete nested service
// class to delete it.
DataBrowserExtension::~DataBrowserExtension() = default;

void DataBrowserExtension::StartUp(Orvane::Extensions::ServiceProvider* services)
{
  kelNotify::installNotifyContext(services->notifyContext());
  // Must be set before initScenarioData_ and before any slot can run, since they all use it
  // without a check. Close takes a null provider to mean that StartUp never ran.
  provider_ = services;
  // The dictionary and the field groups are this extension's own copies: the preferences tool
  // holds others, so that closing either one never frees what the other uses.
  Orvane::Dictionary::FieldGroupManager::create();
  Orvane::Dictionary::FieldDictionary::create(provider_->dataStore());

  auto* action =
    new QAction(DataBrowserImages::icon("Data Blue Table"), tr("Data Browser..."), provider_->mainWindow());
  action->setShortcut(QKeySequence(Qt::ALT + Qt::Key_D));
  action->setToolTip(kelQt::formatTooltip(tr("Data Browser"), tr("Display current and stored entity data.")));
  connect(action, &QAction::triggered, this, &DataBrowserExtension::showDialog_);
  kelQt::Action* registered =
    provider_->registerAction(QStringLiteral("Tools"), QStringLiteral("Data Browser"), action);
  QMenu* tools = provider_->getOrCreateMenu(nullptr, 550, tr("Tools"));
  provider_->insertMenuAction(tools, 20, registered);
  provider_->insertToolBarAction(220, registered);

  // This group is "DataBrowser" without a space, while the timer setting below lives under "Data
  // Browser/". They are separate keys, so making them alike would lose track of values users have
  // stored.
  kelQt::EntityTreeComposite::initializeSettings(
    std::make_shared<kelQt::SettingsGroup>(provider_->settings(), QStringLiteral("DataBrowser")));
  using MetaData = kelQt::Settings::MetaData;
  // Called for its metadata, not its result: it declares a default of 500 ms and a range of 250 to
  // 2000 ms.
  provider_->settings()->value(QStringLiteral("Data Browser/") + DataBrowser::CURRENT_UPDATE_TIMEOUT_SETTING,
    MetaData::makeInteger(500,
      tr("Update timer timeout in milliseconds, time between each current state update in the DataBrowser."),
      kelQt::Settings::ADVANCED, 250, 2000),
    nullptr);

  // Made before the service is registered, because showDialog_ uses the task without a null check
  // when it creates the window.
  browserTask_ = std::make_shared<kelQt::StartupLayoutTask>(this, &DataBrowserExtension::showDialog_);
  provider_->registerStartupLayoutTask(QStringLiteral("TabrixDB"), browserTask_);

  service_ = std::make_unique<DataBrowserService>(this);
  // Holds a plain pointer to service_, so service_ has to live at least as long as this wrapper.
  namedService_ =
    std::make_unique<ZADezuri::BasicService>(PluginClient::Interfaces::DATABROWSER_SERVICE_NAME, service_.get());
  if (PIServer::ServiceManager* serviceManager = PIServer::serviceManagerOf(provider_->pluginServer()))
    serviceManager->registerService(namedService_.get());

  initScenarioData_();
  // Kept as a member because Close must hand the same listener back to the provider to remove it.
  menuListener_ = std::make_shared<MenuListener>(this);
  provider_->addDefinePopupListener(menuListener_, 100);
  if (Orvane::Extensions::ExtensionSignals* extensionSignals = provider_->extensionSignals())
    connect(extensionSignals, &Orvane::Extensions::ExtensionSignals::scenarioCreated, this,
      &DataBrowserExtension::clearSelectedIds_);
}

void DataBrowserExtension::initScenarioData_()
{
  auto* action =
    new QAction(DataBrowserImages::icon("Data Green Table"), tr("Scenario Data..."), provider_->mainWindow());
  action->setShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_G));
  action->setToolTip(kelQt::formatTooltip(tr("Scenario Data"),
    tr("View current and stored scenario level data.<p>Scenario data includes scenario properties as well as data "
       "tables and generic data.")));
  connect(action, &QAction::triggered, this, &DataBrowserExtension::showScenarioData_);
  QMenu* tools = provider_->getOrCreateMenu(nullptr, 550, tr("Tools"));
  kelQt::Action* registered =
    provider_->registerAction(QStringLiteral("Tools"), QStringLiteral("Scenario Data Tables"), action);
  provider_->insertMenuAction(tools, 25, registered);
  scenarioDataTask_ = std::make_shared<kelQt::StartupLayoutTask>(this, &DataBrowserExtension::showScenarioData_);
  provider_->registerStartupLayoutTask(QStringLiteral("TabrixSD"), scenarioDataTask_);
}

// Creates the window if there is none, wires its closing signal and gives it to the layout task,
// then selects the ids that closeDialog_ or the service's selectIds stored.
void DataBrowserExtension::showDialog_()
{
  if (dataBrowser_ == nullptr)
  {
    dataBrowser_ = new DataBrowser(provider_);
    connect(dataBrowser_, &DataBrowser::closedGui, this, &DataBrowserExtension::closeDialog_);
    browserTask_->setWidget(dataBrowser_);
  }
  dataBrowser_->selectEntities(toList(rememberedSelection_));
  dataBrowser_->show();
  dataBrowser_->raise();
}

void DataBrowserExtension::closeDialog_()
{
  // The pointer is cleared below, so a repeated closing signal ends here and can't overwrite the
  // remembered selection.
  if (dataBrowser_ == nullptr)
    return;
  // Read while the window still exists; afterwards the selection survives only in
  // rememberedSelection_.
  const QList<uint64_t> selected = dataBrowser_->selectedEntities();
  rememberedSelection_.assign(selected.begin(), selected.end());
  dataBrowser_->hide();
  // The window's own signal leads here, so deleting it at once would destroy an object that is
  // still running its code. The event loop deletes it later.
  dataBrowser_->deleteLater();
  dataBrowser_ = nullptr;
}

// This slot and the next three pass fixed positions in the tab order of a single selected entity:
// type data 0, category data 1, generic data 2, data table 3. If that order changes, these numbers
// must change too.
void DataBrowserExtension::showEntityData_() { showDataBrowserTab_(0); }

void DataBrowserExtension::showCategoryData_() { showDataBrowserTab_(1); }

void DataBrowserExtension::showGenericData_() { showDataBrowserTab_(2); }

void DataBrowserExtension::showDataTable_() { showDataBrowserTab_(3); }

void DataBrowserExtension::showDataBrowserTab_(int tab)
{
  QList<uint64_t> ids;
  // With no clicked entity the list stays empty, and the browser is asked to select nothing.
  if (clickedId_ != 0)
    ids.append(clickedId_);
  clickedId_ = 0;
  showDialog_();
  // Must follow showDialog_, which selects the remembered ids. setCurrentTab comes last because it
  // applies the pending selection first, so the index refers to the clicked entity's tabs and not
  // to those shown before.
  dataBrowser_->selectEntities(ids);
  dataBrowser_->setCurrentTab(tab);
}

void DataBrowserExtension::addToMenu_(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu)
{
  // Reset before the checks, so a click on anything but an entity can't leave the id of an earlier
  // click behind.
  clickedId_ = 0;
  if (clicked.type != Lintra::Extensions::CLICKED_ENTITY ||
      !clicked.properties.contains(Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID))
    return;
  // The actions are made once and reused for later menus. They belong to the extension, so they
  // don't depend on any one menu's lifetime.
  if (menuActions_.empty())
  {
    const std::pair<QString, void (DataBrowserExtension::*)()> entries[] = {
      {tr("Platform Data..."), &DataBrowserExtension::showEntityData_},
      {tr("Category Data..."), &DataBrowserExtension::showCategoryData_},
      {tr("Generic Data..."), &DataBrowserExtension::showGenericData_},
      {tr("Data Table..."), &DataBrowserExtension::showDataTable_}};
    for (const auto& [text, slot] : entries)
    {
      auto* action = new QAction(text, this);
      connect(action, &QAction::triggered, this, slot);
      menuActions_.push_back(action);
    }
  }
  clickedId_ = clicked.properties.value(Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID).toULongLong();
  // The first entry is renamed for every menu, so the text it was created with is never shown. A
  // type name of "Facility", for example, gives "Facility Data...".
  menuActions_[0]->setText(tr("%1 Data...").arg(
    QString::fromStdString(kelData::DataStoreHelpers::fullTypeFromId(clickedId_, provider_->dataStore()))));
  QMenu* subMenu = menu.getOrCreateMenu(nullptr, 200, tr("Data Browser"));
  subMenu->setIcon(DataBrowserImages::icon("Data Blue Table"));
  // The index doubles as the position, which keeps the entries in the order of the tabs they open.
  for (size_t index = 0; index < menuActions_.size(); ++index)
    menu.insertMenuAction(subMenu, static_cast<int>(index), menuActions_[index]);
}

// Works like showDialog_, but has no selection to restore.
void DataBrowserExtension::showScenarioData_()
{
  if (scenarioData_ == nullptr)
  {
    scenarioData_ = new ScenarioData(*provider_);
    connect(scenarioData_, &ScenarioData::closedGui, this, &DataBrowserExtension::closeScenarioData_);
    scenarioDataTask_->setWidget(scenarioData_);
  }
  scenarioData_->show();
  scenarioData_->raise();
}

void DataBrowserExtension::closeScenarioData_()
{
  if (scenarioData_ == nullptr)
    return;
  scenarioData_->hide();
  // Deferred for the same reason as in closeDialog_: the call comes from the window's own signal.
  scenarioData_->deleteLater();
  scenarioData_ = nullptr;
}

// Ids kept from the previous scenario would otherwise be selected at the next opening. An open
// window isn't touched, and closing it stores its selection again.
void DataBrowserExtension::clearSelectedIds_() { rememberedSelection_.clear(); }

void DataBrowserExtension::Close()
{
  if (provider_ != nullptr)
  {
    // Unregistered while the wrapper still exists, since the manager is given its address. The
    // wrapper is then freed before the service it points to.
    if (PIServer::ServiceManager* serviceManager = PIServer::serviceManagerOf(provider_->pluginServer()))
      serviceManager->unregisterService(namedService_.get());
  }
  namedService_.reset();
  service_.reset();
  if (provider_ != nullptr)
    provider_->removeDefinePopupListener(menuListener_);
  menuListener_.reset();
  // Deleted at once, not with deleteLater, because the dictionary and field groups the browser
  // draws on are destroyed just below. Deleting a null pointer is harmless, so closed windows need
  // no check.
  delete dataBrowser_;
  dataBrowser_ = nullptr;
  delete scenarioData_;
  scenarioData_ = nullptr;
  Orvane::Dictionary::FieldDictionary::destroy();
  Orvane::Dictionary::FieldGroupManager::destroy();
}

QString DataBrowserExtension::Name() const { return QStringLiteral("Data Browser"); }

QStringList DataBrowserExtension::RequiredDependencies() const
{
  return {QStringLiteral("orvaneid.ORVANE10.PluginAdapter")};
}

}
