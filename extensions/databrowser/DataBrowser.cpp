/*
 * Runs the dock window that shows the stored data of the entities picked in its tree. A change of
 * selection is queued, merged with others of the same event-loop turn, and then decides which
 * pages appear, which section switches apply and what the current page is filled with. A repeating
 * single-shot timer refreshes that page between selections. The pages live in entries owned by the
 * window and are only lent to the tab widget, so tabs can be removed and added freely. The
 * selection and the tree view mode are passed on to the preferences tool while its service is
 * bound.
 */
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include "core/time/Clock.h"
#include "core/time/TimeStamp.h"
#include "extensions/databrowser/DataBrowser.h"
#include "extensions/databrowser/DataBrowserImages.h"
#include "extensions/databrowser/DataTableTab.h"
#include "extensions/databrowser/DisplayUnits.h"
#include "extensions/databrowser/EntityDataGui.h"
#include "extensions/databrowser/EntityDataTabs.h"
#include "extensions/databrowser/EntriesDataTab.h"
#include "extensions/databrowser/PlatformDataTab.h"
#include "pluginserver/server/ServiceManagerAccess.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelNotify/Notify.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/MouseManipulatorExclusiveAdapter.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "pluginapi/EntityGuiInterface.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/MenuPopupManipulator.h"
#include "pluginapi/ModifiedEntities.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ServiceProvider.h"
#include "pluginapi/WhatWasClicked.h"
#include "pluginserver/server/ServiceManager.h"
#include "plugins/common/fenceselect/FenceSelectEventHandler.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/entitylists/CenterEntity.h"
#include "qttoolkit/entitylists/EntityCategoryFilter.h"
#include "qttoolkit/entitylists/EntityStateFilter.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "qttoolkit/entitylists/EntityTypeFilter.h"
#include "qttoolkit/helpers/CategoryDataBreadcrumbs.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/settings/BoundVariantMapSetting.h"
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/DatumConvertInterface.h"
#include "utils/qt/HelpPage.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"
#include "utils/qt/UnitSelectionWidget.h"
#include "ui_DataBrowser.h"

namespace Orvane::DataBrowser
{

const QString DataBrowser::CURRENT_UPDATE_TIMEOUT_SETTING = QStringLiteral("Update Timeout");

namespace
{

const QString TITLE = QStringLiteral("Data Browser");
// The dynamic property under which newEntry_() stores a page's tab interface and currentTab_()
// finds it again.
const QString TAB_PROPERTY = QStringLiteral("sftab");
/// The single types, in the order their pages are made.
const kelData::ObjectType SINGLE_TYPES[] = {kelData::PLATFORM, kelData::BEAM, kelData::GATE, kelData::LASER,
  kelData::LOB_GROUP, kelData::PROJECTOR, kelData::CUSTOM_RENDERING};

}

/// One page the window can show: the page's tab interface and the scroll area around its widget.
class DataBrowser::EntityTabEntry
{
public:
  EntityTabEntry(QString title, QWidget* widget, DataBrowserTab* tab)
    : title(std::move(title)),
      widget(widget),
      tab(tab)
  {
  }
  virtual ~EntityTabEntry() = default;

  const QString title;
  // The tab goes first: a tab that is a widget sits inside the page.
  const std::unique_ptr<QWidget> widget;
  // Members are destroyed in reverse order, so this must stay declared after the page. Were the
  // page to go first, it would delete its child widgets, and a tab that is itself such a widget
  // would then be deleted twice.
  const std::unique_ptr<DataBrowserTab> tab;
};

/// The link to the preferences tool's named service; the button to it shows while it is bound.
class DataBrowser::PrefsToolClient : public ZADezuri::ServiceClient
{
public:
  explicit PrefsToolClient(DataBrowser* window) : window_(window) {}

  void onServiceConnected(ZADezuri::BindableInterface* iface) override
  {
    if (iface != nullptr)
      service = dynamic_cast<PluginClient::Interfaces::EntityGuiInterface*>(iface);
    // An interface of another type casts to null, which keeps the button hidden.
    window_->ui_->prefsToolButton->setVisible(service != nullptr);
  }

  void onServiceDisconnected() override
  {
    service = nullptr;
    window_->ui_->prefsToolButton->setVisible(false);
  }

