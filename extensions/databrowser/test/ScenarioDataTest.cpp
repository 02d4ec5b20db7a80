/*
 * Tests the window that shows a scenario's properties, generic data and data tables, as well as
 * its properties page alone. The fixture holds a real store and clock. Page tests build the page
 * directly on them, while window tests pass them through a host window and the extension services.
 * Control runs both ways: changes to the store, clock or settings must reach the pages, and a time
 * requested by a page must move the clock. Widgets are mostly looked up by type or object name, so
 * renaming one in the user interface breaks these lookups.
 */
#include <cmath>
#include <QComboBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "core/time/TimeStamp.h"
#include "extensions/databrowser/EntriesDataTab.h"
#include "extensions/databrowser/ScenarioData.h"
#include "plugins/common/prefsdictionary/test/RecordingFormatter.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/ExtensionHost.h"
#include "utils/qt/UnitContextAdapter.h"

namespace
{

using Orvane::DataBrowser::ScenarioData;
using Orvane::DataBrowser::ScenarioPropertiesTab;

/// The rows of the properties table as field and value.
std::map<QString, QString> rows(const QTreeWidget& table)
{
  // Keyed by the field text, so of two rows with the same field the later one would win. A field
  // without a row is simply missing, which the tests check with a count of 0.
  std::map<QString, QString> fields;
  for (int row = 0; row < table.topLevelItemCount(); ++row)
    fields[table.topLevelItem(row)->text(0)] = table.topLevelItem(row)->text(1);
  return fields;
}

/// A real memory store with scenario properties and two platforms, and a clock.
class ScenarioDataTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelData::DataStore::Transaction txn;
    kelData::ScenarioProperties* properties = store_.mutable_scenarioProperties(&txn);
    // Umlauts, a comma and quotes show whether the text reaches the table unchanged.
    properties->set_source("Küste, \"Süd\"");
    properties->mutable_classification()->set_label("OPEN");
    properties->set_referenceyear(2020);
    // The X offset is left unset on purpose: a message that is present must not bring rows for its
    // unset fields.
    properties->mutable_coordinateframe()->mutable_tangentplaneoffset()->set_ty(25.0);
    properties->set_datalimittime(0.25);
    txn.commit();
    kelData::DataStore::Transaction platformTxn;
    store_.addPlatform(&platformTxn);
    store_.addPlatform(&platformTxn);
    platformTxn.commit();
    // Read once the properties are committed, because the time stamps in the tests are built on
    // the store's reference year.
    year_ = store_.referenceYear();
  }

  // The page must contain the tree of this name, since the search result is dereferenced directly.
  std::map<QString, QString> propertiesOf(const QWidget& page) const
  {
    return rows(*page.findChild<QTreeWidget*>("propertiesTreeWidget"));
  }

  kelData::MemoryDataStore store_;
  kelCore::ClockImpl clock_;
  int year_ = 0;
  const Orvane::Dictionary::Test::RecordingFormatter formatter_;
  UTILS::UnitContextAdapter unitContext_;
};

TEST_F(ScenarioDataTest, ThePropertiesPageShowsTheSetFieldsOnly)
{
  ScenarioPropertiesTab page(&store_, &clock_, formatter_, &unitContext_, nullptr);
  const std::map<QString, QString> fields = propertiesOf(page);
  EXPECT_EQ(QString::fromUtf8("Küste, \"Süd\""), fields.at("Source"));
  EXPECT_EQ("OPEN", fields.at("Classification"));
  EXPECT_EQ("2020", fields.at("Reference year"));
  EXPECT_EQ("distance(25) m", fields.at("Tangent Plane Y Offset"));
  // This row is counted from the store's platforms, two from SetUp, and is not a field of the
  // scenario properties.
  EXPECT_EQ("2", fields.at("Number of Platforms"));
  EXPECT_EQ("0.25", fields.at("Data Limit Time"));
  // The clock's bounds are at their defaults, and unset fields have no row.
  for (const char* absent : {"Begin Time", "End Time", "Duration", "Description", "Tangent Plane X Offset",
         "Data Limit Points"})
    EXPECT_EQ(0u, fields.count(absent)) << absent;
}

