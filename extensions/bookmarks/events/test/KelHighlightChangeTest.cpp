// The highlight bookmark through the host's plug-in API over a scenario in a memory store: the
// platform it resolves by name and time, the two preferences it sets and restores, under its own
// API names, the colour's preference text, and its editor. The host adapter's preference calls are stood in
// for by a store of texts that records the calls.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <QCheckBox>
#include <QColor>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/HighlightFrame.h"
#include "extensions/bookmarks/events/KelHighlightChange.h"
#include "kelData/MemoryDataStore.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dispatch/NullPiOrvane.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/PluginServerLink.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "testing/ExtensionHost.h"
#include "testing/QtTestApplication.h"

using Orvane::BookmarkEvents::HighlightFrame;
using Orvane::BookmarkEvents::KelHighlightChange;

namespace
{

/// The server's part of the API: the override name alone.
class NameLink : public PIServer::PluginServerLink
{
public:
  // Hands out a reference to the stored text, so a caller sees later changes unless it makes a
  // copy.
  const std::string& overridePluginName() const override { return name_; }
  void setOverridePluginName(const std::string& name) override { name_ = name; }

private:
  std::string name_;
};

/// The preferences as texts, recording every write as "name: id path=value" with the API's
/// override name of the moment.
class Preferences : public PIServer::NullPiOrvane
{
public:
  // Holds the API by reference. The API in turn is given a shared pointer to this object, so a
  // shared pointer back would risk a cycle of owners.
  explicit Preferences(const PIServer::PluginApi& api) : api_(api) {}

  // The name is read at the moment of writing, so each record shows which operation of the event
  // made the change.
  int setPreference(unsigned long id, const std::string& path, const std::string& value) override
  {
    values[{id, path}] = value;
    writes.push_back(api_.overridePluginName() + ": " + std::to_string(id) + " " + path + "=" + value);
    return 0;
  }
  // Looking up an id and path without a value inserts an empty text and still reports success.
  int getPreference(unsigned long id, const std::string& path, std::string* value) override
  {
    *value = values[{id, path}];
    return 0;
  }

  std::map<std::pair<unsigned long, std::string>, std::string> values;
  std::vector<std::string> writes;

private:
  const PIServer::PluginApi& api_;
};

/// The host window with the scenario's store.
class StoreHostWindow : public extensionTest::HostWindow
{
public:
  explicit StoreHostWindow(kelData::DataStore& store) : store_(store) {}
  // The window doesn't own the store; the fixture does, and keeps it alive longer than the window.
  kelData::DataStore* dataStore() const override { return &store_; }

private:
  kelData::DataStore& store_;
};

// Members are declared in the order of their dependencies: the store before the scenario, data and
// window that refer to it, the link before the API that points to it, and the API before the
// preferences. Destruction runs the other way round.
class KelHighlightChangeTest : public ::testing::Test
{
protected:
  // Connects the scenario to the data, then data and preferences to the API, and the API to the
  // services. Events get the services alone, so this has to be complete before the first one is
  // made.
  void SetUp() override
  {
    data_->setScenario(&scenario_);
    api_->setDoVeri(data_);
    api_->setPiOrvane(preferences_);
    services_.setPluginApi(api_);
    // Two platforms share one name but not their times: data from 0 to 100 s and from 200 to 300
    // s. A bookmark at 250 s means the later one, and 150 s falls in the gap.
    early_ = addPlatform("Alpha", 0.0, 100.0);
    late_ = addPlatform("Alpha", 200.0, 300.0);
    // The values every restoration has to bring back.
    for (unsigned long id : {early_, late_})
    {
      preferences_->values[{id, "drawCircleHilight"}] = "false";
      preferences_->values[{id, "circleHilightColor"}] = "255";
    }
  }

  /// A platform of that name with updates at the two times.
  unsigned long addPlatform(const std::string& name, double first, double last)
  {
    // The platform is committed with its name first. Each update then gets a transaction of its
    // own under the new id.
    kelData::DataStore::Transaction txn;
    const kelData::ObjectId id = store_.addPlatform(&txn)->id();
    store_.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    for (double time : {first, last})
    {
      kelData::DataStore::Transaction update;
      store_.addPlatformUpdate(id, &update)->set_time(time);
      update.commit();
    }
    return id;
  }

  // Searches without inserting, unlike the API call above, so checking a value leaves the map as
  // it was. A missing value gives an empty text.
  std::string preference(unsigned long id, const std::string& path) const
  {
    const auto found = preferences_->values.find({id, path});
    return found == preferences_->values.end() ? std::string() : found->second;
  }

  // The form is a quoted platform name, the colour, the seconds, the wall-clock flag and the
  // always-show flag. The time uses the store's reference year, so its seconds can be compared
  // with those of the platform updates.
  std::unique_ptr<KelHighlightChange> event(const std::string& form, double seconds)
  {
    auto made = std::make_unique<KelHighlightChange>(services_);
    made->setText(form, nullptr);
    made->setTimeStamp(kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(seconds)));
    return made;
  }