  PluginClient::Interfaces::EntityGuiInterface* service = nullptr;

private:
  DataBrowser* window_;
};

/// One section switch of the tool row.
struct DataBrowser::Section
{
  QToolButton* button;
  /// The key suffix after "Show " and the type title.
  QString key;
  /// The tool tip of the type's switch setting: the prefix, the type title and the rest.
  QString toolTipPrefix;
  QString toolTip;
  // Called on the tab of every page of the current type by showSection_(), so one handler body
  // serves all the switches.
  void (DataBrowserTab::*show)(bool);
};

// The order of the steps matters. The sections come before the pages, because addDataTab_()
// declares a setting for each section. The pages come before the tab widget's change signal is
// connected, and the two update settings before the timer starts, because updateTab_() reads both.
DataBrowser::DataBrowser(Orvane::Extensions::ServiceProvider* provider)
  : kelQt::DockWidget(TITLE, provider->settings(), provider->mainWindow()),
    provider_(provider),
    clock_(provider->clock()),
    dataStore_(provider->dataStore()),
    scenarioManager_(provider->sceneManager() ? provider->sceneManager()->getScenarioManager() : nullptr),
    serviceManager_(PIServer::serviceManagerOf(provider->pluginServer())),
    settings_(std::make_shared<kelQt::SettingsGroup>(provider->settings(), TITLE)),
    ui_(std::make_unique<Ui_DataBrowser>()),
    form_(new QWidget(this)),
    entityTreeModel_(std::make_unique<kelQt::EntityTreeModel>(nullptr, dataStore_)),
    updateTimer_(new QTimer(this))
{
  DataBrowserImages::registerImages();
  ui_->setupUi(form_);
  setWindowIcon(form_->windowIcon());
  // The position in this list is fixed: 0 properties, 1 preferences, 2 current state, 3 data, 4
  // commands. The toggle handlers, updateEnabledToolbar_() and entitySelectionChanged_() all
  // address sections by these numbers.
  sections_.push_back(std::make_unique<Section>(Section{ui_->toggleProperties, QStringLiteral(" Properties"),
    tr("Show Data Browser "), tr(" properties"), &DataBrowserTab::showProperties}));
  sections_.push_back(std::make_unique<Section>(Section{ui_->togglePrefs, QStringLiteral(" Preferences"),
    tr("Show Data Browser "), tr(" preferences"), &DataBrowserTab::showPreferences}));
  sections_.push_back(std::make_unique<Section>(Section{ui_->toggleCurrentState, QStringLiteral(" Current Data State"),
    tr("Show Data Browser "), tr(" current data state"), &DataBrowserTab::showCurrentState}));
  sections_.push_back(std::make_unique<Section>(Section{ui_->toggleData, QStringLiteral(" Data"),
    tr("Show Data Browser "), tr(" data"), &DataBrowserTab::showData}));
  sections_.push_back(std::make_unique<Section>(Section{ui_->toggleCommands, QStringLiteral(" Commands"),
    tr("Show Data Browser  "), tr(" commands"), &DataBrowserTab::showCommands}));
  connect(ui_->toggleEntityList, &QToolButton::toggled, ui_->entityTreeComposite, &QWidget::setVisible);

  // The preferences tool's service shows its button when it comes.
  ui_->prefsToolButton->hide();
  // The button is hidden before the bind, so a connection reported during the bind call itself
  // would still leave it visible.
  prefsToolClient_ = std::make_unique<PrefsToolClient>(this);
  if (serviceManager_ != nullptr)
    serviceManager_->bindToService(nullptr, PluginClient::Interfaces::PREFSTOOL_SERVICE_NAME, prefsToolClient_.get());

  UTILS::UnitRegistry* registry = provider->unitRegistry();
  units_ = std::make_unique<DisplayUnits>(registry, TITLE, provider->datumConvert());
  unitContext_ = units_->context();

  if (clock_ != nullptr && dataStore_ != nullptr)
    ui_->entityTreeComposite->addEntityFilter(new kelQt::EntityStateFilter(*dataStore_, *clock_, true));
  if (dataStore_ != nullptr)
  {
    ui_->entityTreeComposite->addEntityFilter(new kelQt::EntityTypeFilter(*dataStore_, kelData::ALL, true));
    auto* categoryFilter = new kelQt::EntityCategoryFilter(dataStore_, kelQt::EntityCategoryFilter::SHOW_WIDGET);
    categoryFilter->setSettings(provider->settings(), QStringLiteral("Data Browser/EntityCategoryFilter"));
    ui_->entityTreeComposite->addEntityFilter(categoryFilter);
    ui_->breadcrumbs->bindTo(categoryFilter);
  }
  ui_->entityTreeComposite->setMargins(0, 0, 0, 0);
  ui_->entityTreeComposite->setModel(entityTreeModel_.get());
  ui_->entityTreeComposite->setSettings(settings_);
  // The saved filter state is applied to the tree before the two are connected, so loading it does
  // not write it back. From then on a change on either side is passed to the other.
  entityFilterSetting_ = std::make_unique<kelQt::BoundVariantMapSetting>(nullptr, *provider->settings(),
    QStringLiteral("Data Browser/Private/EntityFilterSetting"));
  ui_->entityTreeComposite->setFilterSettings(entityFilterSetting_->value());
  connect(ui_->entityTreeComposite, &kelQt::EntityTreeComposite::filterSettingsChanged, entityFilterSetting_.get(),
    &kelQt::BoundVariantMapSetting::mergeValues);
  connect(entityFilterSetting_.get(), &kelQt::BoundVariantMapSetting::valueChanged, ui_->entityTreeComposite,
    &kelQt::EntityTreeComposite::setFilterSettings);
  ui_->entityTreeComposite->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(ui_->entityTreeComposite, &kelQt::EntityTreeComposite::rightClickMenuRequested, this,
    &DataBrowser::updateRightClickMenu_);

  // Drops the placeholder pages of the form. clear() takes pages out of the tab widget without
  // deleting them.
  ui_->DataTabWidget->clear();
  auto* dataTable = new DataTableTab(dataStore_, clock_, units_->formatter(), unitContext_, nullptr);
  connect(dataTable, &DataTableTab::timeRequested, this, &DataBrowser::setScenarioTime_);
  // This tab is its own widget, so the same object is passed in both roles. The pages made by
  // addDataTab_() instead have a separate panel as their widget.
  dataTableEntry_ = newEntry_(dataTable, dataTable, tr("Data Table"));
  auto* categoryData = new CategoryDataTab(dataStore_, clock_, units_->formatter(), *unitContext_, nullptr);
  connect(categoryData, &CategoryDataTab::timeRequested, this, &DataBrowser::setScenarioTime_);
  connect(categoryData, &CategoryDataTab::dataListUpdateRequested, this, &DataBrowser::updateDataList_);
  categoryDataEntry_ = newEntry_(categoryData, categoryData, tr("Category Data"));
  auto* genericData = new GenericDataTab(dataStore_, clock_, units_->formatter(), *unitContext_, nullptr);
  connect(genericData, &GenericDataTab::timeRequested, this, &DataBrowser::setScenarioTime_);
  connect(genericData, &GenericDataTab::dataListUpdateRequested, this, &DataBrowser::updateDataList_);
  genericDataEntry_ = newEntry_(genericData, genericData, tr("Generic Data"));
  addDataTab_<PlatformDataTab>(kelData::PLATFORM, true);
  addDataTab_<BeamDataTab>(kelData::BEAM, true);
  addDataTab_<GateDataTab>(kelData::GATE, true);
  addDataTab_<LaserDataTab>(kelData::LASER, true);
  addDataTab_<LobGroupDataTab>(kelData::LOB_GROUP, true);
  addDataTab_<ProjectorDataTab>(kelData::PROJECTOR, true);
  addDataTab_<CustomRenderingDataTab>(kelData::CUSTOM_RENDERING, true);

  connect(unitContext_, &UTILS::UnitContext::unitsChanged, this, &DataBrowser::updateCurrentTabTables_);
  // A reset of the model drops the selection at once instead of queuing the change, so no ids from
  // before the reset stay pending.
  connect(entityTreeModel_.get(), &QAbstractItemModel::modelReset, this, &DataBrowser::immediateClearEntitySelection_);
  connect(ui_->entityTreeComposite, &kelQt::EntityTreeComposite::itemsSelected, this,
    &DataBrowser::queueEntitySelectionChanged_);
  connect(ui_->entityTreeComposite, &kelQt::EntityTreeComposite::treeViewChanged, this,
    &DataBrowser::setTreeViewInPrefsTool_);
  // Each change of page fills the new one from the tree's selection. Code that rebuilds the tabs
  // blocks the widget's signals so that pages passed through on the way are not filled.
  connect(ui_->DataTabWidget, &QTabWidget::currentChanged, this, &DataBrowser::refillCurrentTab_);
  connect(ui_->prefsToolButton, &QToolButton::clicked, this, &DataBrowser::showPrefsTool_);
  connect(sections_[0]->button, &QToolButton::toggled, this, &DataBrowser::showProperties_);
  connect(sections_[1]->button, &QToolButton::toggled, this, &DataBrowser::showPreferences_);
  connect(sections_[2]->button, &QToolButton::toggled, this, &DataBrowser::showCurrentState_);
  connect(sections_[3]->button, &QToolButton::toggled, this, &DataBrowser::showData_);
  connect(sections_[4]->button, &QToolButton::toggled, this, &DataBrowser::showCommands_);
  connect(ui_->helpButton, &QToolButton::clicked, this, &DataBrowser::showHelp_);
  if (registry != nullptr)
    UTILS::UnitSelectionWidget::bindTo(ui_->unitsButton, registry, unitContext_);
  initCenterEntity_();

  showEntities_ = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, *settings_, QStringLiteral("ShowEntities"),
    kelQt::Settings::MetaData::makeBoolean(true, tr("Show Data Browser entity browser"), kelQt::Settings::PRIVATE));
  showEntities_->bindTo(ui_->toggleEntityList, false);

