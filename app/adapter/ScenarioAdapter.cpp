/*
 * Gives plug-in code access to the host scenario by handing calls straight to it, and adapts the
 * observers that listen to it. Plug-in observers come in two types the scenario does not take, so
 * each is wrapped in a Forwarder that the scenario can call. One map per observer type links the
 * observer's address to its wrapper, which is how a later removal finds the object the scenario
 * knows. Wrappers still registered are withdrawn when the adapter is destroyed.
 */
#include "app/adapter/ScenarioAdapter.h"

namespace Orvane::Plugin {

/// Passes the host scenario's notices on to one observer, with the modes and status as numbers.
template <class Observer>
class ScenarioAdapter::Forwarder : public PIServer::BaseScenario::DataModeObserver
{
public:
  // Shares ownership, so the observer stays alive as long as its forwarder does.
  explicit Forwarder(std::shared_ptr<Observer> observer) : observer_(std::move(observer)) {}

  void onModeChange(PIServer::BaseScenario::DataMode mode, PIServer::BaseScenario::DataMode oldMode) override
  {
    // The host's enum values convert to the observer's parameters here, so their numeric values
    // are part of what plug-ins see.
    observer_->onModeChange(mode, oldMode);
  }
  void onServerStatusChange(PIServer::BaseScenario::ServerStatus status, uint32_t color) override
  {
    observer_->onServerStatusChange(status, color);
  }
  void onFilenameChange(const std::string& filename) override { observer_->onFilenameChange(filename); }

private:
  std::shared_ptr<Observer> observer_;
};

ScenarioAdapter::ScenarioAdapter(PIServer::BaseScenario& scenario)
  : scenario_(scenario)
{
}

ScenarioAdapter::~ScenarioAdapter()
{
  // The scenario is still called here, so it has to outlive the adapter.
  for (const auto& entry : dataForwarders_)
    scenario_.removeDataModeChangeCallback(entry.second);
  for (const auto& entry : genericDataForwarders_)
    scenario_.removeDataModeChangeCallback(entry.second);
}

template <class Observer>
void ScenarioAdapter::register_(
  std::map<const Observer*, std::shared_ptr<PIServer::BaseScenario::DataModeObserver>>& forwarders,
  std::shared_ptr<Observer> observer)
{
  // A null observer is ignored, and so is one already registered: registering the same observer
  // twice leaves one map entry and one forwarder, so it hears each notice once and a single
  // removal ends it.
  if (!observer || forwarders.count(observer.get()))
    return;
  // The address is taken before the move below, which leaves the shared pointer empty. It stays
  // unique as a key because the forwarder keeps the observer alive, so no new object can get the
  // same address meanwhile.
  const Observer* key = observer.get();
  auto forwarder = std::make_shared<Forwarder<Observer>>(std::move(observer));
  forwarders.emplace(key, forwarder);
  scenario_.registerDataModeChangeCallback(forwarder);
}

template <class Observer>
void ScenarioAdapter::remove_(
  std::map<const Observer*, std::shared_ptr<PIServer::BaseScenario::DataModeObserver>>& forwarders,
  const std::shared_ptr<Observer>& observer)
{
  // Only the address is compared, so any shared pointer to the same observer will do. Null or an
  // unregistered observer finds nothing, as null is never stored, and the call has no effect.
  const auto found = forwarders.find(observer.get());
  if (found == forwarders.end())
    return;
  // The scenario must be given the forwarder, not the plug-in's observer, and before the erase,
  // which ends the map's hold on it.
  scenario_.removeDataModeChangeCallback(found->second);
  forwarders.erase(found);
}

void ScenarioAdapter::initScenario(const std::string& location, bool live, int port,
  DOVeri::PINetworkProtocol_t protocol, const std::string& description)
{
  scenario_.initScenario(location, live, port, protocol, description);
}

void ScenarioAdapter::deleteScenario() { scenario_.deleteScenario(); }
bool ScenarioAdapter::isScenarioInitialized() const { return scenario_.isScenarioInitialized(); }
bool ScenarioAdapter::inLiveMode() const { return scenario_.inLiveMode(); }
void ScenarioAdapter::stopLiveMode() { scenario_.stopLiveMode(); }
bool ScenarioAdapter::isValidTime(double time) const { return scenario_.isValidTime(time); }
void ScenarioAdapter::removeEntity(uint64_t id, bool force) { scenario_.removeEntity(id, force); }
kelCore::Clock* ScenarioAdapter::clock() const { return scenario_.clock(); }
kelCore::VisualizationClock* ScenarioAdapter::visualizationClock() const { return scenario_.visualizationClock(); }
void ScenarioAdapter::setScenarioFilename(const std::string& name) { scenario_.setScenarioFilename(name); }
std::string ScenarioAdapter::scenarioFilename() const { return scenario_.scenarioFilename(); }

void ScenarioAdapter::registerDataModeChangeCallback(std::shared_ptr<PIServer::DataScenario::DataModeObserver> observer)
{
  register_(dataForwarders_, std::move(observer));
}

void ScenarioAdapter::removeDataModeChangeCallback(std::shared_ptr<PIServer::DataScenario::DataModeObserver> observer)
{
  remove_(dataForwarders_, observer);
}

// The display queries ask the scenario on every call; no answer is kept here that could go stale.
bool ScenarioAdapter::isShowPlatformsOn() const { return scenario_.isShowPlatformsOn(); }
bool ScenarioAdapter::isShowBeamsOn() const { return scenario_.isShowBeamsOn(); }
bool ScenarioAdapter::isShowGatesOn() const { return scenario_.isShowGatesOn(); }
bool ScenarioAdapter::isShowLasersOn() const { return scenario_.isShowLasersOn(); }
bool ScenarioAdapter::isShowLobsOn() const { return scenario_.isShowLobsOn(); }
bool ScenarioAdapter::isShowProjectorsOn() const { return scenario_.isShowProjectorsOn(); }
bool ScenarioAdapter::isShowCustomRenderingsOn() const { return scenario_.isShowCustomRenderingsOn(); }
bool ScenarioAdapter::isShowLabelsOn() const { return scenario_.isShowLabelsOn(); }
bool ScenarioAdapter::isDynamicScaleOn() const { return scenario_.isDynamicScaleOn(); }
kelData::TrackPrefs::Mode ScenarioAdapter::trackMode() const { return scenario_.trackMode(); }
kelData::DataStore* ScenarioAdapter::dataStore() const { return scenario_.dataStore(); }

void ScenarioAdapter::registerDataModeChangeCallback(GenericDataScenario::DataModeObserverPtr observer)
{
  register_(genericDataForwarders_, std::move(observer));
}

void ScenarioAdapter::removeDataModeChangeCallback(GenericDataScenario::DataModeObserverPtr observer)
{
  remove_(genericDataForwarders_, observer);
}

void ScenarioAdapter::setServerStatus(int status)
{
  // The cast does not check the number, so callers must pass a value of the host's ServerStatus.
  scenario_.setServerStatus(static_cast<PIServer::BaseScenario::ServerStatus>(status));
}

}
