/*
 * Shows the data of the scenario as a whole in a dock window with three pages: a property list,
 * generic data and a data table. Changes reach the pages by three ways: clock observers, data
 * store listeners, and a timer that updates the page in front and then rearms itself. Times
 * requested in the two data pages travel back to the clock through setScenarioTime_. The observers
 * and listeners hold plain pointers to their widget, so each destructor must unregister them.
 */
#include <cmath>
#include <functional>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include "core/text/TextFormatter.h"
#include "core/time/Clock.h"
#include "core/time/HoursTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "extensions/databrowser/DataBrowser.h"
#include "extensions/databrowser/DataBrowserImages.h"
#include "extensions/databrowser/DataTableTab.h"
#include "extensions/databrowser/DisplayUnits.h"
#include "extensions/databrowser/EntriesDataTab.h"
#include "extensions/databrowser/ScenarioData.h"
#include "kelData/DataStore.h"
#include "kelData/kelData.pb.h"
#include "pluginapi/ServiceProvider.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/DatumConvertInterface.h"
#include "utils/qt/UnitContext.h"
#include "utils/units/Units.h"
#include "ui_ScenarioPropertiesTab.h"

namespace Orvane::DataBrowser
{

namespace
{

/// The scenario's own data are kept under the id 0.
const QList<uint64_t> SCENARIO_IDS{0};

/// The name of an enumeration value; empty for a number without one.
QString enumName(const google::protobuf::EnumDescriptor* descriptor, int number)
{
  const google::protobuf::EnumValueDescriptor* value = descriptor->FindValueByNumber(number);
  return value ? QString::fromStdString(value->name()) : QString();
}

/// A value and the abbreviation of its unit.
QString withUnit(const std::string& value, UTILS::UnitType_t unit)
{
  return QString::fromStdString(value + " " + UTILS::unitsGetTypeAbbrevStringNoNull(unit));
}

/// A mode observer that passes mode and bound changes to two functions.
class ModeAndBounds : public kelCore::Clock::ModeChangeObserver
{
public:
  // Either function may be empty, and that kind of change is then ignored; the dock window passes
  // none for the mode.
  ModeAndBounds(std::function<void()> onMode, std::function<void()> onBounds)
    : onMode_(std::move(onMode)),
      onBounds_(std::move(onBounds))
  {
  }
  void onModeChange(kelCore::Clock::Mode) override
  {
    if (onMode_)
      onMode_();
  }
  void onDirectionChange(kelCore::TimeDirection) override {}
  void onScaleChange(double) override {}
  // The new bounds are not passed on; the receivers read what they need from the clock.
  void onBoundsChange(const kelCore::TimeStamp&, const kelCore::TimeStamp&) override
  {
    if (onBounds_)
      onBounds_();
  }
  void onCanLoopChange(bool) override {}
  void onUserEditableChanged(bool) override {}

private:
  std::function<void()> onMode_;
  std::function<void()> onBounds_;
};

}

/// Rebuilds the page on a mode change (which also decides the refresh button) and on new bounds.
class ScenarioPropertiesTab::TimeModeObserver : public ModeAndBounds
{
public:
  // Both functions capture the plain tab pointer, so the tab must outlive its registration with
  // the clock.
  explicit TimeModeObserver(ScenarioPropertiesTab* tab)
    : ModeAndBounds([tab] { tab->updateVisibility_(); }, [tab] { tab->propertiesUpdate(); })
  {
  }
};

ScenarioPropertiesTab::ScenarioPropertiesTab(kelData::DataStore* dataStore, kelCore::Clock* clock,
  const kelCore::TextFormatter& formatter, const UTILS::UnitContext* unitContext, QWidget* parent)
  : QWidget(parent),
    ui_(std::make_unique<Ui_ScenarioPropertiesTab>()),
    formatter_(formatter),
    unitContext_(unitContext),
    dataStore_(dataStore),
    clock_(clock)
{
  DataBrowserImages::registerImages();
  // Creates the widgets behind ui_, so every use of them below has to come after it.
  ui_->setupUi(this);
  connect(ui_->refreshButton, &QToolButton::clicked, this, &ScenarioPropertiesTab::propertiesUpdate);
  ui_->refreshButton->setToolTip(
    kelQt::formatTooltip(tr("Refresh"), tr("Refresh the scenario properties, only available during live mode.")));
  if (clock_ != nullptr)
  {
    // The tab keeps the shared pointer because the destructor needs the same object to unregister
    // it.
    modeObserver_ = std::make_shared<TimeModeObserver>(this);
    clock_->registerModeChangeCallback(modeObserver_);
  }
  // Sets the refresh button for the clock's present mode and fills the page for the first time, as
  // no mode change may come to do it.
  updateVisibility_();
}

ScenarioPropertiesTab::~ScenarioPropertiesTab()
{
  // The observer captures this tab, so a clock that outlives the tab would otherwise call into a
  // destroyed widget.
  if (clock_ != nullptr)
    clock_->removeModeChangeCallback(modeObserver_);
}

// The id is ignored, as the page shows only the scenario. With a null store propertiesUpdate
// returns before clearing, so rows from an earlier store stay in view.
void ScenarioPropertiesTab::fillTab(kelData::DataStore* dataStore, uint64_t)
{
  dataStore_ = dataStore;
  propertiesUpdate();
  ui_->propertiesTreeWidget->show();
}

void ScenarioPropertiesTab::updateVisibility_()
{
  // Without a clock the button is disabled, just as it is outside live mode.
  ui_->refreshButton->setEnabled(clock_ != nullptr && clock_->isLiveMode());
  propertiesUpdate();
}

QString ScenarioPropertiesTab::timeText_(const kelCore::TimeStamp& time) const
{
  // Every zone setting other than local is labelled UTC.
  const bool local = unitContext_->timeZone() == kelCore::TIMEZONE_LOCAL;
  return QString::fromStdString(formatter_.formatTime(time)) + (local ? tr(" Local") : tr(" UTC"));
}

// Rebuilds the whole list instead of patching rows, which lets any listener call it at any time. A
// row appears only for a property that is set, so the number of rows varies. When there is no
// store or it has no properties, the old rows are left as they are.
void ScenarioPropertiesTab::propertiesUpdate()
{
  if (dataStore_ == nullptr)
    return;
  // The properties are read while the transaction lives.
  kelData::DataStore::Transaction txn;
  const kelData::ScenarioProperties* properties = dataStore_->scenarioProperties(&txn);
  if (properties == nullptr)
    return;
  ui_->propertiesTreeWidget->clear();
  const auto addRow = [this](const QString& field, const QString& value) {
    ui_->propertiesTreeWidget->addTopLevelItem(new QTreeWidgetItem({field, value}));
  };
  if (properties->has_source())
    addRow(tr("Source"), QString::fromStdString(properties->source()));
  if (properties->has_classification() && properties->classification().has_label())
    addRow(tr("Classification"), QString::fromStdString(properties->classification().label()));
  if (properties->has_description())
    addRow(tr("Description"), QString::fromStdString(properties->description()));

  // The two extreme time stamps stand for an unknown bound. Without a clock both bounds take them,
  // which drops the begin, end and duration rows altogether.
  const kelCore::TimeStamp begin = clock_ ? clock_->startTime() : kelCore::MIN_TIME_STAMP;
  const kelCore::TimeStamp end = clock_ ? clock_->endTime() : kelCore::INFINITE_TIME_STAMP;
  const bool beginKnown = !(begin == kelCore::MIN_TIME_STAMP);
  const bool endKnown = !(end == kelCore::INFINITE_TIME_STAMP);
  const bool live = clock_ != nullptr && clock_->isLiveMode();
  const QString unknown = QStringLiteral("-----");
  if (beginKnown)
    addRow(tr("Begin Time"), timeText_(begin));
  // In live mode a known end is shown as dashes, and so is the duration that depends on it, while
  // the begin keeps its time.
  if (endKnown)
    addRow(tr("End Time"), live ? unknown : timeText_(end));
  if (beginKnown && endKnown)
  {
    // The formatter takes a time stamp, so the length is expressed as a time after the start of
    // the begin's reference year, and the same year is passed as the base. A begin at 3600 s and
    // an end at 9000 s give a stamp of 5400 s, which reads as one and a half hours.
    const kelCore::TimeStamp span(begin.referenceYear(), end - begin);
    addRow(tr("Duration"),
      live ? unknown
           : QString::fromStdString(kelCore::HoursTimeFormatter().toString(span, begin.referenceYear(), 3)));
  }
  if (properties->has_referenceyear())
    addRow(tr("Reference year"), QString::number(properties->referenceyear()));

  if (properties->has_coordinateframe())
  {
    const kelData::CoordinateFrame& frame = properties->coordinateframe();
    if (frame.has_referencella())
    {
      const kelData::CoordinateFrame::ReferencePosition& origin = frame.referencella();
      addRow(tr("Reference Latitude"),
        QString::fromStdString(formatter_.formatLatitude(origin.lat(), kelCore::DEG_SYM_NONE, false)));
      addRow(tr("Reference Longitude"),
        QString::fromStdString(formatter_.formatLongitude(origin.lon(), kelCore::DEG_SYM_NONE, false)));
      addRow(tr("Reference Altitude"),
        withUnit(formatter_.formatAltitude(origin.alt()), unitContext_->altitudeUnits()));
    }
    if (frame.has_coordinatesystem())
      addRow(tr("Coordinate System"), enumName(kelData::CoordinateSystem_descriptor(), frame.coordinatesystem()));
    if (frame.has_magneticvariance())
      addRow(tr("Magnetic Variance"), enumName(kelData::MagneticVariance_descriptor(), frame.magneticvariance()));
    if (frame.has_verticaldatum())
      addRow(tr("Vertical Datum"), enumName(kelData::VerticalDatum_descriptor(), frame.verticaldatum()));
    // Each part of the offset is tested on its own, so a frame with only an angle shows just that
    // row.
    if (frame.has_tangentplaneoffset())
    {
      const kelData::CoordinateFrame::TangentPlaneOffset& offset = frame.tangentplaneoffset();
      if (offset.has_tx())
        addRow(tr("Tangent Plane X Offset"),
          withUnit(formatter_.formatDistance(offset.tx()), unitContext_->distanceUnits()));
      if (offset.has_ty())
        addRow(tr("Tangent Plane Y Offset"),
          withUnit(formatter_.formatDistance(offset.ty()), unitContext_->distanceUnits()));
      if (offset.has_angle())
        addRow(tr("Tangent Plane Angle Offset"),
          withUnit(formatter_.formatAngle(offset.angle(), kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE),
            unitContext_->angleUnits()));
    }
  }
  // The count is taken from the store at each rebuild, which is why the window's listener calls
  // for one when a platform is added or removed.
  kelData::DataStore::IdList platforms;
  dataStore_->idList(&platforms, kelData::PLATFORM);
  if (!platforms.empty())
    addRow(tr("Number of Platforms"), QString::number(platforms.size()));
  if (properties->has_datalimitpoints())
    addRow(tr("Data Limit Points"), QString::number(properties->datalimitpoints()));
  // Six significant digits are kept, so 1234567 would read 1.23457e+06.
  if (properties->has_datalimittime())
    addRow(tr("Data Limit Time"), QString::number(properties->datalimittime(), 'g', 6));
  // This has to follow the last added row, so that the width fits the longest field name.
  ui_->propertiesTreeWidget->resizeColumnToContents(0);
}

/// Refills the pages that follow the data when the clock's bounds change.
class ScenarioData::TimeModeObserver : public ModeAndBounds
{
public:
  // No mode function is given, because the properties page watches the mode with an observer of
  // its own.
  explicit TimeModeObserver(ScenarioData* window) : ModeAndBounds(nullptr, [window] { window->refreshTabs_(); }) {}
};

/// Updates the properties page when a platform comes or goes.
class ScenarioData::DataStoreTimeListener : public kelData::DataStore::DefaultListener
{
public:
  explicit DataStoreTimeListener(ScenarioData* window) : window_(window) {}
  void onAddEntity(kelData::DataStore*, kelData::ObjectId, kelData::ObjectType type) override { update_(type); }
  void onRemoveEntity(kelData::DataStore*, kelData::ObjectId, kelData::ObjectType type) override { update_(type); }

private:
  void update_(kelData::ObjectType type) const
  {
    // Platforms are the only entities counted on the properties page, so other types need no
    // rebuild.
    if (type == kelData::PLATFORM)
      window_->propertiesTab_->propertiesUpdate();
  }