  ui_->toggleEntityList->setToolTip(
    kelQt::formatTooltip(tr("Entity List"), tr("Toggle the display of the entity list.")));
  ui_->unitsButton->setToolTip(kelQt::formatTooltip(tr("Units"),
    tr("Change units for the data display.<p>Units can match global settings or can be configured separately.<p>"
       "Unit choices are saved to your ORVANE settings file.")));
  // In the same order as the sections. The loop below runs to the size of the section list, so a
  // new section needs a tip here too or the index runs past the end.
  const std::pair<QString, QString> sectionTips[] = {
    {tr("Properties"), tr("Toggle the display of the current properties window.")},
    {tr("Preferences"), tr("Toggle the display of the current preferences window.")},
    {tr("Display State"), tr("Toggle the display of the current display state window.")},
    {tr("Stored Data"), tr("Toggle the display of the stored data points window.")},
    {tr("Commands"), tr("Toggle the display of the commands window.")}};
  for (size_t index = 0; index < sections_.size(); ++index)
    sections_[index]->button->setToolTip(kelQt::formatTooltip(sectionTips[index].first, sectionTips[index].second));
  ui_->helpButton->setToolTip(
    kelQt::formatTooltip(tr("Help"), tr("Open the user manual to the Data Browser section.")));
  ui_->prefsToolButton->setToolTip(kelQt::formatTooltip(tr("Prefs Tool"),
    tr("Open Prefs Tool, selecting the same entities that are currently selected in Data Browser.")));
  ui_->fenceSelectButton->setToolTip(kelQt::formatTooltip(tr("Fence Select"),
    tr("Click and drag in the 3D scene to fence select a group of platforms.<p>The Data Browser display will not "
       "update if the number of selected entities exceeds the Multi-Select Update limit.")));

