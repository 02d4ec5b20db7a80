/*
 * Gives tests a scenario whose whole state is three public fields. The mode carries the life
 * cycle: initializing and deleting set it, and the questions about being initialized or live read
 * it, so a test may also assign it directly. Server status and color are stored and given back,
 * while the other setters drop their value and the other getters answer constants.
 */
#pragma once

#include "pluginserver/qthost/BaseScenario.h"

namespace PIServerTest
{

/// A scenario without data store or clocks whose mode and server status the test sets.
class FakeScenario : public PIServer::BaseScenario
{
public:
  // Only the live flag has an effect; name, port, protocol and the rest are dropped. A second call
  // simply overwrites the mode.
  void initScenario(const std::string&, bool live, int, DOVeri::PINetworkProtocol_t, const std::string&) override
  {
    mode = live ? LIVE_MODE : FILE_MODE;
  }
  void deleteScenario() override { mode = NO_SCENARIO; }
  bool isScenarioInitialized() const override { return mode != NO_SCENARIO; }
  void setScenarioFilename(const std::string&) override {}
  std::string scenarioFilename() const override { return std::string(); }
  void setDataSourceDesc(const std::string&) override {}
  std::string dataSourceDesc() const override { return std::string(); }
  void setDataSourcePort(int) override {}
  // Stays 3001 whatever port was set before.
  int dataSourcePort() const override { return 3001; }
  void setDataSourceProtocol(DOVeri::PINetworkProtocol_t) override {}
  DOVeri::PINetworkProtocol_t dataSourceProtocol() const override { return DOVeri::PI_NETWORK_PROTOCOL_UNICAST; }
  void setDeleteExpiredPlatformsFlag(bool) override {}
  bool deleteExpiredPlatformsFlag() const override { return false; }
  void setDataTimeWindow(double) override {}
  double dataTimeWindow() const override { return 120.0; }
  bool isValidTime(double) const override { return true; }
  void removeEntity(uint64_t, bool) override {}
  // This and the next three answer null, so code run against the fake must cope with a missing
  // store, interpolator and clock.
  kelData::DataStore* dataStore() const override { return nullptr; }
  kelData::Interpolator* interpolator() const override { return nullptr; }
  kelCore::Clock* clock() const override { return nullptr; }
  kelCore::VisualizationClock* visualizationClock() const override { return nullptr; }
  DataMode dataMode() const override { return mode; }
  bool inLiveMode() const override { return mode == LIVE_MODE; }
  // Leaves the mode alone: a live scenario still reports itself as live afterwards.
  void stopLiveMode() override {}
  void update() override {}
  bool isDynamicScaleOn() const override { return false; }
  bool isShowLabelsOn() const override { return false; }
  bool isShowPlatformsOn() const override { return true; }
  bool isShowBeamsOn() const override { return true; }
  bool isShowGatesOn() const override { return true; }
  bool isShowLasersOn() const override { return true; }
  bool isShowLobsOn() const override { return true; }
  bool isShowProjectorsOn() const override { return true; }
  bool isShowCustomRenderingsOn() const override { return true; }
  kelData::TrackPrefs_Mode trackMode() const override { return kelData::TrackPrefs_Mode_POINT; }
  void setServerStatus(ServerStatus value) override { status = value; }
  ServerStatus serverStatus() const override { return status; }
  void setServerStatusColor(uint32_t value) override { color = value; }
  uint32_t serverStatusColor() const override { return color; }

  // Until a test sets it or initializes the scenario, the fake counts as not initialized.
  DataMode mode = NO_SCENARIO;
  ServerStatus status = SERVER_UNKNOWN;
  uint32_t color = 0;
};

}
