/*
 * Builds a dock window in which preference edits are either applied to entities at once or
 * recorded as rules, for the entities selected in a list or for those that pass a filter pane. The
 * record button and the list tab together pick one of four edit states, and that state decides
 * which preference tabs are shown and enabled and which strategy the tabs are given. List
 * selections reach the current state and the data browser through a zero-delay timer. Setup order
 * matters, because the states use the tabs, filters and selection providers built before them.
 */
#include "extensions/prefstool/window/MainWindow.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <sstream>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include "core/text/AtomicFileWriter.h"
#include "core/text/RegularFile.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/PrefRulesManager.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/MouseManipulatorExclusiveAdapter.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "extensions/prefstool/files/PrefsSerialization.h"
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/prefrules/RuleToSetPref.h"
#include "extensions/prefstool/tabs/PreferencesTab.h"
#include "extensions/prefstool/tabs/PrefsForIdProvider.h"
#include "extensions/prefstool/tabs/SelectionProviders.h"
#include "extensions/prefstool/tabs/ValueChangeStrategy.h"
#include "extensions/prefstool/window/RulesEditor.h"
#include "extensions/prefstool/window/RuleFileLoading.h"
#include "kelNotify/Notify.h"
#include "pluginapi/EntityGuiInterface.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/MenuPopupManipulator.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ServiceProvider.h"
#include "pluginapi/WhatWasClicked.h"
#include "plugins/common/fenceselect/FenceSelectEventHandler.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/ScopedApiToken.h"
#include "pluginserver/server/ServiceManager.h"
#include "pluginserver/server/ServiceManagerAccess.h"
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"
#include "qttoolkit/entitytree/EntityNameFilter.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/categoryfilter/CategoryFilterWidget.h"
#include "qttoolkit/entitylists/CenterEntity.h"
#include "qttoolkit/entitylists/EntityCategoryFilter.h"
#include "qttoolkit/entitylists/EntityStateFilter.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "qttoolkit/entitylists/EntityTypeFilter.h"
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"
#include "qttoolkit/helpers/CategoryDataBreadcrumbs.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundVariantMapSetting.h"
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/SearchLineEdit.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/FileFailureBox.h"
#include "utils/qt/HelpPage.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"
#include "ui_MainWindow.h"

namespace Orvane::PrefsTool
{

namespace
{

/// The suffix of a file path, lower case.
QString lowerSuffix(const QString& path)
{
  // suffix() takes what follows the last dot, so "site.v2.RUL" gives "rul", and a name without a
  // dot gives an empty string.
  return QFileInfo(path).suffix().toLower();
}

/// The extension signal that tells of rules switched on or off for remote control.
const QString REMOTE_CONTROL_PROCESS_RULES = "Remote Control/Process Rules";
/// The settings of the entity filters that the entity list and the filter pane share.
const QString ENTITY_FILTER_SETTING = "Data Browser/Private/EntityFilterSetting";
/// Whether values set by hand are kept against the rules.
const QString PREFER_MANUAL_EDITS = "PrefsTool/PreferManualPrefEdits";
/// The user manual's section of the tool.
const QString HELP_ADDRESS = "manual:///?nameddest=app:PrefsTool";

/// The text of the name-expression help.
const char* const NAME_EXPRESSION_HELP = QT_TRANSLATE_NOOP("Orvane::PrefsTool::MainWindow",
  "<p>The Entity Name Filter field uses regular expressions to identify text of interest, such as particular characters, words, or patterns of characters.  The matched text returned by the regular expression is then used by ORVANE to filter the list of entities.  Only the matched name of the entities will be shown in the list. Common examples:</p>"
  "<p><b>IFF</b><br/>This will match the sequence of characters <code>IFF</code> appearing consecutively, such as in <code>IFF_Track</code> or <code>5437_IFF</code>.</p>"
  "<p><b>^IFF</b><br/>The ^ (circumflex or caret) outside square brackets means look only at the beginning of the name.  This will only match the sequence of characters <code>IFF</code> appearing at the beginning, such as in <code>IFF_Track</code>.</p>"
  "<p><b>[^IFF]_Track</b><br/>The ^ (circumflex or caret) inside square brackets negates the expression.  This will match any name containing <code>_Track</code> except those containing <code>IFF</code> such as in <code>GPS_Track</code>.</p>"
  "<p><b>FOX$</b><br/>The $ (dollar) means look only at the end of the name.  This will only match the sequence of characters <code>FOX</code> appearing at the end such as in <code>SILVER_FOX</code>.</p>"
  "<p><b>gr(a|e)y</b><br/>The ( (open parenthesis) and ) (close parenthesis) can be used to group parts of your search expression together.  The | (vertical bar or pipe) means find the left OR right values.  This example will only match names that contain either <code>gray</code> or <code>grey</code>.</p>"
  "<p><b>^S-61.*FTCS</b><br/>The . (period) means match any character(s) in this position.  The * (asterisk or star) matches the preceding character 0 or more times.  This example will only match names that begin with <code>S-61</code> and are followed by the text <code>FTCS</code> such as in <code>S-61 FTCS</code> or <code>S-61 (FTCS)</code>.</p>"
  "<p><b>^F18..1</b><br/>This example will only match names that begin with <code>F18</code> and are followed by any two characters followed by a <code>1</code> such as in <code>F18-210</code> or <code>F18 (100)</code>.</p>");

/// The rules engine of the tool behind the host's rules service, or null for any other kind.
std::shared_ptr<Orvane::PrefRules::PrefRulesManager> toolRules(const Orvane::Extensions::ServiceProvider& provider)
{
  // The cast shares ownership with the host's pointer and also gives null when the host has no
  // rules manager, so a caller that dereferences the result has to test it first.
  return std::dynamic_pointer_cast<Orvane::PrefRules::PrefRulesManager>(provider.prefRulesManager());
}

}

GuiMemento::~GuiMemento() = default;

/// The window's link to the data browser's named service; the data-browser button follows it once it changes.
class MainWindow::DataBrowserClient : public ZADezuri::BasicClient<PluginClient::Interfaces::EntityGuiInterface>
{
public:
  explicit DataBrowserClient(MainWindow& window) : window_(window) {}

  void onServiceConnected(ZADezuri::BindableInterface* iface) override
  {
    BasicClient::onServiceConnected(iface);
    // Asked after the base class has handled the new interface, so the button reflects the
    // connection as it now stands.
    window_.ui_->dataBrowserButton->setEnabled(isValid());
  }

  void onServiceDisconnected() override
  {
    BasicClient::onServiceDisconnected();
    window_.ui_->dataBrowserButton->setEnabled(false);
  }

private:
  // A plain reference: the client must not outlive the window, whose destructor unbinds and then
  // deletes it.
  MainWindow& window_;
};

/// One preference tab: its title, tree and page, deleted together, the tree first. The page is
/// a Qt child of the tab widget once added, and leaves it with the record.
class MainWindow::TabToWidget
{
public:
  TabToWidget(const QString& tabName, std::unique_ptr<PreferencesTab> tab, QWidget* widget)
    : tabName_(tabName),
      widget_(widget),
      tab_(std::move(tab))
  {
  }

  void addToTabWidget(QTabWidget* tabWidget) const { tabWidget->addTab(widget_.get(), tabName_); }

  QString tabName_;
  // The declaration order carries meaning: members are destroyed in reverse, so tab_ goes before
  // the page it built. Swapping these two lines would delete the page first.
  std::unique_ptr<QWidget> widget_;
  std::unique_ptr<PreferencesTab> tab_;
};

/// How edits take effect: instant or recorded, for the selected entities or for the filter.
class MainWindow::EditState
{
public:
  EditState(MainWindow& window, const std::string& name) : window_(window), name_(name) {}
  virtual ~EditState() = default;

  // Called by setState_() when this state becomes the current one. No call tells a state that it
  // is being left, so each activate() has to reset whatever the state before it may have changed.
  virtual void activate() = 0;
  // `ids` may be empty, which the entity states answer by disabling the tabs.
  virtual void entitiesSelected(const QList<uint64_t>& ids) = 0;
  virtual void prefsTabChanged(int tabIndex) = 0;
  // `entityTypes` is a bit mask taken from the filter pane, so it can name several types at once.
  virtual void entityTypesChanged(unsigned int entityTypes) = 0;
  virtual void setUndoStack(QUndoStack* undoStack) = 0;
  // `visible` refers to the preference tabs, not to the rules page: showPrefRules_() passes the
  // inverse of its own argument.
  virtual void visibleChanged(bool visible) = 0;