  // Nothing is selected yet, so all section buttons start disabled.
  updateEnabledToolbar_(nullptr, false);
  // All pages are put in for the moment when the dock takes over the form, so that the size hints
  // used below take them into account. They are removed again afterwards because an empty
  // selection shows no tabs.
  addAllTabs_();
  // Read before setWidget(), which hands the form to the dock and may change its size. The resize
  // below adds what the dock needs around the form: with a dock hint of 320x250, a form hint of
  // 300x220 and a form of 600x400, the window becomes 620x430.
  const QSize formSize = form_->size();
  setWidget(form_);
  // A window that opens floating without a saved geometry shows the form at its own size.
  if (isFloating() && !testAttribute(Qt::WA_Resized))
    resize(sizeHint() - form_->sizeHint() + formSize);
  removeAllTabs_();
  if (Orvane::Extensions::ExtensionSignals* extensionSignals = provider->extensionSignals())
    connect(extensionSignals, &Orvane::Extensions::ExtensionSignals::pluginSignalFired, this,
      &DataBrowser::updateEntities_);

  multiSelectUpdateLimit_ = std::make_unique<kelQt::BoundIntegerSetting>(nullptr, *settings_,
    tr("Multi-Select Update Limit"),
    kelQt::Settings::MetaData::makeInteger(10,
      tr("The Data Browser display will not update if the number of selected entities exceeds the limit."),
      kelQt::Settings::ADVANCED, QVariant(), QVariant()));
  updateTimeout_ = std::make_unique<kelQt::BoundIntegerSetting>(nullptr, *settings_, CURRENT_UPDATE_TIMEOUT_SETTING);
  // The timer fires once and updateTab_() starts it again when it has finished. A slow refresh
  // therefore cannot pile up further ones, and a changed timeout, in milliseconds, takes effect
  // from the next round.
  updateTimer_->setSingleShot(true);
  connect(updateTimer_, &QTimer::timeout, this, &DataBrowser::updateTab_);
  updateTimer_->start(updateTimeout_->value());

  fenceHandler_ = new Orvane::PrefsTool::FenceSelectEventHandler(*provider);
  connect(fenceHandler_.get(), &Orvane::PrefsTool::FenceSelectEventHandler::disabled, this,
    &DataBrowser::uncheckFenceSelectButton_);
  if (kelVis::View* view = provider->mainView())
    view->addEventHandler(fenceHandler_.get());
  // The handler is registered twice: directly with the view, and through this adapter with the
  // mouse dispatcher, which can then make it the exclusive mouse mode. The destructor has to undo
  // both.
  fenceManipulator_ =
    std::make_shared<kelUtil::MouseManipulatorExclusiveAdapter<Orvane::PrefsTool::FenceSelectEventHandler>>(fenceHandler_.get());
  if (kelUtil::MouseDispatcher* dispatcher = provider->mouseDispatcher())
    dispatcher->addExclusiveManipulator(fenceManipulator_);
  connect(ui_->fenceSelectButton, &QToolButton::clicked, this, &DataBrowser::enableFenceSelect_);
  // Fenced ids go to this window's tree and then straight to the preferences tool. Qt runs the
  // slots of a signal in the order they were connected, so selectEntities() has already lowered
  // its guard flag when selectInPrefsTool_() runs and the second call is not swallowed.
  connect(fenceHandler_.get(), &Orvane::PrefsTool::FenceSelectEventHandler::selectedIds, this,
    &DataBrowser::selectEntities);
  connect(fenceHandler_.get(), &Orvane::PrefsTool::FenceSelectEventHandler::selectedIds, this,
    &DataBrowser::selectInPrefsTool_);
}

DataBrowser::~DataBrowser()
{
  // All pages are back in the tab widget while the settings are saved, whatever the last selection
  // showed. Removing them afterwards deletes nothing, as the entries own them.
  addAllTabs_();
  saveSettings_();
  removeAllTabs_();
  // The client points back at this window and touches its button on every callback, so it is
  // unbound before the members it uses are destroyed.
  if (serviceManager_ != nullptr)
    serviceManager_->unbindClient(PluginClient::Interfaces::PREFSTOOL_SERVICE_NAME, prefsToolClient_.get());
  if (kelUtil::MouseDispatcher* dispatcher = provider_->mouseDispatcher())
    dispatcher->removeManipulator(fenceManipulator_);
  // Each window adds its own handler: one left behind would follow every later drag.
  if (kelVis::View* view = provider_->mainView())
    view->removeEventHandler(fenceHandler_.get());
}

