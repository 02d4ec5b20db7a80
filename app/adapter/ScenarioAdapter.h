/*
 * Declares one object that answers two scenario interfaces over a single host scenario. Both
 * interfaces name their registration calls alike, so the type of the observer pointer picks the
 * overload, and each observer type has a forwarder map of its own. The private templates take the
 * map to work on as a parameter, which lets one piece of logic serve both types. Entries are found
 * by the observer's address, so a removal must pass the very object that was registered, not an
 * equal one.
 */
#pragma once

#include <map>
#include <memory>
#include "app/genericdata/GenericDataScenario.h"
#include "pluginserver/dataapi/DataScenario.h"
#include "pluginserver/qthost/BaseScenario.h"

namespace Orvane::Plugin {

/**
 * The application's scenario as the data services and the generic-data commands see it: every
 * call goes to the host scenario, and their observers of the data mode are registered with it
 * through forwarders (one per observer, so a second registration is ignored as the host's own is).
 */
class ScenarioAdapter : public PIServer::DataScenario, public GenericDataScenario
{
public:
  /* Only a reference is stored, so the host scenario must outlive the adapter. */
  explicit ScenarioAdapter(PIServer::BaseScenario& scenario);
  ~ScenarioAdapter() override;
  /* Copying is barred because a copy would share the same forwarders under the same keys, and two
     adapters would then answer for one registration. */
  ScenarioAdapter(const ScenarioAdapter&) = delete;
  ScenarioAdapter& operator=(const ScenarioAdapter&) = delete;

  void initScenario(const std::string& location, bool live, int port, DOVeri::PINetworkProtocol_t protocol,
                    const std::string& description) override;
  void deleteScenario() override;
  bool isScenarioInitialized() const override;
  bool inLiveMode() const override;
  void stopLiveMode() override;
  bool isValidTime(double time) const override;
  void removeEntity(uint64_t id, bool force) override;
  kelCore::Clock* clock() const override;
  kelCore::VisualizationClock* visualizationClock() const override;
  void setScenarioFilename(const std::string& name) override;
  std::string scenarioFilename() const override;
  void registerDataModeChangeCallback(std::shared_ptr<PIServer::DataScenario::DataModeObserver> observer) override;
  void removeDataModeChangeCallback(std::shared_ptr<PIServer::DataScenario::DataModeObserver> observer) override;
  bool isShowPlatformsOn() const override;
  bool isShowBeamsOn() const override;
  bool isShowGatesOn() const override;
  bool isShowLasersOn() const override;
  bool isShowLobsOn() const override;
  bool isShowProjectorsOn() const override;
  bool isShowCustomRenderingsOn() const override;
  bool isShowLabelsOn() const override;
  bool isDynamicScaleOn() const override;
  kelData::TrackPrefs::Mode trackMode() const override;

  kelData::DataStore* dataStore() const override;
  void registerDataModeChangeCallback(GenericDataScenario::DataModeObserverPtr observer) override;
  void removeDataModeChangeCallback(GenericDataScenario::DataModeObserverPtr observer) override;
  void setServerStatus(int status) override;

private:
  template <class Observer> class Forwarder;

  template <class Observer>
  void register_(std::map<const Observer*, std::shared_ptr<PIServer::BaseScenario::DataModeObserver>>& forwarders,
    std::shared_ptr<Observer> observer);
  template <class Observer>
  void remove_(std::map<const Observer*, std::shared_ptr<PIServer::BaseScenario::DataModeObserver>>& forwarders,
    const std::shared_ptr<Observer>& observer);

  PIServer::BaseScenario& scenario_;
  /* The key is a bare address that keeps no observer alive; the mapped pointer shares ownership of
     the forwarder, seen here through the host's observer type. */
  std::map<const PIServer::DataScenario::DataModeObserver*, std::shared_ptr<PIServer::BaseScenario::DataModeObserver>>
    dataForwarders_;
  std::map<const GenericDataScenario::DataModeObserver*, std::shared_ptr<PIServer::BaseScenario::DataModeObserver>>
    genericDataForwarders_;
};

}
