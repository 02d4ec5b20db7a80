// The service provider's answers that come from the main window: its objects as they are, and the GOG
// overlays of its main scenario.

#include <gtest/gtest.h>
#include <QObject>
#include "app/extensions/CloudStateManager.h"
#include "app/extensions/ExtensionServices.h"
#include "app/extensions/GogManagerInstallObserver.h"
#include "app/scenario/NullGogManager.h"
#include "app/scenario/Scenario.h"
#include "kelData/MemoryDataStore.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/ExtensionHost.h"
#include "testing/QtTestApplication.h"

namespace {

using Orvane::Gui::ExtensionServices;

// Does nothing; the tests compare only its address.
class Clouds : public Orvane::Extensions::CloudStateManager
{
public:
  void setSkyModelDrawClouds(bool) override {}
  void addToMenu(Orvane::Extensions::ServiceProvider&) override {}
};

// Keeps each announced manager in order, so a test can check both how often it was told and which
// manager it was told about.
class RecordingInstallObserver : public Orvane::Extensions::GogManagerInstallObserver
{
public:
  void onGogManagerInstalled(std::shared_ptr<kelUtil::GogManager> manager) override { installed.push_back(manager); }
  std::vector<std::shared_ptr<kelUtil::GogManager>> installed;
};

/// A main window that holds a scenario, a data store, a drop target, a cloud toggle and two extensions.
class FullWindow : public extensionTest::HostWindow
{
public:
  kelData::DataStore* dataStore() const override { return &store_; }
  // Switching withScenario off makes the window answer null while the scenario itself lives on, so
  // a test can take the scenario away after the provider was built.
  Orvane::Scenario::Scenario* scenario() const override { return withScenario ? &scenario_ : nullptr; }
  kelQt::SettingsModel* settings() const override { return &settings_; }
  PIServer::PluginDragAndDrop* dragAndDrop() const override { return &dragAndDrop_; }
  Orvane::Extensions::CloudStateManager* cloudStateManager() const override { return &clouds_; }
  void extensionsList(QList<QObject*>& extensions) const override { extensions = {&first, &second}; }

  bool withScenario = true;
  mutable QObject first;
  mutable QObject second;

private:
  // The getters above are const but return pointers to non-const objects, which is why these
  // members are mutable.
  mutable kelData::MemoryDataStore store_;
  mutable kelQt::SettingsModel settings_;
  // Built from settings_, which therefore has to be declared before it.
  mutable Orvane::Scenario::Scenario scenario_{settings_};
  mutable PIServer::PluginDragAndDrop dragAndDrop_;
  mutable Clouds clouds_;
};

class ExtensionServicesWindowTest : public ::testing::Test
{
protected:
  FullWindow window_;
  ExtensionServices services_{&window_, false};
};

// The provider must pass on the window's own objects and neither copy nor wrap them, so the checks
// compare addresses.
TEST_F(ExtensionServicesWindowTest, TheWindowsObjectsAreHandedOutAsTheyAre)
{
  EXPECT_EQ(window_.dataStore(), services_.dataStore());
  EXPECT_EQ(window_.settings(), services_.settingsModel());
  // settings() and settingsModel() give the same object through different types. The cast converts
  // to the base class first, so that the right address is compared.
  EXPECT_EQ(static_cast<kelQt::Settings*>(window_.settings()), services_.settings());
  EXPECT_EQ(window_.dragAndDrop(), services_.dragAndDrop());
  EXPECT_EQ(window_.cloudStateManager(), services_.cloudStateManager());
  QList<QObject*> extensions;
  services_.extensions(extensions);
  // The extra parentheses keep the comma of the braced list from splitting the macro's arguments.
  EXPECT_EQ((QList<QObject*>{&window_.first, &window_.second}), extensions);
}

// The provider keeps no overlay manager of its own: an install goes to the scenario, and both
// getters then show the same manager.
TEST_F(ExtensionServicesWindowTest, GogOverlaysAreThoseOfTheMainScenario)
{
  Orvane::Scenario::Scenario& scenario = *window_.scenario();
  EXPECT_EQ(scenario.gogManager(), services_.gogManager());
  const auto observer = std::make_shared<RecordingInstallObserver>();
  services_.addGogManagerInstallObserver(observer);
  const auto manager = std::make_shared<Orvane::Scenario::NullGogManager>();
  EXPECT_EQ(0, services_.installGogManager(manager));
  EXPECT_EQ(manager, scenario.gogManager());
  EXPECT_EQ(manager, services_.gogManager());
  // The count of one also shows that adding the observer did not itself announce the manager that
  // was already there.
  ASSERT_EQ(1u, observer->installed.size());
  EXPECT_EQ(manager, observer->installed[0]);
  services_.removeGogManagerInstallObserver(observer);
  // With the observer removed, this install still replaces the manager but is no longer announced,
  // so the count stays at one.
  services_.installGogManager(nullptr);
  EXPECT_EQ(1u, observer->installed.size());
  EXPECT_NE(manager, services_.gogManager());
}

// Without a scenario there is nowhere to put a manager, so the install is refused with 1 and
// nothing is announced. Adding and removing an observer must still be possible in this state.
TEST_F(ExtensionServicesWindowTest, WithoutAScenarioThereAreNoGogOverlays)
{
  window_.withScenario = false;
  const auto observer = std::make_shared<RecordingInstallObserver>();
  services_.addGogManagerInstallObserver(observer);
  EXPECT_EQ(nullptr, services_.gogManager());
  EXPECT_EQ(1, services_.installGogManager(std::make_shared<Orvane::Scenario::NullGogManager>()));
  services_.removeGogManagerInstallObserver(observer);
  EXPECT_TRUE(observer->installed.empty());
}

}