// Gives the entity tree its action for centering the view. This needs the scene, the focus
// manager, the scenario manager and the data store; if one of them is missing, the tree simply
// goes without the action.
void DataBrowser::initCenterEntity_()
{
  kelVis::SceneManager* scene = provider_->sceneManager();
  kelVis::FocusManager* focus = provider_->focusManager();
  if (scene == nullptr || focus == nullptr || scenarioManager_ == nullptr || dataStore_ == nullptr)
    return;
  kelQt::EntityTreeComposite* composite = ui_->entityTreeComposite;
  auto* center = new kelQt::CenterEntity(*focus, *scenarioManager_, composite);
  center->setCentroidManager(scene->getCentroidManager());
  auto* binder = new kelQt::BindCenterEntityToEntityTreeComposite(*center, *composite, *dataStore_, composite);
  binder->bind(false);
  // The binder receives the user's time format and precision only through these two signals, so
  // later changes to either reach it here.
  connect(unitContext_, &UTILS::UnitContext::timeFormatChanged, binder,
    &kelQt::BindCenterEntityToEntityTreeComposite::setTimeFormat);
  connect(unitContext_, &UTILS::UnitContext::timePrecisionChanged, binder,
    &kelQt::BindCenterEntityToEntityTreeComposite::setTimePrecision);
  composite->setUseCenterAction(true, QString());
}

// Receives the checked state that the button has after the click. Without a mouse dispatcher it
// does nothing.
void DataBrowser::enableFenceSelect_(bool enable)
{
  kelUtil::MouseDispatcher* dispatcher = provider_->mouseDispatcher();
  if (dispatcher == nullptr)
    return;
  if (enable)
    dispatcher->activateExclusive(fenceManipulator_);
  else
    dispatcher->deactivateExclusive(fenceManipulator_);
}

// Runs when the handler reports that fence selection has ended. setChecked() does not emit
// clicked, so this cannot loop back into enableFenceSelect_().
void DataBrowser::uncheckFenceSelectButton_()
{
  ui_->fenceSelectButton->setChecked(false);
}

// Wraps the widget in a scroll area, which becomes its parent, and stores the tab interface on
// that page so that currentTab_() needs no search. The returned entry owns both the page and the
// tab.
std::unique_ptr<DataBrowser::EntityTabEntry> DataBrowser::newEntry_(DataBrowserTab* tab, QWidget* widget,
  const QString& title) const
{
  auto* page = new QScrollArea;
  page->setFrameShape(QFrame::NoFrame);
  page->setWidgetResizable(true);
  page->setWidget(widget);
  page->setProperty(TAB_PROPERTY.toLatin1().constData(), QVariant::fromValue(tab));
  return std::make_unique<EntityTabEntry>(title, page, tab);
}

template <class TabT>
void DataBrowser::addDataTab_(kelData::ObjectType type, bool showPreferences)
{
  const QString title = getTabTitle_(type);
  // The tab widget is the parent only for a moment: newEntry_() moves the panel into its scroll
  // area.
  auto* panel = new EntityDataGui(ui_->DataTabWidget, showPreferences, clock_);
  panel->setObjectName(title);
  auto* tab = new TabT(panel, units_->formatter(), *unitContext_, scenarioManager_);
  panel->connectSlots();
  ownEntries_.emplace_back(type, newEntry_(tab, panel, title + tr(" Data")));
  connect(panel, &EntityDataGui::timeRequested, this, &DataBrowser::setScenarioTime_);
  connect(panel, &EntityDataGui::updateDataList, this, &DataBrowser::updateDataList_);
  // Declares the type's section switches.
  for (const auto& section : sections_)
  {
    // Declares the switch as on by default. sectionSetting_() later reads the same key without a
    // default, so both must build it alike: "Show ", the type title, then the section's key.
    settings_->value(QStringLiteral("Show ") + title + section->key,
      kelQt::Settings::MetaData::makeBoolean(true, section->toolTipPrefix + title + section->toolTip,
        kelQt::Settings::PRIVATE),
      nullptr);
  }
}

void DataBrowser::setTreeView(bool useTreeView) { ui_->entityTreeComposite->setTreeView(useTreeView); }

QList<uint64_t> DataBrowser::selectedEntities() const { return ui_->entityTreeComposite->selectedItems(); }

// Null when no page is shown, which is the case while nothing is selected. Callers have to check.
DataBrowserTab* DataBrowser::currentTab_() const
{
  const QWidget* page = ui_->DataTabWidget->currentWidget();
  if (page == nullptr)
    return nullptr;
  return page->property(TAB_PROPERTY.toLatin1().constData()).value<DataBrowserTab*>();
}