TEST_F(ScenarioDataTest, TheTimeRowsFollowTheBoundsTheModeAndTheZone)
{
  clock_.setStartTime(kelCore::TimeStamp(year_, kelCore::Seconds(43200.0)));
  ScenarioPropertiesTab page(&store_, &clock_, formatter_, &unitContext_, nullptr);
  EXPECT_EQ("stamp UTC", propertiesOf(page).at("Begin Time"));
  // The end is still at its default, so it has no row, although the start is known.
  EXPECT_EQ(0u, propertiesOf(page).count("End Time"));

  // 5415.5 seconds are 3600 + 1800 + 15.5, hence the duration 1:30:15.500.
  clock_.setEndTime(kelCore::TimeStamp(year_, kelCore::Seconds(43200.0 + 5415.5)));
  unitContext_.setTimeZone(kelCore::TIMEZONE_LOCAL);
  page.propertiesUpdate();
  EXPECT_EQ("stamp Local", propertiesOf(page).at("End Time"));
  EXPECT_EQ("1:30:15.500", propertiesOf(page).at("Duration"));

  clock_.setMode(kelCore::Clock::MODE_FREEWHEEL);
  EXPECT_TRUE(page.findChild<QToolButton*>("refreshButton")->isEnabled());
  // There is no propertiesUpdate call after the mode change, so the page has to follow the clock
  // by itself. In live mode the two rows stay and show dashes, unlike an unknown end, which has no
  // row.
  EXPECT_EQ("-----", propertiesOf(page).at("End Time"));
  EXPECT_EQ("-----", propertiesOf(page).at("Duration"));
}

TEST_F(ScenarioDataTest, AKnownEndWithoutAKnownStartHasNoDuration)
{
  clock_.setEndTime(kelCore::TimeStamp(year_, kelCore::Seconds(3600.0)));
  ScenarioPropertiesTab page(&store_, &clock_, formatter_, &unitContext_, nullptr);
  const std::map<QString, QString> fields = propertiesOf(page);
  EXPECT_EQ("stamp UTC", fields.at("End Time"));
  EXPECT_EQ(0u, fields.count("Begin Time"));
  // A duration needs both bounds; an end at 3600 seconds alone must not be taken as one hour.
  EXPECT_EQ(0u, fields.count("Duration"));
  // Leaving live mode disables the refresh again.
  clock_.setMode(kelCore::Clock::MODE_FREEWHEEL);
  EXPECT_TRUE(page.findChild<QToolButton*>("refreshButton")->isEnabled());
  clock_.setMode(kelCore::Clock::MODE_STEP);
  EXPECT_FALSE(page.findChild<QToolButton*>("refreshButton")->isEnabled());
  // The end was kept by the clock through live mode, so its stamp comes back in place of the
  // dashes.
  EXPECT_EQ("stamp UTC", propertiesOf(page).at("End Time"));
}

/// The host window with settings, the clock and the store.
class ScenarioHostWindow : public extensionTest::HostWindow
{
public:
  // Store and clock are kept by reference and belong to the fixture, so they must outlive this
  // host.
  ScenarioHostWindow(kelData::DataStore& store, kelCore::Clock& clock) : store_(store), clock_(clock) {}
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelData::DataStore* dataStore() const override { return &store_; }
  kelCore::Clock* clock() const override { return &clock_; }
  // Mutable because settings() is const yet hands out a pointer that allows changes. The timer
  // test also writes to it directly.
  mutable kelQt::SettingsModel settings_;
  kelData::DataStore& store_;
  kelCore::Clock& clock_;
};

TEST_F(ScenarioDataTest, TheWindowShowsTheScenariosPropertiesGenericDataAndTables)
{
  kelData::DataStore::Transaction txn;
  // Id 0 attaches the data to the scenario itself instead of one of the platforms, and the table
  // below uses it in the same way.
  kelData::GenericData* generic = store_.addGenericData(0, &txn);
  generic->set_time(5.0);
  kelData::GenericData::Entry* entry = generic->add_entry();
  entry->set_key("Wetter");
  entry->set_value("klar");
  txn.commit();
  // Moves the store to 10 seconds, past the entry at 5.
  store_.update(10.0);
  kelData::DataTable* table = nullptr;
  ASSERT_TRUE(store_.dataTableManager().addTable(0, "Tides", &table).isSuccess());
  ScenarioHostWindow host(store_, clock_);
  Orvane::Gui::ExtensionServices services(&host, false);
  // Data and table are in place before the window is built, so the checks below show that it fills
  // its pages on construction, including those that are not current.
  ScenarioData window(services);

  auto* tabs = window.findChild<QTabWidget*>();
  ASSERT_EQ(3, tabs->count());
  EXPECT_EQ("Scenario Properties", tabs->tabText(0));
  EXPECT_EQ("Generic Data", tabs->tabText(1));
  EXPECT_EQ("Data Table", tabs->tabText(2));
  const QAbstractItemModel& generics = *tabs->widget(1)->findChild<QTreeView*>("dataTree")->model();
  ASSERT_EQ(1, generics.rowCount());
  EXPECT_EQ("Wetter", generics.index(0, 1).data().toString());
  EXPECT_EQ("Tides", tabs->widget(2)->findChild<QComboBox*>()->currentText());

  // A new platform updates the count.
  kelData::DataStore::Transaction platformTxn;
  store_.addPlatform(&platformTxn);
  platformTxn.commit();
  // Nothing asks the page to update, so it must notice the committed platform by itself: two from
  // SetUp and one more.
  EXPECT_EQ("3", propertiesOf(*tabs->widget(0)).at("Number of Platforms"));
}

