#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "core/time/ClockImpl.h"
#include "kelData/MemoryDataStore.h"
#include "pluginserver/dataapi/DataScenario.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dataapi/PluginEventAnnouncer.h"
#include "pluginserver/server/test/ServerTestSupport.h"

namespace PIServerTest
{

/// The platform position that the data tests store and read back: latitude and longitude in radians, altitude in metres.
inline constexpr double LAT = 0.6;
inline constexpr double LON = -1.3;
inline constexpr double ALT = 250.0;

/// One announcement: the event and, for events about one entity, its id (0 for no data).
struct Announcement
{
  PIApplicationEvents_t event;
  uint64_t id;
  bool operator==(const Announcement& other) const { return event == other.event && id == other.id; }
};

/// A plug-in server that keeps the announcements and the console entries.
class RecordingDataServer : public PIServer::PluginEventAnnouncer
{
public:
  int listenToEvents(PluginClientData*, PIApplicationEvents_t event, void* data) override
  {
    const bool aboutEntity = event == PI_APPEVENT_REMOVEOBJECT || event == PI_APPEVENT_PRE_REMOVEOBJECT ||
                             event == PI_APPEVENT_POST_REMOVEOBJECT || event == PI_APPEVENT_FLUSHDATA ||
                             (event >= PI_APPEVENT_ADDPLATFORM && event <= PI_APPEVENT_ADDGATE) ||
                             event == PI_APPEVENT_ADDLASER || event == PI_APPEVENT_ADDLOB ||
                             event == PI_APPEVENT_ADDPROJECTOR || event == PI_APPEVENT_ADDCUSTOMRENDERING;
    announcements.push_back({event, aboutEntity && data ? *static_cast<uint64_t*>(data) : 0});
    if (event == PI_APPEVENT_CLOSEFILE)
      closedFile = *static_cast<std::string*>(data);
    return 0;
  }
  UTILS::AbstractConsole* console() const override { return console_.get(); }
  PluginClientData* dataForExtension(const std::string& suffix) const override
  {
    return suffix == "asi" ? reader : nullptr;
  }
  void openLocation(PluginClientData* plugin, const std::string& location) override
  {
    opened.emplace_back(plugin, location);
  }
  void fireLoadFilePending() override { ++loadsPending; }

  /// The console entries as kind and text.
  std::vector<ConsoleEntry> messages() const { return *entries; }
  /// The texts of the console entries of one kind, in order.
  std::vector<std::string> texts(const std::string& kind) const
  {
    std::vector<std::string> result;
    for (const ConsoleEntry& entry : *entries)
      if (entry.kind == kind)
        result.push_back(entry.text);
    return result;
  }
  void clear()
  {
    entries->clear();
    announcements.clear();
  }

  std::shared_ptr<std::vector<ConsoleEntry>> entries = std::make_shared<std::vector<ConsoleEntry>>();
  std::vector<Announcement> announcements;
  std::string closedFile;
  PluginClientData* reader = nullptr;
  std::vector<std::pair<PluginClientData*, std::string>> opened;
  int loadsPending = 0;

private:
  std::unique_ptr<RecordingConsole> console_ = std::make_unique<RecordingConsole>(entries);
};

/// A scenario over a store: initialised at once in file mode, with a clock, every show switch on.
class FakeScenario : public PIServer::DataScenario
{
public:
  explicit FakeScenario(kelData::DataStore& store) : store_(store) {}

  void initScenario(const std::string& location, bool live, int, DOVeri::PINetworkProtocol_t,
                    const std::string&) override
  {
    fileName = location;
    setMode_(live ? 2 : 1);
  }
  void deleteScenario() override
  {
    setMode_(0);
    store_.clear();
    fileName.clear();
  }
  bool isScenarioInitialized() const override { return mode != 0; }
  bool inLiveMode() const override { return mode == 2; }
  void stopLiveMode() override { setMode_(1); }
  bool isValidTime(double time) const override { return time != rejectedTime; }
  void removeEntity(uint64_t id, bool) override { store_.removeEntity(id); }
  kelCore::Clock* clock() const override { return &clock_; }
  kelCore::VisualizationClock* visualizationClock() const override { return visual; }
  void setScenarioFilename(const std::string& name) override { fileName = name; }
  std::string scenarioFilename() const override { return fileName; }
  void registerDataModeChangeCallback(std::shared_ptr<DataModeObserver> observer) override
  {
    if (std::find(observers.begin(), observers.end(), observer) == observers.end())
      observers.push_back(observer);
  }
  void removeDataModeChangeCallback(std::shared_ptr<DataModeObserver> observer) override
  {
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
  }
  bool isShowPlatformsOn() const override { return true; }
  bool isShowBeamsOn() const override { return true; }
  bool isShowGatesOn() const override { return false; }
  bool isShowLasersOn() const override { return true; }
  bool isShowLobsOn() const override { return true; }
  bool isShowProjectorsOn() const override { return true; }
  bool isShowCustomRenderingsOn() const override { return true; }
  bool isShowLabelsOn() const override { return false; }
  bool isDynamicScaleOn() const override { return true; }
  kelData::TrackPrefs::Mode trackMode() const override { return kelData::TrackPrefs::LINE; }

  /// Sets the clock to seconds of the store's reference year.
  void setTime(double seconds) { clock_.setTime(kelCore::TimeStamp(store_.referenceYear(), seconds)); }

  int mode = 1;
  double rejectedTime = -123456.0;
  std::string fileName = "scenario.asi";
  std::vector<std::shared_ptr<DataModeObserver>> observers;
  kelCore::VisualizationClock* visual = nullptr;

private:
  void setMode_(int newMode)
  {
    const int old = mode;
    mode = newMode;
    for (const auto& observer : observers)
      observer->onModeChange(newMode, old);
  }

  kelData::DataStore& store_;
  mutable kelCore::ClockImpl clock_;
};

/// The data API over a memory store, with a recording plug-in server and a file scenario.
class DataApiFixture
{
public:
  DataApiFixture()
  {
    api.setPluginServer(&server);
    api.setScenario(&scenario);
  }

  /// A platform made through the API with its first point, in LLA (radians, metres), at the time.
  uint64_t platform(const std::string& name, double time = 0.0)
  {
    const DOVeri::PIPlatformHeader header(name, 0, "aircraft");
    const DOVeri::PIPlatformPoint point(time, DOVeri::PIPoint(0.5, 0.25, 1000.0), DOVeri::PI_INVALID_POINT,
                                        DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
                                        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    return api.createPlatform(&header, &point);
  }

  kelData::MemoryDataStore store;
  RecordingDataServer server;
  FakeScenario scenario{store};
  PIServer::DoVeriImpl api{store};
};

}