  ScenarioData* window_;
};

/// Updates the properties page when the scenario properties change.
class ScenarioData::DataStorePropertiesListener : public kelData::DataStore::ScenarioListener
{
public:
  explicit DataStorePropertiesListener(ScenarioData* window) : window_(window) {}
  void onScenarioPropertiesChange(kelData::DataStore*) override { window_->propertiesTab_->propertiesUpdate(); }

private:
  ScenarioData* window_;
};

// Builds the pages first and registers listeners afterwards, because the callbacks use
// propertiesTab_ and the other pages without a null check. The store and the clock may each be
// null, in which case nothing is registered with them.
ScenarioData::ScenarioData(Orvane::Extensions::ServiceProvider& provider)
  : kelQt::DockWidget(tr("Scenario Data"), provider.settings(), provider.mainWindow()),
    provider_(provider),
    units_(std::make_unique<DisplayUnits>(provider.unitRegistry(), QStringLiteral("Scenario Data"),
      provider.datumConvert()))
{
  setWindowIcon(DataBrowserImages::icon("Data Green Table"));
  kelData::DataStore* dataStore = provider_.dataStore();
  kelCore::Clock* clock = provider_.clock();
  // The pages are handed this formatter and the unit context from units_, so units_ is set up in
  // the initializer list, ahead of them.
  const kelCore::TextFormatter& formatter = units_->formatter();
  genericDataTab_ = new GenericDataTab(dataStore, clock, formatter, *units_->context(), this);
  connect(genericDataTab_, &GenericDataTab::timeRequested, this, &ScenarioData::setScenarioTime_);
  connect(genericDataTab_, &GenericDataTab::dataListUpdateRequested, this, &ScenarioData::updateDataList_);
  // The tabs are filled here since no page switch has happened yet that would do it.
  genericDataTab_->fillTab(dataStore, SCENARIO_IDS);
  dataTableTab_ = new DataTableTab(dataStore, clock, formatter, units_->context(), this);
  connect(dataTableTab_, &DataTableTab::timeRequested, this, &ScenarioData::setScenarioTime_);
  dataTableTab_->fillTab(dataStore, SCENARIO_IDS);
  propertiesTab_ = new ScenarioPropertiesTab(dataStore, clock, formatter, units_->context(), this);
  propertiesTab_->fillTab(dataStore, 0);

  tabs_ = new QTabWidget;
  tabs_->addTab(propertiesTab_, QStringLiteral("Scenario Properties"));
  tabs_->addTab(genericDataTab_, QStringLiteral("Generic Data"));
  tabs_->addTab(dataTableTab_, QStringLiteral("Data Table"));
  // Connected only after the pages are added: the first addTab makes its page current and emits
  // currentChanged, and updateTabs_ would then run before updateTimer_ and updateTimeout_ exist.
  // The timer therefore stays idle until the user first switches pages.
  connect(tabs_, &QTabWidget::currentChanged, this, &ScenarioData::updateTabs_);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(tabs_);
  setWidget(scroll);

  if (dataStore != nullptr)
  {
    timeListener_ = std::make_shared<DataStoreTimeListener>(this);
    dataStore->addListener(timeListener_);
    propertiesListener_ = std::make_shared<DataStorePropertiesListener>(this);
    dataStore->addScenarioListener(propertiesListener_);
  }
  updateTimeout_ = std::make_unique<kelQt::BoundIntegerSetting>(nullptr, *provider_.settings(),
    QStringLiteral("Data Browser/") + DataBrowser::CURRENT_UPDATE_TIMEOUT_SETTING);
  updateTimer_ = new QTimer(this);
  // A single shot is rearmed only after an update has finished, so slow updates cannot pile up.
  updateTimer_->setSingleShot(true);
  connect(updateTimer_, &QTimer::timeout, this, &ScenarioData::updateDynamicTabs_);
  if (clock != nullptr)
  {
    modeObserver_ = std::make_shared<TimeModeObserver>(this);
    clock->registerModeChangeCallback(modeObserver_);
  }
}

// Unregisters everything that points at this window before its members go. The clock and store are
// asked for again from the provider and skipped when null.
ScenarioData::~ScenarioData()
{
  if (kelCore::Clock* clock = provider_.clock())
    clock->removeModeChangeCallback(modeObserver_);
  if (kelData::DataStore* dataStore = provider_.dataStore())
  {
    dataStore->removeListener(timeListener_);
    dataStore->removeScenarioListener(propertiesListener_);
  }
  saveSettings_();
}

void ScenarioData::setScenarioTime_(double newTime)
{
  kelCore::Clock* clock = provider_.clock();
  kelData::DataStore* dataStore = provider_.dataStore();
  // Written as a negated comparison so that NaN is refused along with negative times. A clock that
  // the user may not edit is left alone too.
  if (!(newTime >= 0) || clock == nullptr || !clock->isUserEditable() || dataStore == nullptr)
    return;
  // The seconds count from the start of the store's reference year, so 86400 sets the clock to
  // midnight at the start of January 2 of that year.
  clock->setTime(kelCore::TimeStamp(dataStore->referenceYear(), kelCore::Seconds(newTime)));
}

void ScenarioData::updateDataList_() { genericDataTab_->fillTab(provider_.dataStore(), SCENARIO_IDS); }

// Keeps the front page current by updating it and arming the timer for the next round. A page that
// is not a DataBrowserTab ends the cycle, and the next switch to one that is starts it again.
void ScenarioData::updateDynamicTabs_()
{
  auto* tab = qobject_cast<DataBrowserTab*>(tabs_->currentWidget());
  if (tab == nullptr)
    return;
  tab->timerUpdate(provider_.dataStore(), SCENARIO_IDS);
  // The interval is read anew each round, so a changed value counts from the next start. Starting
  // a timer that already runs restarts it, so a page switch leaves one pending timeout, not two.
  updateTimer_->start(updateTimeout_->value());
}

void ScenarioData::updateTabs_()
{
  // A page is refilled when it comes to the front, because the timer updates only the current page
  // and a hidden one may have fallen behind.
  if (auto* tab = qobject_cast<DataBrowserTab*>(tabs_->currentWidget()))
    tab->fillTab(provider_.dataStore(), SCENARIO_IDS);
  updateDynamicTabs_();
}

void ScenarioData::refreshTabs_()
{
  kelCore::Clock* clock = provider_.clock();
  // In live mode a change of bounds triggers no refill; the timer cycle updates the page in front
  // instead.
  if (clock != nullptr && clock->isLiveMode())
    return;
  // Both data pages are refilled, including one that is hidden at the moment.
  dataTableTab_->fillTab(provider_.dataStore(), SCENARIO_IDS);
  genericDataTab_->fillTab(provider_.dataStore(), SCENARIO_IDS);
}

}