  const std::string& name() const { return name_; }

protected:
  MainWindow& window_;
  std::string name_;
};

/// The entity states: the tabs follow the entity list's selection and show the tabs of its type.
class MainWindow::EntityState : public EditState
{
public:
  /// `record` shows the rule fields; `applyFollowsPage` disables the apply button while the rules page shows.
  EntityState(MainWindow& window, const std::string& name, std::shared_ptr<ValueChangeStrategy> strategy,
    bool record)
    : EditState(window, name),
      strategy_(std::move(strategy)),
      record_(record)
  {
  }

  // Hands this state's provider and strategy to every tab, including those not on show, then fits
  // the tab bar to the current selection. The strategy object is shared by the state and all the
  // tabs.
  void activate() override
  {
    for (const std::unique_ptr<TabToWidget>& record : window_.tabs_)
    {
      record->tab_->setSelectionsProvider(window_.selectionsProvider_.get());
      record->tab_->setValueChangeStrategy(strategy_);
      record->tab_->showRulesFields(record_);
    }
    // This fills the page that is current now. If showHideTabs_() below makes another page
    // current, the tab widget's signal comes back through prefsTabChanged() and fills that one
    // too.
    window_.fillCurrentTab_();
    const QList<uint64_t> ids = window_.selectionsProvider_->selectedItems();
    window_.ui_->prefsTabWidget->setEnabled(!ids.isEmpty());
    const unsigned int type = window_.getEntityType_(ids);
    window_.showHideTabs_(type);
    window_.enableLabelFieldsByType_(type);
    window_.setNameFieldEnabled_(true);
    window_.ui_->applyCurrentValueButton->setEnabled(true);
    // Clears what a filter state may have disabled. showHideTabs_() has already taken out the
    // pages that do not fit the selection, so all those left can be enabled.
    window_.enableTabs_(kelData::ALL);
  }

  // An empty or mixed selection has type 0, which leaves only the common tabs. With several
  // entities of one type the first one supplies the values: for the ids 7 and 9, the current tab
  // shows those of 7.
  void entitiesSelected(const QList<uint64_t>& ids) override
  {
    window_.ui_->prefsTabWidget->setEnabled(!ids.isEmpty());
    const unsigned int type = window_.getEntityType_(ids);
    window_.showHideTabs_(type);
    window_.enableLabelFieldsByType_(type);
    window_.enableTabs_(type);
    // Comes after the tabs are shown or hidden, so that the page being filled is the one that
    // stays current.
    if (!ids.isEmpty())
      window_.fillCurrentTab_(ids.front());
  }

  void prefsTabChanged(int) override { window_.fillCurrentTab_(); }
  void entityTypesChanged(unsigned int) override {}

  // The stack is set on the concrete strategy types. initStates_() gives entity states one of
  // these two, and a cast that does not match is skipped, so a new kind of strategy needs a branch
  // of its own here.
  void setUndoStack(QUndoStack* undoStack) override
  {
    if (auto* instant = dynamic_cast<SetPreferenceValueChangeStrategy*>(strategy_.get()))
      instant->setUndoStack(undoStack);
    if (auto* named = dynamic_cast<NameRuleValueChangeStrategy*>(strategy_.get()))
      named->setUndoStack(undoStack);
  }

  void visibleChanged(bool visible) override
  {
    // Recording for the selection disables applying while the rules page hides the tabs.
    if (record_)
      window_.ui_->applyCurrentValueButton->setEnabled(visible);
  }

private:
  std::shared_ptr<ValueChangeStrategy> strategy_;
  bool record_;
};

/// The filter states: every tab is shown; the filter pane's types decide which are enabled.
class MainWindow::FilterState : public EditState
{
public:
  FilterState(MainWindow& window, const std::string& name, std::shared_ptr<ValueChangeStrategy> strategy, bool record)
    : EditState(window, name),
      strategy_(std::move(strategy)),
      record_(record)
  {
  }

  // Puts the tabs into filter mode, where no entity supplies the values. The fields therefore keep
  // what they hold, as nothing here fills them.
  void activate() override
  {
    // Only the recording state limits the name field to regular expressions; activating the
    // instant filter state lifts the limit again.
    window_.ui_->nameFilter->setRegexOnly(record_);
    for (const std::unique_ptr<TabToWidget>& record : window_.tabs_)
    {
      // Null detaches the tabs from the entity list. The entity states set the provider again when
      // one of them is activated.
      record->tab_->setSelectionsProvider(nullptr);
      record->tab_->setValueChangeStrategy(strategy_);
      record->tab_->showRulesFields(record_);
    }
    window_.ui_->prefsTabWidget->setEnabled(true);
    window_.showHideTabs_(kelData::ALL);
    // The pane's types are read afresh, because the entity states ignore changes to them and this
    // state may have missed some.
    entityTypesChanged(window_.ui_->entityTypeFilterWidget->getSelections());
    window_.setNameFieldEnabled_(false);
    window_.ui_->applyCurrentValueButton->setEnabled(true);
  }

  // Selecting in the list and changing tabs have no effect here, since the target of an edit is
  // the filter and not an entity.
  void entitiesSelected(const QList<uint64_t>&) override {}
  void prefsTabChanged(int) override {}

  // The label fields get the full mask, while the tabs get it only when it names a single type;
  // see filteringTabsToEnable_().
  void entityTypesChanged(unsigned int entityTypes) override
  {
    window_.enableLabelFieldsByType_(entityTypes);
    window_.enableTabs_(window_.filteringTabsToEnable_(entityTypes));
  }

  // Works as in EntityState, but with the classic rule strategy that initStates_() gives to the
  // recording filter state.
  void setUndoStack(QUndoStack* undoStack) override
  {
    if (auto* instant = dynamic_cast<SetPreferenceValueChangeStrategy*>(strategy_.get()))
      instant->setUndoStack(undoStack);
    if (auto* classic = dynamic_cast<ClassicRuleValueChangeStrategy*>(strategy_.get()))
      classic->setUndoStack(undoStack);
  }