  kelData::MemoryDataStore store_;
  PIServerTest::FakeScenario scenario_{store_};
  std::shared_ptr<PIServer::DoVeriImpl> data_ = std::make_shared<PIServer::DoVeriImpl>(store_);
  NameLink link_;
  std::shared_ptr<PIServer::PluginApiContext> api_ = std::make_shared<PIServer::PluginApiContext>(&link_);
  std::shared_ptr<Preferences> preferences_ = std::make_shared<Preferences>(*api_);
  StoreHostWindow host_{store_};
  Orvane::Gui::ExtensionServices services_{&host_, false};
  unsigned long early_ = 0;
  unsigned long late_ = 0;
};

}

TEST_F(KelHighlightChangeTest, HighlightsThePlatformOfItsNameAtItsTimeAndRestoresIt)
{
  // 250 s lies within the later platform's data, so each write below must carry that platform's
  // id.
  const std::unique_ptr<KelHighlightChange> late = event("\"Alpha\" 0xff00ffff 5 0 0", 250.0);
  EXPECT_TRUE(late->isEventValid());
  late->preview(true);
  late->preview(false);
  const std::string name = "KelHighlightChange::";
  // The flag is written before the colour, both when showing and when restoring, and the
  // comparison depends on that order.
  EXPECT_EQ((std::vector<std::string>{
              name + "displayHighlight: " + std::to_string(late_) + " drawCircleHilight=true",
              name + "displayHighlight: " + std::to_string(late_) + " circleHilightColor=4294902015",
              name + "clearHighlight: " + std::to_string(late_) + " drawCircleHilight=false",
              name + "clearHighlight: " + std::to_string(late_) + " circleHilightColor=255"}),
    preferences_->writes);
  EXPECT_EQ("", api_->overridePluginName()) << "the tokens gave the name back";

  // Between the two platforms' data the first of the name is used.
  preferences_->writes.clear();
  // The event is a temporary and ends with this statement, so its destructor restores the values
  // without a second preview call.
  event("\"Alpha\" 0x8000ff00 5 0 0", 150.0)->preview(true);
  ASSERT_EQ(4u, preferences_->writes.size()) << "shown, then restored by the destructor";
  // The bytes of 0x8000ff00 reversed are 0x00ff0080, which is 16711808 in decimal.
  EXPECT_EQ(name + "displayHighlight: " + std::to_string(early_) + " circleHilightColor=16711808",
    preferences_->writes[1]);
  EXPECT_EQ(name + "clearHighlight: " + std::to_string(early_) + " drawCircleHilight=false", preferences_->writes[2]);
}

TEST_F(KelHighlightChangeTest, WithoutAPlatformOfItsNameOrAScenarioItIsNotValid)
{
  EXPECT_FALSE(event("\"Bravo\" 0xffffffff 5 0 0", 50.0)->isEventValid());
  const std::unique_ptr<KelHighlightChange> alpha = event("\"Alpha\" 0xffffffff 5 0 0", 50.0);
  alpha->preview(true);
  // Flag and colour, for a platform that is found.
  EXPECT_EQ(2u, preferences_->writes.size());
  // The store still holds both platforms. Without the scenario the event can no longer reach them
  // through the API.
  scenario_.deleteScenario();
  EXPECT_FALSE(alpha->isEventValid());
  // A display that finds no platform restores the one highlighted before.
  alpha->preview(true);
  // Two writes from the first display and two that restore it. The failed display writes nothing
  // of its own.
  EXPECT_EQ(4u, preferences_->writes.size());
  EXPECT_EQ("false", preference(early_, "drawCircleHilight"));
}

TEST_F(KelHighlightChangeTest, MovingToAnotherPlatformRestoresTheFirstAndRepeatedDisplaysKeepItsOwnValues)
{
  const std::unique_ptr<KelHighlightChange> shown = event("\"Alpha\" 0xff0000ff 5 0 1", 50.0);
  shown->preview(true);
  // The values to restore must be saved by the first display only. Saved again here, they would be
  // the highlight's own "true" and colour, and the platform would stay highlighted for good.
  shown->preview(true);
  // Always shown: every execution displays again; the platform's own values are still restored.
  shown->execute(kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(60.0)), false);
  // Moves the bookmark from the earlier platform's data into the later one's, so the next display
  // resolves the same name to another platform.
  shown->setTimeStamp(kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(250.0)));
  shown->preview(true);
  EXPECT_EQ("false", preference(early_, "drawCircleHilight"));
  EXPECT_EQ("255", preference(early_, "circleHilightColor"));
  EXPECT_EQ("true", preference(late_, "drawCircleHilight"));
  // The original is showing its highlight at this point. The clone must not inherit the saved
  // values, or its destructor would end a highlight that it did not start.
  std::unique_ptr<Ternelo2::BookmarkEvents::BMEvent> copy(shown->clone());
  copy.reset();
  EXPECT_EQ("true", preference(late_, "drawCircleHilight")) << "the copy highlighted nothing";
  // Cancelling restores the platform like an ended preview does, with the values from before the
  // highlight.
  shown->cancel();
  EXPECT_EQ("false", preference(late_, "drawCircleHilight"));
  EXPECT_EQ("255", preference(late_, "circleHilightColor"));
}