// The type may be a union of several types made by entitySelectionChanged_(). Only an exact match
// counts, so platforms selected together with beams are not a single type, and neither is NONE.
bool DataBrowser::singleTypeSelected_(kelData::ObjectType type)
{
  return std::find(std::begin(SINGLE_TYPES), std::end(SINGLE_TYPES), type) != std::end(SINGLE_TYPES);
}

QString DataBrowser::getTabTitle_(kelData::ObjectType type)
{
  return QString::fromStdString(
    kelData::DataStoreHelpers::fullTypeToString(singleTypeSelected_(type) ? type : kelData::NONE));
}

DataBrowser::EntityTabEntry* DataBrowser::ownEntry_(kelData::ObjectType type) const
{
  for (const auto& [ownType, entry] : ownEntries_)
  {
    if (ownType == type)
      return entry.get();
  }
  return nullptr;
}

// Listed in the order the tabs appear on screen. The first element is null for a type without a
// page of its own, so callers check singleTypeSelected_() first; the constructor makes a page for
// each type that passes that test.
std::vector<DataBrowser::EntityTabEntry*> DataBrowser::entriesOf_(kelData::ObjectType type) const
{
  return {ownEntry_(type), categoryDataEntry_.get(), genericDataEntry_.get(), dataTableEntry_.get()};
}

// Signals are blocked so that currentChanged does not refill a page for each tab taken away. The
// former blocking state is restored rather than cleared, so a caller that has already blocked the
// signals keeps them blocked.
void DataBrowser::removeAllTabs_()
{
  const bool blocked = ui_->DataTabWidget->blockSignals(true);
  while (ui_->DataTabWidget->currentWidget() != nullptr)
    ui_->DataTabWidget->removeTab(ui_->DataTabWidget->currentIndex());
  ui_->DataTabWidget->blockSignals(blocked);
}

void DataBrowser::addAllTabs_()
{
  removeAllTabs_();
  const bool blocked = ui_->DataTabWidget->blockSignals(true);
  for (const auto& [type, entry] : ownEntries_)
    ui_->DataTabWidget->addTab(entry->widget.get(), entry->title);
  for (EntityTabEntry* entry : {dataTableEntry_.get(), categoryDataEntry_.get(), genericDataEntry_.get()})
    ui_->DataTabWidget->addTab(entry->widget.get(), entry->title);
  ui_->DataTabWidget->blockSignals(blocked);
}

// Rebuilds the tabs for a selection. One type gets its own page, the category and generic pages
// and, for a single entity, the data table; mixed types get only the category and generic pages.
// NONE leaves the tabs as they are.
void DataBrowser::manageShowTabs_(kelData::ObjectType type, bool several)
{
  if (type == kelData::NONE)
    return;
  const bool blocked = ui_->DataTabWidget->blockSignals(true);
  const int index = ui_->DataTabWidget->currentIndex();
  QWidget* page = ui_->DataTabWidget->currentWidget();
  removeAllTabs_();
  if (singleTypeSelected_(type))
  {
    for (EntityTabEntry* entry : entriesOf_(type))
    {
      if (!(several && entry == dataTableEntry_.get()))
        ui_->DataTabWidget->addTab(entry->widget.get(), entry->title);
    }
  }
  else
  {
    for (EntityTabEntry* entry : {categoryDataEntry_.get(), genericDataEntry_.get()})
      ui_->DataTabWidget->addTab(entry->widget.get(), entry->title);
  }
  // Stays on the same page if it survived, otherwise on the same position. Going from a beam to a
  // gate removes the beam page at index 0, and index 0 is then the gate page. Qt ignores an index
  // that is out of range.
  if (page != nullptr && ui_->DataTabWidget->indexOf(page) >= 0)
    ui_->DataTabWidget->setCurrentWidget(page);
  else
    ui_->DataTabWidget->setCurrentIndex(index);
  ui_->DataTabWidget->blockSignals(blocked);
}

void DataBrowser::setCurrentTab(int index)
{
  // A pending selection change can still replace the tabs, so it is carried out first; the index
  // is then checked against the tabs that will really be there.
  executeEntitySelectionChanged_();
  if (index >= 0 && index < ui_->DataTabWidget->count())
    ui_->DataTabWidget->setCurrentIndex(index);
}

void DataBrowser::refillCurrentTab_() { fillCurrentTab_(ui_->entityTreeComposite->selectedItems()); }

void DataBrowser::updateDataList_() { refillCurrentTab_(); }

// Brings the toolbar and the data and commands sections in line with the selection before the page
// is filled. An empty list only disables the buttons and leaves the page untouched.
void DataBrowser::fillCurrentTab_(QList<uint64_t> ids)
{
  if (ids.isEmpty())
  {
    updateEnabledToolbar_(nullptr, false);
    return;
  }
  DataBrowserTab* tab = currentTab_();
  // More than one entity turns off the data and commands buttons, the two that depend on the
  // history flag.
  updateEnabledToolbar_(tab, ids.size() > 1);
  showData_(sectionSetting_(*sections_[3]));
  showCommands_(sectionSetting_(*sections_[4]));
  if (tab != nullptr)
    tab->fillTab(dataStore_, ids);
}