  // Unlike the entity states, both filter states disable the apply button while the rules page
  // covers the tabs, recording or not.
  void visibleChanged(bool visible) override { window_.ui_->applyCurrentValueButton->setEnabled(visible); }

private:
  std::shared_ptr<ValueChangeStrategy> strategy_;
  bool record_;
};

// Builds the widgets first, then the list, the filter pane, the tabs and the states, and only then
// picks a state. The init methods depend on this order: the filter pane needs the tree model and
// the stored settings from initEntityList_(), and initStates_() needs the providers made by
// initFilterPane_() and initTabs_().
MainWindow::MainWindow(Orvane::Extensions::ServiceProvider& provider)
  : kelQt::DockWidget(tr("Prefs Tool"), provider.settings(), provider.mainWindow()),
    ui_(std::make_unique<Ui_MainWindow>()),
    provider_(provider),
    callbackFilter_(std::make_unique<CallbackFilter>())
{
  // The generated form goes onto an inner widget, which becomes the content of the dock through
  // setWidget() once everything is wired.
  auto* inner = new QWidget(this);
  ui_->setupUi(inner);
  // Made after setupUi(), because the client's callbacks switch a button of the form.
  dataBrowserClient_ = std::make_unique<DataBrowserClient>(*this);
  if (PIServer::ServiceManager* services = PIServer::serviceManagerOf(provider_.pluginServer()))
    services->bindToService(nullptr, PluginClient::Interfaces::DATABROWSER_SERVICE_NAME, dataBrowserClient_.get());
  ui_->categoryFilterWidget->setSettings(provider_.settings(), "Prefs Tool/FilterTabCategoryFilter");
  QIcon icon(":/PrefsTool/images/PrefsTool_16.png");
  icon.addFile(":/PrefsTool/images/PrefsTool_32.png");
  setWindowIcon(icon);

  initEntityList_();
  initFilterPane_();
  connect(ui_->prefRulesButton, &QToolButton::toggled, this, &MainWindow::showPrefRules_);
  // A toggle that arrives before initStates_() does no harm: setStateFromGui_() checks its
  // position against the number of states.
  connect(ui_->recordButton, &QToolButton::toggled, this, &MainWindow::setStateFromGui_);
  ui_->saveButton->setToolTip(kelQt::formatTooltip(tr("Save"),
    tr("Save a Preferences file or a Preference Rules file.<p>Preference files contain the instantaneous state of "
       "entities in ORVANE.<p>Preference Rule files contain recorded rules that get applied based on filters.")));
  ui_->recordButton->setToolTip(kelQt::formatTooltip(tr("Record"),
    tr("Record changes as Preference Rules.  Preference Rules use filtering to apply preference changes to groups "
       "of entities based on name or category data.")));
  ui_->applyCurrentValueButton->setToolTip(kelQt::formatTooltip(tr("Apply"),
    tr("Apply the currently selected pref value. Will generate a rule if in record mode.")));
  ui_->prefRulesButton->setToolTip(kelQt::formatTooltip(tr("Preference Rules"),
    tr("Manage a list of Preference Rules.  Preference Rules are created with the Record button.")));
  ui_->dataBrowserButton->setToolTip(kelQt::formatTooltip(tr("Data Browser"),
    tr("Open Data Browser, selecting the same entities that are currently selected in Prefs Tool.")));
  ui_->fenceSelectButton->setToolTip(kelQt::formatTooltip(tr("Fence Select"),
    tr("Click and drag in the 3D scene to fence select a group of platforms.")));
  ui_->preferManualEditsButton->setToolTip(kelQt::formatTooltip(tr("Prefer Manual Edits"),
    tr("When active, all manual pref changes are locked and cannot be overridden by pref rules.")));
  ui_->helpButton->setToolTip(
    kelQt::formatTooltip(tr("Help"), tr("Open the user manual to the Prefs Tool section.")));
  // Both buttons stay disabled until setUndoStack() gives them actions that follow the state of
  // the stack.
  ui_->undoButton->setEnabled(false);
  ui_->redoButton->setEnabled(false);
  initActions_();
  initTabs_();
  initStates_();
  connect(ui_->rulesEditor, &RulesEditor::closeRequested, this, &MainWindow::hidePrefRules_);
  ui_->rulesEditor->initialize(provider_);
  connect(ui_->rulesEditor, &RulesEditor::ruleDoubleClicked, this, &MainWindow::loadRule_);

  kelQt::EntityTreeComposite* composite = ui_->entityTreeComposite;
  connect(composite, &kelQt::EntityTreeComposite::itemsSelected, this, &MainWindow::queueSelectionChanged_);
  connect(composite, &kelQt::EntityTreeComposite::rightClickMenuRequested, this, &MainWindow::updateRightClickMenu_);
  connect(composite, &kelQt::EntityTreeComposite::treeViewChanged, this, &MainWindow::setTreeViewInDataBrowser_);
  // Connected after initTabs_(), so adding the first pages does not call the slot.
  connect(ui_->prefsTabWidget, &QTabWidget::currentChanged, this, &MainWindow::processPrefsTabChange_);
  connect(ui_->entityFilterTabWidget, &QTabWidget::currentChanged, this, &MainWindow::setStateFromGui_);
  initCenterEntity_();
  connect(ui_->applyCurrentValueButton, &QToolButton::clicked, this, &MainWindow::applyCurrentPrefValues);
  auto* preferManualEdits = new kelQt::BoundBooleanSetting(this, *provider_.settings(), PREFER_MANUAL_EDITS,
    kelQt::Settings::MetaData::makeBoolean(
      true, tr("Prefer manual pref edits so they are not overridden by pref rules."), kelQt::Settings::ADVANCED));
  preferManualEdits->bindTo(ui_->preferManualEditsButton);
  connect(preferManualEdits, &kelQt::BoundBooleanSetting::valueChanged, this, &MainWindow::togglePreferManualPrefEdits_);
  // The signal above reports later changes only, so the stored value is applied by hand once.
  togglePreferManualPrefEdits_(preferManualEdits->value());
  // Activates the first state from the buttons as they stand. Until this call currentState_ is
  // null, which is why the slots that use it test it.
  setStateFromGui_();
  // Brings the stored filters into the pane, which otherwise hears of them only when they change.
  processFilterSettingsChanges_(filterSettings_->value());
  setWidget(inner);
  connect(provider_.extensionSignals(), &Orvane::Extensions::ExtensionSignals::signalFired, this,
    &MainWindow::updateClientStatus_);
  // Sets the first visibility of the client label without waiting for a signal; the value argument
  // is ignored by the slot.
  updateClientStatus_(REMOTE_CONTROL_PROCESS_RULES, QVariant());
  setAcceptDrops(true);
  setSearchEnabled(true);
  connect(searchLineEdit(), &kelQt::SearchLineEdit::searchRequested, ui_->rulesEditor, &RulesEditor::setPrefRuleFilter);
  // The search field filters the rules list, so it stays hidden until showPrefRules_() opens that
  // page.
  searchLineEdit()->hide();
  initFenceSelect_();
}

// Takes things down from user to used: states and tabs before the selection providers they were
// given, and the filtering provider before the filters it was built on. Services and dispatchers
// are told to let go before the objects registered with them are released.
MainWindow::~MainWindow()
{
  saveSettings_();
  states_.clear();
  // Cleared before the tabs are deleted: removing pages makes the tab widget emit currentChanged,
  // and processPrefsTabChange_() would otherwise call a deleted state.
  currentState_ = nullptr;
  tabs_.clear();
  // The service manager holds the raw pointer given to bindToService(), so the client is unbound
  // here and deleted only further down.
  if (PIServer::ServiceManager* services = PIServer::serviceManagerOf(provider_.pluginServer()))
    services->unbindClient(PluginClient::Interfaces::DATABROWSER_SERVICE_NAME, dataBrowserClient_.get());
  if (kelUtil::MouseDispatcher* dispatcher = provider_.mouseDispatcher())
    dispatcher->removeManipulator(fenceManipulator_);
  // Each window adds its own handler: one left behind would follow every later drag.
  if (kelVis::View* view = provider_.mainView())
    view->removeEventHandler(fenceHandler_.get());
  dataBrowserClient_.reset();
  filterSettings_.reset();
  selectionsProvider_.reset();
  filteringSelectionsProvider_.reset();
  filters_.clear();
}

// Builds the entity tree with its filters and ties the filter settings both ways: a change in the
// list is merged into the stored setting, and a change in the setting goes to the list and to the
// filter pane.
void MainWindow::initEntityList_()
{
  kelData::DataStore* store = provider_.dataStore();
  entityTreeModel_ = new kelQt::EntityTreeModel(this, store);
  kelQt::EntityTreeComposite* composite = ui_->entityTreeComposite;
  // The state filter takes a clock by reference, so without one the list is simply built without
  // that filter.
  if (provider_.clock())
  {
    entityStateFilter_ = new kelQt::EntityStateFilter(*store, *provider_.clock(), true);
    composite->addEntityFilter(entityStateFilter_);
  }
  composite->addEntityFilter(new kelQt::EntityTypeFilter(*store, kelData::ALL, true));
  auto* categories = new kelQt::EntityCategoryFilter(store, kelQt::EntityCategoryFilter::SHOW_WIDGET);
  categories->setSettings(provider_.settings(), "Prefs Tool/EntityCategoryFilter");
  composite->addEntityFilter(categories);
  ui_->breadcrumbs->bindTo(categories);
  composite->setModel(entityTreeModel_);
  composite->setSettings(std::make_shared<kelQt::SettingsGroup>(provider_.settings(), "Prefs Tool"));
  // Created without a Qt parent because the unique_ptr owns it; a parent would make a second
  // owner.
  filterSettings_ =
    std::make_unique<kelQt::BoundVariantMapSetting>(nullptr, *provider_.settings(), ENTITY_FILTER_SETTING);
  // The stored values are pushed once by hand, since the connections below carry only later
  // changes.
  composite->setFilterSettings(filterSettings_->value());
  connect(composite, &kelQt::EntityTreeComposite::filterSettingsChanged, filterSettings_.get(),
    &kelQt::BoundVariantMapSetting::mergeValues);
  connect(filterSettings_.get(), &kelQt::BoundVariantMapSetting::valueChanged, composite,
    &kelQt::EntityTreeComposite::setFilterSettings);
  connect(filterSettings_.get(), &kelQt::BoundVariantMapSetting::valueChanged, this,
    &MainWindow::processFilterSettingsChanges_);
}

// Creates the type, category and name filters of the pane, binds each to its widget and builds the
// provider that supplies the entities for instant filter edits. Each filter reports its changes to
// saveFiltersPaneToSettings_().
void MainWindow::initFilterPane_()
{
  kelData::DataStore* store = provider_.dataStore();
  auto types = std::make_unique<kelQt::EntityTypeFilter>(*store, kelData::ALL, false);
  connect(types.get(), &kelQt::EntityFilter::filterUpdated, this, &MainWindow::saveFiltersPaneToSettings_);
  auto categories = std::make_unique<kelQt::EntityCategoryFilter>(store, kelQt::EntityCategoryFilter::NO_WIDGET);
  // A plain pointer is kept because ownership moves into filters_ below. It stays valid until the
  // destructor clears that list, and loadRule_() uses it to set categories.
  categoryFilter_ = categories.get();
  connect(categoryFilter_, &kelQt::EntityFilter::filterUpdated, this, &MainWindow::saveFiltersPaneToSettings_);
  // Needs the tree model, so initEntityList_() must have run before this method.
  auto names = std::make_unique<kelQt::EntityNameFilter>(entityTreeModel_);
  names->bindToWidget(ui_->nameFilter);
  connect(names.get(), &kelQt::EntityFilter::filterUpdated, this, &MainWindow::saveFiltersPaneToSettings_);
  kelQt::EntityTypeFilter* typeFilter = types.get();
  filters_.push_back(std::move(types));
  filters_.push_back(std::move(categories));
  filters_.push_back(std::move(names));
  // Built on filters_ itself, whose unique_ptr elements cannot be copied; the destructor therefore
  // resets this provider before it clears the list.
  filteringSelectionsProvider_ = std::make_unique<FilteringSelectionsProvider>(store, filters_);
  kelQt::EntityTypeFilterWidget* typeWidget = ui_->entityTypeFilterWidget;
  typeFilter->bindToWidget(typeWidget);
  connect(typeWidget, &kelQt::EntityTypeFilterWidget::entityTypesChanged, this, &MainWindow::processEntityTypeChange_);
  ui_->categoryFilterWidget->setDataStore(store);
  categoryFilter_->bindToWidget(ui_->categoryFilterWidget);
  connect(ui_->nameFilterHelpButton, &QToolButton::clicked, this, &MainWindow::showNameExpressionHelp_);
  ui_->nameFilterHelpButton->setToolTip(kelQt::formatTooltip(tr("Name Expression Filter Help"),
    tr("Shows a dialog describing how to use the name expression filter.")));
}

// Adds centring on an entity to the list. It needs a scene, a focus manager and a scenario
// manager; if one of them is absent, the method returns and the list goes without the centre
// action.
void MainWindow::initCenterEntity_()
{
  kelVis::SceneManager* scene = provider_.sceneManager();
  kelVis::FocusManager* focus = provider_.focusManager();
  if (!scene || !focus || !scene->getScenarioManager())
    return;
  kelQt::EntityTreeComposite* composite = ui_->entityTreeComposite;
  auto* center = new kelQt::CenterEntity(*focus, *scene->getScenarioManager(), composite);
  center->setCentroidManager(scene->getCentroidManager());
  auto* binder = new kelQt::BindCenterEntityToEntityTreeComposite(*center, *composite, *provider_.dataStore(), composite);
  binder->bind(true);
  // Time format and precision are followed only when the host has a unit registry; the centring
  // itself does not depend on it.
  if (UTILS::UnitRegistry* units = provider_.unitRegistry())
  {
    connect(units->globalContext(), &UTILS::UnitContext::timeFormatChanged, binder,
      &kelQt::BindCenterEntityToEntityTreeComposite::setTimeFormat);
    connect(units->globalContext(), &UTILS::UnitContext::timePrecisionChanged, binder,
      &kelQt::BindCenterEntityToEntityTreeComposite::setTimePrecision);
  }
  composite->setUseCenterAction(true, QString());
}

void MainWindow::showNameExpressionHelp_()
{
  // Built on first use, then kept as a child of the window and shown again. show() does not block,
  // so the help can stay open beside the filter field.
  if (!nameExpressionHelpDialog_)
  {
    nameExpressionHelpDialog_ = new QDialog(this, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    nameExpressionHelpDialog_->setWindowTitle(tr("Regular Expression Help"));
    nameExpressionHelpDialog_->setWindowIcon(QIcon(":/PrefsTool/images/Help_2.png"));
    auto* layout = new QVBoxLayout(nameExpressionHelpDialog_);
    // QT_TRANSLATE_NOOP only marks the text for translation; tr() looks it up here. The context
    // named in the macro has to be this class's full name for the two to meet.
    auto* label = new QLabel(tr(NAME_EXPRESSION_HELP), nameExpressionHelpDialog_);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  nameExpressionHelpDialog_->show();
}

// Fills tabs_ in a fixed order: the three common tabs first, then one per entity type.
// showHideTabs_() takes the first three as common, and the constants such as LABEL_TAB and
// PLATFORM_TAB index this list, so a tab added or moved here must be matched there.
void MainWindow::initTabs_()
{
  kelData::DataStore* store = provider_.dataStore();
  selectionsProvider_ =
    std::make_unique<Orvane::Dictionary::EntityTreeSelections>(ui_->entityTreeComposite, store);
  // Pairs each title with the member function that fills the tab, so that one loop can build all
  // three.
  const struct
  {
    const char* title;
    void (PreferencesTabBase::*append)();
  } common[] = {{"Viewing", &PreferencesTabBase::appendViewingPrefs},
    {"Label", &PreferencesTabBase::appendLabelPrefs}, {"Local Grid", &PreferencesTabBase::appendLocalGridPrefs}};
  for (const auto& page : common)
  {
    std::unique_ptr<PreferencesTab> tab = newFormatter_(kelData::ALL);
    (tab.get()->*page.append)();
    newFormatterWidget_(tr(page.title), kelData::ALL, std::move(tab));
  }
  // Runs while tabs_ holds only the common tabs. The tabs per type made below are kept aside until
  // showHideTabs_() inserts them.
  for (const std::unique_ptr<TabToWidget>& record : tabs_)
    record->addToTabWidget(ui_->prefsTabWidget);
  // Nothing is selected yet, so there is no entity to edit.
  ui_->prefsTabWidget->setEnabled(false);
  for (const kelData::ObjectType type : {kelData::PLATFORM, kelData::BEAM, kelData::GATE, kelData::LOB_GROUP,
         kelData::PROJECTOR, kelData::CUSTOM_RENDERING})
  {
    std::unique_ptr<PreferencesTab> tab = newFormatter_(type);
    tab->appendObjectTypePrefs(type);
    tab->showRulesFields(ui_->recordButton->isChecked());
    newFormatterWidget_(
      QString::fromStdString(kelData::DataStoreHelpers::fullTypeToString(type)), type, std::move(tab));
  }
}

// Makes a tab for one entity type, or for all of them with kelData::ALL, and links it to the
// entity list's provider until a state sets another. selectionsProvider_ has to exist by now, and
// the callback filter is shared by all the tabs.
std::unique_ptr<PreferencesTab> MainWindow::newFormatter_(unsigned int entityType)
{
  auto tab = std::make_unique<PreferencesTab>(selectionsProvider_.get(), *callbackFilter_);
  tab->setProvider(&provider_);
  tab->setPrefsProvider(prefsProviderFor(kelData::ObjectType(entityType)));
  // The settings key is built from the type's name, so the three common tabs, all made with
  // kelData::ALL, share one key.
  tab->bindToSettings(provider_.settings(),
    QString("Prefs Tool/%1")
      .arg(QString::fromStdString(kelData::DataStoreHelpers::fullTypeToString(kelData::ObjectType(entityType)))));
  return tab;
}

void MainWindow::newFormatterWidget_(const QString& title, unsigned int entityType, std::unique_ptr<PreferencesTab> tab)
{
  // The page is made before `tab` is moved into the record below; after the move the pointer would
  // be null.
  QWidget* page = tab->addMessageFields(provider_.dataStore(), kelData::ObjectType(entityType));
  // Lets fillCurrentTab_() and applyCurrentPrefValues() get from the visible page back to its tab.
  // They cast the void pointer to PreferencesTab*, so exactly that pointer type has to be stored
  // here.
  page->setProperty("tab", QVariant::fromValue(static_cast<void*>(tab.get())));
  // Read by enableTabs_() to decide whether the page fits the chosen types.
  page->setProperty("entityType", entityType);
  tabs_.push_back(std::make_unique<TabToWidget>(title, std::move(tab), page));
}

// Creates the four states in the order that setStateFromGui_() computes: instant entity, instant
// filter, record entity, record filter. A change of this order would silently pair the buttons
// with the wrong state.
void MainWindow::initStates_()
{
  const std::shared_ptr<kelData::PrefRulesManager> prefRules = provider_.prefRulesManager();
  const std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rules = toolRules(provider_);

  auto instantEntity = std::make_shared<SetPreferenceValueChangeStrategy>(selectionsProvider_.get());
  instantEntity->setPrefRules(prefRules);
  states_.push_back(std::make_unique<EntityState>(*this, "Instant Entity", instantEntity, false));

  auto instantFilter = std::make_shared<SetPreferenceValueChangeStrategy>(selectionsProvider_.get());
  instantFilter->setPrefRules(prefRules);
  // Replaces the list's selection, given to the constructor, with the entities that pass the
  // filter pane. This is the one difference in setup from the instant entity strategy.
  instantFilter->setSelectionsProvider(filteringSelectionsProvider_.get());
  states_.push_back(std::make_unique<FilterState>(*this, "Instant Filter", instantFilter, false));

  auto recordEntity = std::make_shared<NameRuleValueChangeStrategy>();
  recordEntity->setPrefRulesManager(rules);
  recordEntity->setEntityTree(ui_->entityTreeComposite);
  recordEntity->setDataStore(provider_.dataStore());
  recordEntity->setSelectionsProvider(selectionsProvider_.get());
  states_.push_back(std::make_unique<EntityState>(*this, "Record Entity", recordEntity, true));

  auto recordFilter = std::make_shared<ClassicRuleValueChangeStrategy>();
  recordFilter->setPrefRulesManager(rules.get());
  recordFilter->setCategoryFilter(ui_->categoryFilterWidget);
  recordFilter->setEntityTypes(ui_->entityTypeFilterWidget);
  // The rule's conditions come from the three widgets of the filter pane, so this strategy is
  // given no selections provider.
  recordFilter->setNameFilter(ui_->nameFilter);
  states_.push_back(std::make_unique<FilterState>(*this, "Record Filter", recordFilter, true));
}

// Shares one stack between the window, the states and the rules editor, so their steps are undone
// in a single sequence. Call it before files are opened, saved or dropped, because those paths use
// undoStack_ directly.
void MainWindow::setUndoStack(QUndoStack* undoStack)
{
  undoStack_ = undoStack;
  QAction* undo = undoStack_->createUndoAction(this, QString());
  undo->setIcon(QIcon(":/PrefsTool/images/Undo.png"));
  undo->setToolTip(kelQt::formatTooltip(tr("Undo"), tr("Undo the last action.")));
  // Limits the shortcut to the time when the window or one of its children has the focus, so the
  // same keys keep their meaning elsewhere in the host.
  undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  undo->setShortcut(QKeySequence::Undo);
  // A shortcut works only for an action that belongs to a widget, so the action is added to the
  // window as well as to the button.
  addAction(undo);
  QAction* redo = undoStack_->createRedoAction(this, QString());
  redo->setIcon(QIcon(":/PrefsTool/images/Redo.png"));
  redo->setToolTip(kelQt::formatTooltip(tr("Redo"), tr("Redo the last undone action.")));
  redo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  redo->setShortcut(QKeySequence::Redo);
  addAction(redo);
  // With a default action the button takes over its icon, tooltip and enabled state, which ends
  // the disabling done in the constructor.
  ui_->undoButton->setDefaultAction(undo);
  ui_->redoButton->setDefaultAction(redo);
  for (const std::unique_ptr<EditState>& state : states_)
    state->setUndoStack(undoStack_);
  ui_->rulesEditor->setUndoStack(undoStack_);
}

// Returns a new object that the caller must delete. The tab index is the position among the pages
// now on show, not an index into tabs_.
GuiMemento* MainWindow::saveState() const
{
  auto* memento = new GuiMementoImpl;
  memento->recordMode_ = ui_->recordButton->isChecked();
  memento->listTab_ = ui_->entityFilterTabWidget->currentIndex();
  memento->prefsTab_ = ui_->prefsTabWidget->currentIndex();
  memento->showRules_ = ui_->prefRulesButton->isChecked();
  return memento;
}

// The order counts: the record button and the list tab select the edit state, which changes the
// pages on show, and only then does the saved page position make sense. A memento of another class
// is ignored.
void MainWindow::restoreState(const GuiMemento& memento)
{
  const auto* state = dynamic_cast<const GuiMementoImpl*>(&memento);
  if (!state)
    return;
  ui_->recordButton->setChecked(state->recordMode_);
  ui_->entityFilterTabWidget->setCurrentIndex(state->listTab_);
  ui_->prefsTabWidget->setCurrentIndex(state->prefsTab_);
  ui_->prefRulesButton->setChecked(state->showRules_);
}

// Works through the button, whose toggled signal runs showPrefRules_(). The button and the page
// thus stay in step, and setting the present value again does nothing.
void MainWindow::setPrefRulesMode(bool showRules)
{
  ui_->prefRulesButton->setChecked(showRules);
}

// Switches between the preference tabs, page 0, and the rules page, page 1, and tells the current
// state so that it can adjust the apply button.
void MainWindow::showPrefRules_(bool showRulesPane)
{
  searchLineEdit()->setVisible(showRulesPane);
  if (currentState_)
    currentState_->visibleChanged(!showRulesPane);
  ui_->stackedWidget->setCurrentIndex(showRulesPane ? 1 : 0);
  // Leaving the rules page drops the restriction to matching rules, so the next visit does not
  // start with the ids of an old selection.
  if (!showRulesPane)
    ui_->rulesEditor->clearMatchIds();
}

void MainWindow::hidePrefRules_()
{
  ui_->prefRulesButton->setChecked(false);
}

void MainWindow::setTreeView(bool useTreeView)
{
  ui_->entityTreeComposite->setTreeView(useTreeView);
}

QList<uint64_t> MainWindow::selectedEntities() const
{
  return ui_->entityTreeComposite->selectedItems();
}

void MainWindow::setListTab(ListTab tab)
{
  if (tab == ENTITY_TAB)
    ui_->entityFilterTabWidget->setCurrentWidget(ui_->entityTab);
  else if (tab == FILTER_TAB)
    ui_->entityFilterTabWidget->setCurrentWidget(ui_->filterTab);
}

// Selects the given entities in the list from outside it. The rules page is closed and the entity
// tab brought forward first, so that the selection can be seen.
void MainWindow::selectEntities(QList<uint64_t> ids)
{
  ui_->rulesEditor->clearMatchIds();
  selectingEntities_ = true;
  kelQt::EntityTreeComposite* composite = ui_->entityTreeComposite;
  if (!ids.isEmpty())
    composite->setAlwaysShow(ids.front());
  ui_->prefRulesButton->setChecked(false);
  setListTab(ENTITY_TAB);
  if (composite->setSelected(ids) == 0 && !ids.isEmpty())
    composite->scrollTo(ids.front());
  selectingEntities_ = false;
}

void MainWindow::initActions_()
{
  openAction_ = new QAction(QIcon(":/PrefsTool/images/Folder 1.png"), tr("Open"), this);
  openAction_->setToolTip(kelQt::formatTooltip(tr("Open"),
    tr("Open a Preferences file or a Preference Rules file.<p>Preference files contain the instantaneous state of "
       "entities in ORVANE.<p>Preference Rule files contain recorded rules that get applied based on filters.")));
  connect(openAction_, &QAction::triggered, this, &MainWindow::open_);
  connect(ui_->saveButton, &QToolButton::clicked, this, &MainWindow::save_);
  connect(ui_->dataBrowserButton, &QToolButton::clicked, this, &MainWindow::showDataBrowser_);
  connect(ui_->helpButton, &QToolButton::clicked, this, &MainWindow::showHelp_);
  // A click on the button opens a file, its default action, while the arrow beside it offers the
  // menu with the append action.
  ui_->openButton->setPopupMode(QToolButton::MenuButtonPopup);
  ui_->openButton->addAction(openAction_);
  ui_->openButton->addAction(ui_->rulesEditor->appendRulesFileAction());
  ui_->openButton->setDefaultAction(openAction_);
  kelQt::FileDialog::setRegistryDir(LAST_FILE_SETTING_NAME, LAST_FILE_SETTING_VALUE, false);
}

// Tells whether preference files can be loaded and saved now; without a plugin interface the
// answer is no, which limits the file dialogs to rule files.
bool MainWindow::isScenarioInitialized_() const
{
  const std::shared_ptr<PIServer::PluginApi> api = provider_.pluginApi();
  if (!api)
    return false;
  // A named local, so the token is held until the query below has returned.
  PIServer::ScopedApiToken token(*api, "Prefs Tool");
  return api->isScenarioInitialized();
}

// Loads preference files one by one and gathers the rule files for a single call at the end. With
// a scenario, choosing a.sprf and b.RUL sends the first to loadPrefsFile_() and the second to the
// rule list.
void MainWindow::open_()
{
  const bool scenario = isScenarioInitialized_();
  const QStringList paths = scenario
    ? kelQt::FileDialog::loadFiles(this, tr("Load Preferences"), LAST_FILE_SETTING_NAME,
        tr("Preferences and Rules Files (*.sprf,*.rul)\n%1").arg(RULES_FILE_FILTER), nullptr)
    : kelQt::FileDialog::loadFiles(this, tr("Load Preference Rules"), LAST_FILE_SETTING_NAME, RULES_FILE_FILTER,
        nullptr);
  if (paths.isEmpty())
    return;
  QStringList ruleFiles;
  for (const QString& path : paths)
  {
    // Without a scenario each file counts as a rule file, whatever its suffix.
    if (scenario && lowerSuffix(path) != "rul")
    {
      if (loadPrefsFile_(path) == 0)
        undoStack_->clear();
    }
    else
      ruleFiles << path;
  }
  if (ruleFiles.isEmpty())
    return;
  // The files go in one call, because loading them singly would apply the replace flag once per
  // file.
  loadRuleFiles_(ruleFiles, true);
  ui_->rulesEditor->compressRules();
  undoStack_->clear();
}

void MainWindow::save_()
{
  const bool scenario = isScenarioInitialized_();
  const QString path = scenario
    ? kelQt::FileDialog::saveFile(this, tr("Save Preferences"), LAST_FILE_SETTING_NAME,
        tr("Preferences and Rules Files (*.sprf,*.rul)\n%1").arg(RULES_FILE_FILTER), nullptr)
    : kelQt::FileDialog::saveFile(this, tr("Save Preference Rules"), LAST_FILE_SETTING_NAME, RULES_FILE_FILTER,
        nullptr);
  if (path.isEmpty())
    return;
  // With a scenario, a path without the "rul" suffix, or with none at all, is written as a
  // preference file; without one, rules are always written. Both savers return 0 on success.
  const int result = scenario && lowerSuffix(path) != "rul" ? savePrefsFile_(path) : ui_->rulesEditor->saveAllRules(path);
  // The steps stay undoable after a save; only the clean mark moves to the present position.
  if (result == 0)
    undoStack_->setClean();
}

// Returns 0 on success and 1 on failure. The two ways to fail send their own message and then meet
// at the dialog below.
int MainWindow::loadPrefsFile_(const QString& path)
{
  // Created before the file is touched, so that it is in place when a message is sent; it is shown
  // only on failure.
  const UTILS::FileFailureBox failure;
  // encodeName() turns the path into the byte encoding that the platform uses for file names.
  kelCore::RegularFileStream in(QFile::encodeName(path).toStdString());
  if (!in.is_open())
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << kelCore::cannotRead(path.toStdString(), in.error()) << "\n";
  else if (PrefsSerialization().loadPrefs(*provider_.dataStore(), in) != 0)
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << path.toStdString() << ": not a preference file\n";
  else
    return 0;
  failure.show(dialogRunner_, this, tr("Unable to load file"),
    tr("Unable to load preferences from file:\n%1").arg(QDir::toNativeSeparators(path)));
  return 1;
}

// Encodes the preferences in memory first, so a failure to encode them ends before the file is
// touched. Returns 0 on success and 1 after showing the failure dialog.
int MainWindow::savePrefsFile_(const QString& path)
{
  const UTILS::FileFailureBox failure;
  std::ostringstream out;
  if (PrefsSerialization().savePrefs(*provider_.dataStore(), out) != 0)
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << path.toStdString()
                                               << ": the preferences could not be encoded\n";
  else
  {
    // The file is replaced as a whole or not at all, so a failed save keeps the old one.
    const std::string bytes = out.str();
    std::string error;
    if (kelCore::AtomicFileWriter().write(path.toStdString(),
          [&bytes](kelCore::AtomicFileWriter::Output& file) { file.append(bytes); }, error))
      return 0;
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << error << "\n";
  }
  failure.show(dialogRunner_, this, tr("Unable to save file"),
    tr("Unable to write to file:\n%1\n\nFile not saved.").arg(QDir::toNativeSeparators(path)));
  return 1;
}

// Converts the paths to UTF-8 and passes them to the free function loadRuleFiles(). Does nothing
// when the host's rules service is not the tool's own.
void MainWindow::loadRuleFiles_(const QStringList& paths, bool replace)
{
  const std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rules = toolRules(provider_);
  if (!rules)
    return;
  std::vector<std::string> files;
  for (const QString& path : paths)
    files.push_back(path.toUtf8().toStdString());
  loadRuleFiles(*rules, files, replace, this);
}

// One rule file among the dragged items is enough to accept the drag; dropEvent() sorts out the
// rest. A URL that is not a local file gives an empty path and so does not match.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
  for (const QUrl& url : event->mimeData()->urls())
  {
    if (lowerSuffix(url.toLocalFile()) == "rul")
    {
      event->acceptProposedAction();
      break;
    }
  }
  kelQt::DockWidget::dragEnterEvent(event);
}

// Loads the dropped rule files and ignores other kinds. When rules already exist, the user chooses
// between adding to them and replacing them.
void MainWindow::dropEvent(QDropEvent* event)
{
  QStringList ruleFiles;
  for (const QUrl& url : event->mimeData()->urls())
    if (lowerSuffix(url.toLocalFile()) == "rul")
      ruleFiles << url.toLocalFile();
  const std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rules = toolRules(provider_);
  if (!ruleFiles.isEmpty() && rules)
  {
    std::vector<kelData::PrefRule*> current;
    rules->listRules(&current);
    // With no rules present, appending and overwriting come to the same thing, so the question is
    // left out.
    if (current.empty())
    {
      loadRuleFiles_(ruleFiles, false);
      undoStack_->clear();
    }
    else
    {
      QMessageBox question(QMessageBox::Question, tr("Loading Preference Rules"),
        tr("Append or overwrite preference rules?"), QMessageBox::NoButton, this);
      QPushButton* append = question.addButton(tr("Append"), QMessageBox::ActionRole);
      QPushButton* overwrite = question.addButton(tr("Overwrite"), QMessageBox::YesRole);
      question.addButton(QMessageBox::Cancel);
      question.exec();
      // The custom buttons are told apart by pointer, as the return value of exec() has no meaning
      // for them. Cancelling or closing the box matches neither, so the rules and the undo steps
      // stay as they are.
      if (question.clickedButton() == append || question.clickedButton() == overwrite)
      {
        loadRuleFiles_(ruleFiles, question.clickedButton() == overwrite);
        undoStack_->clear();
      }
    }
  }
  kelQt::DockWidget::dropEvent(event);
}

// Sets up selection by dragging in the scene. The handler is registered with the view for events
// and, through an adapter, with the mouse dispatcher for exclusive use; the destructor takes back
// both.
void MainWindow::initFenceSelect_()
{
  fenceHandler_ = new FenceSelectEventHandler(provider_);
  connect(fenceHandler_.get(), &FenceSelectEventHandler::disabled, this, &MainWindow::uncheckFenceSelectButton_);
  if (kelVis::View* view = provider_.mainView())
    view->addEventHandler(fenceHandler_.get());
  fenceManipulator_ = std::make_shared<kelUtil::MouseManipulatorExclusiveAdapter<FenceSelectEventHandler>>(fenceHandler_.get());
  if (kelUtil::MouseDispatcher* dispatcher = provider_.mouseDispatcher())
    dispatcher->addExclusiveManipulator(fenceManipulator_);
  connect(ui_->fenceSelectButton, &QToolButton::clicked, this, &MainWindow::enableFenceSelect_);
  // Qt calls slots in the order of their connection, so the window's own list is updated before
  // the data browser.
  connect(fenceHandler_.get(), &FenceSelectEventHandler::selectedIds, this, &MainWindow::selectEntities);
  connect(fenceHandler_.get(), &FenceSelectEventHandler::selectedIds, this, &MainWindow::selectInDataBrowser_);
}

// Receives the checked state of the button. Activation goes through the dispatcher, so without one
// the click has no effect on the scene.
void MainWindow::enableFenceSelect_(bool enable)
{
  kelUtil::MouseDispatcher* dispatcher = provider_.mouseDispatcher();
  if (dispatcher == nullptr)
    return;
  if (enable)
    dispatcher->activateExclusive(fenceManipulator_);
  else
    dispatcher->deactivateExclusive(fenceManipulator_);
}

void MainWindow::uncheckFenceSelectButton_()
{
  // setChecked() emits toggled but not clicked, so this does not run enableFenceSelect_() again.
  ui_->fenceSelectButton->setChecked(false);
}

// Merges a burst of selection changes into one update. If {1}, {1, 2} and {1, 2, 3} arrive before
// the event loop runs again, one timer is started and only {1, 2, 3} is processed.
void MainWindow::queueSelectionChanged_(QList<uint64_t> ids)
{
  pendingSelection_ = ids;
  if (selectionPending_)
    return;
  selectionPending_ = true;
  QTimer::singleShot(0, this, &MainWindow::executeSelectionChanged_);
}

void MainWindow::executeSelectionChanged_()
{
  // setCurrentTab() may have run this ahead of the timer; the timer's later call then finds
  // nothing pending and leaves.
  if (!selectionPending_)
    return;
  selectionPending_ = false;
  processSelectionChange_(pendingSelection_);
  pendingSelection_.clear();
}

void MainWindow::processSelectionChange_(QList<uint64_t> ids)
{
  if (currentState_)
    currentState_->entitiesSelected(ids);
  selectInDataBrowser_(ids);
}

// Loads a recorded rule back into the window for editing. Only filtering rules can be shown in the
// filter pane, so other kinds are ignored.
void MainWindow::loadRule_(const PrefRules::PrefRule& rule)
{
  if (!dynamic_cast<const PrefRules::FilteringRule*>(&rule))
    return;
  ui_->prefRulesButton->setChecked(false);
  // Recording and the filter tab are set before any field is filled, so that the record filter
  // state is active and all the tabs are on show.
  ui_->recordButton->setChecked(true);
  ui_->entityFilterTabWidget->setCurrentWidget(ui_->filterTab);
  std::vector<const PrefRules::PrefRule*> components;
  if (const auto* multi = dynamic_cast<const PrefRules::MultiPrefRule*>(&rule))
    multi->getComponentRules(components);
  else
    components.push_back(&rule);
  // Every component writes to the same filter widgets, so after the loop they show the types and
  // name pattern of the last one, while each value goes to the field found by its preference name.
  for (const PrefRules::PrefRule* component : components)
  {
    ui_->entityTypeFilterWidget->setSelections(component->entityTypes());
    if (const kelData::CategoryFilter* categories = component->categoryFilter())
      categoryFilter_->setCategoryFilter(*categories);
    ui_->nameFilter->setText(QString::fromStdString(component->nameFilter().pattern()));
    loadRuleValue_(component->dictionaryName(), component->value());
  }
}

// Offers the value to the tabs in turn and brings the first one that takes it to the front.
// Returns 0 then, and 1 when the name is empty or no tab knows it.
int MainWindow::loadRuleValue_(const std::string& name, const QVariant& value)
{
  if (name.empty())
    return 1;
  for (const std::unique_ptr<TabToWidget>& record : tabs_)
  {
    if (record->tab_->fillValue(name, value) == 0)
    {
      ui_->prefsTabWidget->setCurrentWidget(record->widget_.get());
      return 0;
    }
  }
  return 1;
}

// Adds the tool's own entry and then lets other parts of the host extend the menu for the same
// entities. With nothing selected the menu is left as it is.
void MainWindow::updateRightClickMenu_(QMenu* menu)
{
  const QList<uint64_t> ids = ui_->entityTreeComposite->selectedItems();
  if (ids.isEmpty() || !menu)
    return;
  Lintra::Extensions::WhatWasClicked clicked = Lintra::Extensions::guiEntitiesClicked(ids);
  // Parented to the menu, which the entity list deletes after showing it.
  auto* action = new QAction(QIcon(":/PrefsTool/images/Builder.png"), tr("Show Matching Rules"), menu);
  connect(action, &QAction::triggered, this, &MainWindow::showMatchingPrefRules_);
  menu->addSeparator();
  menu->addAction(action);
  if (Lintra::Extensions::MenuPopupManipulator* manipulator = provider_.menuPopupManipulator())
    manipulator->populateMenu(*menu, &clicked);
}

// The ids are set before the page opens, so it appears with the matches in place. An empty
// selection is still passed on but does not open the page.
void MainWindow::showMatchingPrefRules_()
{
  const QList<uint64_t> ids = ui_->entityTreeComposite->selectedItems();
  ui_->rulesEditor->setMatchingRuleIds(ids);
  if (!ids.isEmpty())
    ui_->prefRulesButton->setChecked(true);
}

// Does nothing when no data browser service is connected, since getInterface() is then null.
void MainWindow::showDataBrowser_()
{
  if (PluginClient::Interfaces::EntityGuiInterface* browser = dataBrowserClient_->getInterface())
  {
    const QList<uint64_t> ids = ui_->entityTreeComposite->selectedItems();
    browser->showGuiAndSelect(std::vector<uint64_t>(ids.begin(), ids.end()));
  }
}

void MainWindow::selectInDataBrowser_(QList<uint64_t> ids)
{
  PluginClient::Interfaces::EntityGuiInterface* browser = dataBrowserClient_->getInterface();
  if (selectingEntities_ || !browser)
    return;
  browser->selectIds(std::vector<uint64_t>(ids.begin(), ids.end()));
}

void MainWindow::setTreeViewInDataBrowser_(bool useTreeView)
{
  if (PluginClient::Interfaces::EntityGuiInterface* browser = dataBrowserClient_->getInterface())
    browser->setTreeView(useTreeView);
}

// Shows the setting as a closed or open lock and passes it to the rules manager, if there is one.
// The constructor also calls it once with the stored value.
void MainWindow::togglePreferManualPrefEdits_(bool track)
{
  ui_->preferManualEditsButton->setIcon(
    QIcon(track ? ":/PrefsTool/images/Security_Locked.png" : ":/PrefsTool/images/Security_Unlocked.png"));
  if (const std::shared_ptr<kelData::PrefRulesManager> rules = provider_.prefRulesManager())
    rules->setEnforcePrefs(track);
}

void MainWindow::showHelp_()
{
  UTILS::openHelpPage(HELP_ADDRESS);
}

// Copies the shared settings into the pane's filters. Updating a filter can emit filterUpdated,
// which would save the settings and lead back here; the flag breaks that circle here and in
// saveFiltersPaneToSettings_().
void MainWindow::processFilterSettingsChanges_(QMap<QString, QVariant> settings)
{
  if (processingFilterSettings_)
    return;
  processingFilterSettings_ = true;
  try
  {
    for (const std::unique_ptr<kelQt::EntityFilter>& filter : filters_)
      filter->setFilterSettings(settings);
  }
  catch (...)
  {
    // Lowered on failure as well, because a flag left raised would stop all later loading and
    // saving of the pane's filters.
    processingFilterSettings_ = false;
    throw;
  }
  processingFilterSettings_ = false;
}

// Collects the settings of all the pane's filters in one map and merges them in a single step, so
// a half-collected set is not published.
void MainWindow::saveFiltersPaneToSettings_()
{
  if (processingFilterSettings_)
    return;
  QMap<QString, QVariant> settings;
  for (const std::unique_ptr<kelQt::EntityFilter>& filter : filters_)
    filter->getFilterSettings(settings);
  filterSettings_->mergeValues(settings);
}

void MainWindow::setStateFromGui_()
{
  const bool recording = ui_->recordButton->isChecked();
  const int listTab = ui_->entityFilterTabWidget->currentIndex();
  if (listTab != ENTITY_TAB && listTab != FILTER_TAB)
    return;
  // Indexes the list built by initStates_(): the tab adds 0 or 1 and recording adds 2. The filter
  // tab with recording on gives 1 + 2 = 3, the record filter state.
  const size_t position = (listTab == ENTITY_TAB ? 0 : 1) + (recording ? 2 : 0);
  if (position < states_.size())
    setState_(states_[position].get());
  ui_->recordingLabel->setVisible(recording);
}

// Shows the client label only while a rules manager exists and has its rules switched off. Signals
// with other names are ignored.
void MainWindow::updateClientStatus_(QString name, QVariant)
{
  if (name != REMOTE_CONTROL_PROCESS_RULES)
    return;
  const std::shared_ptr<kelData::PrefRulesManager> rules = provider_.prefRulesManager();
  ui_->clientModeLabel->setVisible(rules && !rules->rulesEnabled());
}

void MainWindow::setState_(EditState* state)
{
  // Activating the same state again would refill the fields and reset the tabs for nothing.
  if (state == currentState_)
    return;
  // Set before activate(), because showing and hiding pages there can emit currentChanged, which
  // must reach the new state and not the old one.
  currentState_ = state;
  if (currentState_)
    currentState_->activate();
}

void MainWindow::processPrefsTabChange_(int tabIndex)
{
  if (currentState_)
    currentState_->prefsTabChanged(tabIndex);
}

void MainWindow::processEntityTypeChange_(unsigned int entityTypes)
{
  if (currentState_)
    currentState_->entityTypesChanged(entityTypes);
}

// Puts the common tabs and those of the given types into the tab widget in the order of tabs_.
// Type 0 leaves just the common ones, and kelData::ALL brings in the rest.
void MainWindow::showHideTabs_(unsigned int entityTypes)
{
  std::vector<TabToWidget*> wanted;
  for (size_t tab = 0; tab < std::min<size_t>(3, tabs_.size()); ++tab)
    wanted.push_back(tabs_[tab].get());
  const struct
  {
    unsigned int bit;
    size_t tab;
  } perType[] = {{kelData::PLATFORM, PLATFORM_TAB}, {kelData::BEAM, BEAM_TAB}, {kelData::GATE, GATE_TAB},
    {kelData::LOB_GROUP, LOB_GROUP_TAB}, {kelData::PROJECTOR, PROJECTOR_TAB},
    {kelData::CUSTOM_RENDERING, CUSTOM_RENDERING_TAB}};
  for (const auto& entry : perType)
  {
    if ((entityTypes & entry.bit) && entry.tab < tabs_.size())
      wanted.push_back(tabs_[entry.tab].get());
  }
  QTabWidget* tabWidget = ui_->prefsTabWidget;
  // Only positions that differ are touched, which avoids needless page changes. Going from a beam
  // to a platform, the first three match, the platform page goes in at position 3 and pushes the
  // beam page to 4, and the loop below removes it.
  for (int position = 0; position < int(wanted.size()); ++position)
  {
    if (tabWidget->widget(position) != wanted[position]->widget_.get())
      tabWidget->insertTab(position, wanted[position]->widget_.get(), wanted[position]->tabName_);
  }
  // What remains past the wanted pages is surplus. removeTab() does not delete a page; its record
  // in tabs_ still owns it.
  while (tabWidget->count() > int(wanted.size()))
    tabWidget->removeTab(tabWidget->count() - 1);
}

void MainWindow::enableTabs_(unsigned int entityTypes)
{
  QTabWidget* tabWidget = ui_->prefsTabWidget;
  for (int index = 0; index < tabWidget->count(); ++index)
  {
    const unsigned int type = tabWidget->widget(index)->property("entityType").toUInt();
    // Common pages carry kelData::ALL and so are always enabled. A page for one type needs its bit
    // in the mask, so a mask of 0 leaves only the common pages usable.
    tabWidget->setTabEnabled(index, entityTypes == kelData::ALL || (entityTypes & type) || type == kelData::ALL);
  }
}

// Lets a tab for one type be used only when the filter names that type alone: 4 gives 4, while 3,
// which combines 1 and 2, gives 0 and leaves only the common tabs enabled.
unsigned int MainWindow::filteringTabsToEnable_(unsigned int entityTypes) const
{
  switch (entityTypes)
  {
  case 1: case 2: case 4: case 8: case 16: case 32: case 64: return entityTypes;
  default: return 0;
  }
}

// Adapts the fields of the label tab to the types in use. The size check covers a call made before
// the tabs exist.
void MainWindow::enableLabelFieldsByType_(unsigned int entityTypes)
{
  if (tabs_.size() >= 2)
    tabs_[LABEL_TAB]->tab_->updateLabelFieldsShownByType(kelData::ObjectType(entityTypes));
}

// The states switch the name field on for entities and off for filters.
void MainWindow::setNameFieldEnabled_(bool enabled)
{
  if (tabs_.size() >= 2)
    tabs_[LABEL_TAB]->tab_->setFieldsEnabled({"name"}, enabled);
}

// Returns the type shared by all the ids, or 0 when there are none or they differ. Callers take 0
// to mean that only the common tabs apply.
unsigned int MainWindow::getEntityType_(const QList<uint64_t>& ids) const
{
  if (ids.isEmpty())
    return 0;
  const kelData::DataStore* store = provider_.dataStore();
  const kelData::ObjectType first = store->objectType(ids.front());
  for (const uint64_t id : ids)
  {
    if (store->objectType(id) != first)
      return 0;
  }
  return first;
}

void MainWindow::fillCurrentTab_()
{
  const QList<uint64_t> ids = ui_->entityTreeComposite->selectedItems();
  if (!ids.isEmpty())
    fillCurrentTab_(ids.front());
}

// Finds the tab through the pointer that newFormatterWidget_() stored on the page. Without a
// current page there is nothing to fill.
void MainWindow::fillCurrentTab_(uint64_t id)
{
  QWidget* page = ui_->prefsTabWidget->currentWidget();
  auto* tab = page ? static_cast<PreferencesTab*>(page->property("tab").value<void*>()) : nullptr;
  if (tab)
    tab->fillTab(provider_.dataStore(), id);
}

// Passes the request to the tab on show; the strategy set by the current state then decides
// whether the value is set at once or recorded.
void MainWindow::applyCurrentPrefValues()
{
  QWidget* page = ui_->prefsTabWidget->currentWidget();
  auto* tab = page ? static_cast<PreferencesTab*>(page->property("tab").value<void*>()) : nullptr;
  if (tab)
    tab->applyCurrentSelectedPref();
}

void MainWindow::setCurrentTab(TabName tab)
{
  // Processes a waiting selection now, because it may bring in the very page asked for. Without
  // this, selecting a platform and at once asking for its tab would find the page not yet
  // inserted.
  executeSelectionChanged_();
  // indexOf() gives -1 for a page that is not on show; the request is then dropped and the current
  // tab stays.
  if (tab >= 0 && size_t(tab) < tabs_.size() && ui_->prefsTabWidget->indexOf(tabs_[tab]->widget_.get()) >= 0)
    ui_->prefsTabWidget->setCurrentWidget(tabs_[tab]->widget_.get());
}

}