// A time picked in a page moves the clock within the reference year; a negative or undefined time,
// and any time while the clock takes none from the user, leave it where it is.
TEST_F(ScenarioDataTest, APickedTimeMovesTheClockWhenItTakesTimesFromTheUser)
{
  const auto at = [this](double seconds) { return kelCore::TimeStamp(year_, kelCore::Seconds(seconds)); };
  clock_.setStartTime(at(0.0));
  clock_.setEndTime(at(1000.0));
  // The clock starts at 50, a time that is not requested below, so that the first accepted request
  // is a visible move.
  clock_.setTime(at(50.0));
  ScenarioHostWindow host(store_, clock_);
  Orvane::Gui::ExtensionServices services(&host, false);
  ScenarioData window(services);
  // The cast gives null if the page at position 1 is of another type, which the assertion then
  // reports.
  auto* generic = qobject_cast<Orvane::DataBrowser::GenericDataTab*>(window.findChild<QTabWidget*>()->widget(1));
  ASSERT_NE(nullptr, generic);

  struct Request
  {
    double time;
    bool controlsDisabled;
    double shown;
  };
  // The requests build on each other, so their order matters. 12.5 moves the clock; -1 and an
  // undefined number leave it at 12.5. Zero is a valid time and moves it to the start. 30 comes
  // while the controls are disabled, so the clock stays at 0.
  const Request requests[] = {{12.5, false, 12.5}, {-1.0, false, 12.5}, {std::nan(""), false, 12.5},
    {0.0, false, 0.0}, {30.0, true, 0.0}};
  for (const Request& request : requests)
  {
    clock_.setControlsDisabled(request.controlsDisabled);
    // The signal is raised from outside in place of a click in the page.
    emit generic->timeRequested(request.time);
    EXPECT_TRUE(at(request.shown) == clock_.currentTime()) << "after a request of " << request.time;
  }
}

// The update cycle runs only while a data page is current, each step reading the interval afresh.
// The timer's expiry is raised by hand, so that nothing here waits on the clock.
TEST_F(ScenarioDataTest, TheUpdateTimerRunsWhileADataPageIsCurrent)
{
  ScenarioHostWindow host(store_, clock_);
  const QString timeout = QStringLiteral("Data Browser/Update Timeout");
  host.settings_.setValue(timeout, 500);
  Orvane::Gui::ExtensionServices services(&host, false);
  ScenarioData window(services);
  auto* tabs = window.findChild<QTabWidget*>();
  // Restricted to direct children, so that a timer nested inside a page is not mistaken for the
  // window's own.
  auto* timer = window.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(nullptr, timer);
  EXPECT_FALSE(timer->isActive());

  tabs->setCurrentIndex(2);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(500, timer->interval());
  // The running timer keeps its 500 milliseconds; the new value counts from the next expiry on.
  host.settings_.setValue(timeout, 2000);
  // Stopped first, so that an active timer afterwards proves that the expiry handler started it
  // again.
  timer->stop();
  // QTimer's timeout is a private signal that cannot be emitted from here, so it is invoked by
  // name.
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(2000, timer->interval());

  // Back on the properties page the next expiry is the last.
  tabs->setCurrentIndex(0);
  timer->stop();
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_FALSE(timer->isActive());
}

// New clock bounds refill the data pages, but not in live mode, where the timer keeps them current.
TEST_F(ScenarioDataTest, NewClockBoundsRefillTheDataPagesOutsideLiveMode)
{
  ScenarioHostWindow host(store_, clock_);
  Orvane::Gui::ExtensionServices services(&host, false);
  ScenarioData window(services);
  // The reference is taken once and read after each refill, so the view has to keep the same model
  // throughout.
  const QAbstractItemModel& generics =
    *window.findChild<QTabWidget*>()->widget(1)->findChild<QTreeView*>("dataTree")->model();
  ASSERT_EQ(0, generics.rowCount());
  const auto addGenericData = [this](double time, const char* key) {
    kelData::DataStore::Transaction txn;
    kelData::GenericData* generic = store_.addGenericData(0, &txn);
    generic->set_time(time);
    kelData::GenericData::Entry* entry = generic->add_entry();
    entry->set_key(key);
    entry->set_value("1");
    txn.commit();
    // The store moves one second past the record, so that the record is not in its future.
    store_.update(time + 1.0);
  };

  addGenericData(5.0, "Wetter");
  // A stored record alone does not refill the page; the changed end time below does.
  EXPECT_EQ(0, generics.rowCount());
  clock_.setEndTime(kelCore::TimeStamp(year_, kelCore::Seconds(100.0)));
  EXPECT_EQ(1, generics.rowCount());

  clock_.setMode(kelCore::Clock::MODE_FREEWHEEL);
  addGenericData(6.0, "Wind");
  clock_.setEndTime(kelCore::TimeStamp(year_, kelCore::Seconds(200.0)));
  // The store now holds two records, so a refill would have shown 2. Staying at 1 proves that new
  // bounds were ignored in live mode.
  EXPECT_EQ(1, generics.rowCount());
}

}