bool DataBrowser::sectionSetting_(const Section& section) const
{
  return settings_->value(QStringLiteral("Show ") + getTabTitle_(currentType_) + section.key).toBool();
}

// Applies the switch to all four pages of the current type, including a data table that is not
// among the tabs at the moment, and saves it under that type. With mixed types or no selection it
// returns before the setting is written, so the choices saved for each type stay as they are.
void DataBrowser::showSection_(const Section& section, bool show)
{
  if (!singleTypeSelected_(currentType_))
    return;
  for (EntityTabEntry* entry : entriesOf_(currentType_))
    (entry->tab.get()->*section.show)(show);
  settings_->setValue(QStringLiteral("Show ") + getTabTitle_(currentType_) + section.key, show);
}

void DataBrowser::showProperties_(bool show) { showSection_(*sections_[0], show); }
void DataBrowser::showPreferences_(bool show) { showSection_(*sections_[1], show); }
void DataBrowser::showCurrentState_(bool show) { showSection_(*sections_[2], show); }
void DataBrowser::showData_(bool show) { showSection_(*sections_[3], show); }
void DataBrowser::showCommands_(bool show) { showSection_(*sections_[4], show); }

// A button is enabled only if the current tab has that section. A null tab therefore disables all
// five.
void DataBrowser::updateEnabledToolbar_(const DataBrowserTab* tab, bool disableHistory)
{
  sections_[0]->button->setEnabled(tab != nullptr && tab->hasProperties());
  sections_[1]->button->setEnabled(tab != nullptr && tab->hasPreferences());
  sections_[2]->button->setEnabled(tab != nullptr && tab->hasCurrentState());
  sections_[3]->button->setEnabled(tab != nullptr && tab->hasData() && !disableHistory);
  sections_[4]->button->setEnabled(tab != nullptr && tab->hasCommands() && !disableHistory);
}

void DataBrowser::updateCurrentTabTables_()
{
  if (ui_->entityTreeComposite->selectedItems().isEmpty())
    return;
  // A change of units matters only to pages that are a DataTab; others fail the cast and are left
  // alone.
  if (auto* tab = dynamic_cast<DataTab*>(currentTab_()))
    tab->updateTables();
}

void DataBrowser::updateTab_()
{
  // Carries out a pending selection first, so the refresh works on the tabs and the page that
  // belong to the current selection.
  executeEntitySelectionChanged_();
  const QList<uint64_t> ids = ui_->entityTreeComposite->selectedItems();
  DataBrowserTab* tab = currentTab_();
  // The limit is inclusive: at the default of 10, ten entities are refreshed and eleven are not.
  // It holds back only this periodic refresh; fillCurrentTab_() still fills the page when the
  // selection changes.
  if (!ids.isEmpty() && tab != nullptr && multiSelectUpdateLimit_->value() >= ids.size())
    tab->timerUpdate(dataStore_, ids);
  updateTimer_->start(updateTimeout_->value());
}

// Moves the clock to a time picked on a page, given in seconds and counted from the data store's
// reference year. Negative times are ignored, as is any request while the clock does not let the
// user edit it.
void DataBrowser::setScenarioTime_(double newTime)
{
  if (newTime < 0 || clock_ == nullptr || !clock_->isUserEditable() || dataStore_ == nullptr)
    return;
  clock_->setTime(kelCore::TimeStamp(dataStore_->referenceYear(), kelCore::Seconds(newTime)));
}

void DataBrowser::showHelp_()
{
  UTILS::openHelpPage(QStringLiteral("manual:///?nameddest=app:DataBrowser"));
}

// Selects entities on request from outside the tree. While it runs, selecting_ makes
// selectInPrefsTool_() return at once, so changes made here are not echoed to the preferences
// tool. The tab index is read beforehand and set again at the end, so the user stays on the same
// tab position.
void DataBrowser::selectEntities(QList<uint64_t> ids)
{
  selecting_ = true;
  if (!ids.isEmpty())
    ui_->entityTreeComposite->setAlwaysShow(ids.front());
  const int index = ui_->DataTabWidget->currentIndex();
  if (ui_->entityTreeComposite->setSelected(ids) == 0 && !ids.isEmpty())
    ui_->entityTreeComposite->scrollTo(ids.front());
  ui_->DataTabWidget->setCurrentIndex(index);
  selecting_ = false;
}

// Merges bursts of changes. If {1}, {1, 2} and {1, 2, 3} arrive before the event loop runs again,
// one timer is started and only the last list is handled.
void DataBrowser::queueEntitySelectionChanged_(QList<uint64_t> ids)
{
  pendingIds_ = ids;
  if (selectionPending_)
    return;
  selectionPending_ = true;
  QTimer::singleShot(0, this, &DataBrowser::executeEntitySelectionChanged_);
}