TEST(CircleHighlightColorText, ReversesTheBytesIntoADecimalNumber)
{
  // For example, 0x12345678 becomes 0x78563412, which is 2018915346. Zero and all bits set read
  // the same in both directions.
  const std::vector<std::pair<uint32_t, std::string>> cases = {
    {0xff00ffffu, "4294902015"}, {0x8000ff00u, "16711808"}, {0u, "0"}, {0xffffffffu, "4294967295"},
    {0x12345678u, "2018915346"}};
  for (const auto& c : cases)
    EXPECT_EQ(c.second, Orvane::BookmarkEvents::circleHighlightColorText(c.first)) << std::hex << c.first;
}

TEST_F(KelHighlightChangeTest, TheEditorShowsTheBookmarkAndStoresWhatWasChosen)
{
  // The 120 seconds are above the editor's limit, and 250 s selects the later of the two
  // platforms.
  const std::unique_ptr<KelHighlightChange> shown = event("\"Alpha\" 0xff0080ff 120 1 0", 250.0);
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  shown->constructFrame(&page, &frameSignals);
  auto* frame = Orvane::BookmarkEvents::frameOf<HighlightFrame>(&page);
  ASSERT_NE(nullptr, frame);
  EXPECT_EQ(late_, frame->platformId());
  // The colour text starts with alpha, then blue, green and red: ff, 00, 80, ff gives red 255,
  // green 128, blue 0 and full opacity.
  EXPECT_EQ(QColor(255, 128, 0, 255), frame->color());
  EXPECT_EQ(60.0, frame->duration()) << "limited";
  EXPECT_TRUE(frame->useWallClock());
  EXPECT_FALSE(frame->alwaysShow());

  // An empty name, colour 0 and 1 second, so everything in the text below comes from the page.
  std::unique_ptr<KelHighlightChange> edited = event("\"\" 0 1 0 0", 0.0);
  edited->updateFromFrame(&page);
  // The limited 60 is stored, not the 120 of the bookmark shown. Quotes around the name are
  // written with a backslash before them.
  EXPECT_EQ("\\\"Alpha\\\" 0xff0080ff 60 1 0", edited->serializeText(nullptr));
  EXPECT_TRUE(edited->isGuiValid(&page));
  EXPECT_FALSE(edited->isGuiValid(nullptr));

  // A platform the API cannot describe is stored as Unknown; no platform makes the editor invalid.
  store_.removeEntity(late_);
  // The frame still holds the id of the removed platform, so the name can't be found while colour
  // and timing are stored as before.
  edited->updateFromFrame(&page);
  EXPECT_EQ("\\\"Unknown\\\" 0xff0080ff 60 1 0", edited->serializeText(nullptr));
  event("\"Nobody\" 0 1 0 0", 0.0)->populateFrame(&page);
  // An id of 0 stands for no platform, which is what a name without a match leaves in the frame.
  EXPECT_EQ(0u, frame->platformId());
  EXPECT_FALSE(edited->isGuiValid(&page));
}

TEST_F(KelHighlightChangeTest, AlwaysHighlightPutsTheBookmarkAtTheClocksBeginAndDisablesTheTiming)
{
  const std::unique_ptr<KelHighlightChange> always = event("\"Alpha\" 0xffffffff 5 0 1", 50.0);
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  // Attached before the frame is built, and therefore cleared below so that the later counts start
  // at zero.
  QSignalSpy overrides(&frameSignals, &Ternelo2::BookmarkEvents::FrameSignalProvider::eventTimeOverridden);
  QWidget page;
  always->constructFrame(&page, &frameSignals);
  // The flag takes effect during construction already, before any separate call to fill the frame.
  EXPECT_FALSE(page.findChild<QWidget*>("durationSliderSpinBox")->isEnabled());
  EXPECT_FALSE(page.findChild<QCheckBox*>("wallClockCheckBox")->isEnabled());
  overrides.clear();
  // The window asks for validity when it opens the bookmark: the time entry follows at once.
  always->isGuiValid(&page);
  ASSERT_EQ(1, overrides.count());
  EXPECT_TRUE(overrides.at(0).at(0).toBool());
  // The second argument is the clock's begin in the API's reference year, not the bookmark's own
  // 50 s.
  const kelCore::TimeStamp begin = overrides.at(0).at(1).value<kelCore::TimeStamp>();
  EXPECT_EQ(kelCore::TimeStamp(api_->getReferenceYear(), kelCore::Seconds(api_->clockGetBegin())), begin);
  // Asking the API for the clock must also leave no override name behind.
  EXPECT_EQ("", api_->overridePluginName());

  // Clearing the box sends one more signal, now with false, and makes the duration editable again.
  page.findChild<QCheckBox*>("alwaysCheckBox")->click();
  ASSERT_EQ(2, overrides.count());
  EXPECT_FALSE(overrides.at(1).at(0).toBool());
  EXPECT_TRUE(page.findChild<QWidget*>("durationSliderSpinBox")->isEnabled());
}
