#pragma once

// A real memory store with its scene, a scenario over it, and the generic-data command handler,
// for the tests of the generic-data commands.

#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "app/genericdata/GenericDataCommandHandler.h"
#include "app/genericdata/GenericDataScenario.h"
#include "kelData/MemoryDataStore.h"
#include "kelUtil/HudPositionEditor.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "testing/NotifyCapture.h"
#include "platform/kelVis/test/StoreBuilder.h"

namespace genericDataTest {

/// The scenario: the store, observers told of mode changes, and the server statuses set.
class FakeScenario : public Orvane::Plugin::GenericDataScenario
{
public:
  explicit FakeScenario(kelData::DataStore* store) : store_(store) {}
  kelData::DataStore* dataStore() const override { return store_; }
  void registerDataModeChangeCallback(DataModeObserverPtr observer) override { observers.push_back(observer); }
  void removeDataModeChangeCallback(DataModeObserverPtr observer) override
  {
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
  }
  void setServerStatus(int status) override { statuses.push_back(status); }
  /// Tells the observers of a new mode.
  void setMode(int mode)
  {
    const int old = mode_;
    mode_ = mode;
    for (const auto& observer : observers)
      observer->onModeChange(mode, old);
  }

  std::vector<DataModeObserverPtr> observers;
  std::vector<int> statuses;

private:
  kelData::DataStore* store_;
  int mode_ = FILE_MODE;
};

class GenericDataFixture : public ::testing::Test
{
protected:
  void SetUp() override { scenario->bind(&store); }
  void TearDown() override
  {
    handler.reset();
    scenario->unbind(&store);
  }

  /// Makes the handler, with the view or without.
  void make(bool withView = true)
  {
    handler = std::make_unique<Orvane::Plugin::GenericDataCommandHandler>(*scenario, fake,
      withView ? view.get() : nullptr, nullptr, nullptr, hudEditor);
  }

  /// Hands a one-entry record to the handler as the data API does; its result.
  int send(uint64_t id, const std::string& key, const std::string& value, double time, double duration = -1.0)
  {
    kelData::GenericData data;
    data.set_time(time);
    data.set_expiretime(duration);
    kelData::GenericData::Entry* entry = data.add_entry();
    entry->set_key(key);
    entry->set_value(value);
    return handler->execute(id, data);
  }

  /// Moves the store and the scene to `time`, then tells the commands the time again with the
  /// scene in place.
  void at(double time)
  {
    store.update(time);
    scenario->update();
    store.update(time);
  }

  /// A platform at latitude and longitude in degrees, from time 0 to 100.
  uint64_t platform(const std::string& name, double lat, double lon)
  {
    const uint64_t id = build.addPlatform(name);
    build.addPlatformUpdate(id, 0.0, lat, lon, 1000.0);
    build.addPlatformUpdate(id, 100.0, lat, lon, 1000.0);
    return id;
  }

  kelTest::NotifyCapture notes;
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
  FakeScenario fake{&store};
  kelUtil::HudPositionEditor hudEditor;
  std::unique_ptr<Orvane::Plugin::GenericDataCommandHandler> handler;
};

/// The warnings captured, one per line.
inline std::vector<std::string> warnings(const kelTest::NotifyCapture& notes)
{
  std::vector<std::string> lines;
  for (const auto& message : notes.messages())
    if (message.severity == kelNotify::NOTIFY_WARN)
      lines.push_back(message.text);
  return lines;
}

}