void DataBrowser::executeEntitySelectionChanged_()
{
  if (!selectionPending_)
    return;
  // The flag and the list are cleared before the change is handled, so a change queued meanwhile
  // is kept for a later run. When updateTab_() or setCurrentTab() gets here ahead of the zero
  // timer, the timer finds the flag down and does nothing.
  selectionPending_ = false;
  const QList<uint64_t> ids = pendingIds_;
  pendingIds_.clear();
  entitySelectionChanged_(ids);
}

void DataBrowser::immediateClearEntitySelection_()
{
  // Cancels a queued change; its timer still fires but finds nothing pending.
  selectionPending_ = false;
  pendingIds_.clear();
  entitySelectionChanged_({});
}

void DataBrowser::entitySelectionChanged_(QList<uint64_t> ids)
{
  // Remembered before the tabs are rebuilt, since the choice of the next page depends on where the
  // user was.
  QWidget* page = ui_->DataTabWidget->currentWidget();
  if (ids.isEmpty())
  {
    selectInPrefsTool_({});
    removeAllTabs_();
    updateEnabledToolbar_(nullptr, false);
    currentType_ = kelData::NONE;
    return;
  }
  // The types are combined bit by bit. Entities of one type keep that type's value, while a
  // mixture gives a value that singleTypeSelected_() rejects.
  int type = kelData::NONE;
  for (uint64_t id : ids)
    type |= dataStore_->objectType(id);
  currentType_ = static_cast<kelData::ObjectType>(type);
  manageShowTabs_(currentType_, ids.size() > 1);
  // The data table, category and generic pages serve every type, so a user on one of them stays
  // there when the selection moves to another type. From a type's own page, the first tab is
  // chosen instead.
  const bool sharedPage = page != nullptr && (page == dataTableEntry_->widget.get() ||
                                               page == categoryDataEntry_->widget.get() ||
                                               page == genericDataEntry_->widget.get());
  if (sharedPage)
  {
    // The data table is missing when several entities are selected. The page that
    // manageShowTabs_() settled on is then kept.
    if (ui_->DataTabWidget->indexOf(page) >= 0)
      ui_->DataTabWidget->setCurrentWidget(page);
  }
  else
    ui_->DataTabWidget->setCurrentIndex(0);
  if (singleTypeSelected_(currentType_))
  {
    // The current tabs follow the first three switches at once; data and commands through their
    // buttons' toggled signal.
    for (size_t index = 0; index < sections_.size(); ++index)
    {
      // setChecked() emits toggled only if the state changes. When two types share the same
      // setting, no signal comes, so the first three sections are applied directly here; data and
      // commands are applied again in fillCurrentTab_().
      const bool show = sectionSetting_(*sections_[index]);
      sections_[index]->button->setChecked(show);
      if (index < 3)
        showSection_(*sections_[index], show);
    }
  }
  fillCurrentTab_(ids);
  selectInPrefsTool_(ids);
}

void DataBrowser::showPrefsTool_()
{
  if (prefsToolClient_->service == nullptr)
    return;
  const QList<uint64_t> ids = ui_->entityTreeComposite->selectedItems();
  prefsToolClient_->service->showGuiAndSelect(std::vector<uint64_t>(ids.begin(), ids.end()));
}

void DataBrowser::updateRightClickMenu_(QMenu* menu)
{
  const QList<uint64_t> ids = ui_->entityTreeComposite->selectedItems();
  Lintra::Extensions::MenuPopupManipulator* manipulator = provider_->menuPopupManipulator();
  // The menu is left as it is without a selection, or when there is no manipulator to fill it.
  if (ids.isEmpty() || menu == nullptr || manipulator == nullptr)
    return;
  Lintra::Extensions::WhatWasClicked clicked = Lintra::Extensions::guiEntitiesClicked(ids);
  manipulator->populateMenu(*menu, &clicked);
}

// Passes the selection on to the preferences tool. It does nothing while that tool's service is
// not bound or while selectEntities() is running.
void DataBrowser::selectInPrefsTool_(QList<uint64_t> ids)
{
  if (selecting_ || prefsToolClient_->service == nullptr)
    return;
  prefsToolClient_->service->selectIds(std::vector<uint64_t>(ids.begin(), ids.end()));
}

// Keeps the preferences tool's tree or list view in step with this window's.
void DataBrowser::setTreeViewInPrefsTool_(bool useTreeView)
{
  if (prefsToolClient_->service != nullptr)
    prefsToolClient_->service->setTreeView(useTreeView);
}

void DataBrowser::updateEntities_(const QString& name, PluginClient::Interfaces::SignalData* data)
{
  // All plugin signals arrive through the same Qt signal, so the name has to be tested before the
  // payload is looked at.
  if (name.toUtf8() != PluginClient::Interfaces::ENTITY_DATA_MODIFIED || data == nullptr)
    return;
  // A payload of another type under the name is not read.
  const auto* modified = dynamic_cast<const PluginClient::Interfaces::ModifiedEntities*>(data);
  if (modified == nullptr)
    return;
  QList<uint64_t> ids;
  for (uint64_t id : modified->ids)
    ids.push_back(id);
  if (!ids.isEmpty())
    queueEntitySelectionChanged_(ids);
}

}
