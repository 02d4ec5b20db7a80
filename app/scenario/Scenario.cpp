/*
 * Ties the data store to one scenario manager at a time and swaps GOG managers at run time. Tool
 * calls go to whichever scenario manager is bound at that moment, and a reset of the data store
 * proxy empties the current GOG manager.
 */
#include "app/scenario/Scenario.h"
#include <algorithm>
#include "app/extensions/GogManagerInstallObserver.h"
#include "app/scenario/NullGogManager.h"
#include "kelVis/ScenarioManager.h"

namespace Orvane { namespace Scenario {

Scenario::Scenario(kelQt::Settings& settings)
  : BaseScenarioImpl(settings),
    gogManager_(std::make_shared<NullGogManager>())
{
}

// The members go in reverse order: observers, GOG manager, scenario manager (left bound), base.
Scenario::~Scenario() = default;

void Scenario::bind(kelVis::ScenarioManager* manager)
{
  // Unbinds before the assignment below, which may release the last reference to the old manager.
  if (scenarioManager_)
    scenarioManager_->unbind(dataStore(), false);
  if (manager != scenarioManager_.get())
    scenarioManager_ = manager;
  if (scenarioManager_)
    scenarioManager_->bind(dataStore());
}

void Scenario::addTool(kelVis::ScenarioTool* tool)
{
  if (scenarioManager_)
    scenarioManager_->addTool(tool);
}

void Scenario::removeTool(kelVis::ScenarioTool* tool)
{
  if (scenarioManager_)
    scenarioManager_->removeTool(tool);
}

std::shared_ptr<kelUtil::GogManager> Scenario::gogManager() const
{
  return gogManager_;
}

int Scenario::installGogManager(std::shared_ptr<kelUtil::GogManager> manager)
{
  // Tested before the swap, which may destroy the old manager. Installing null over the null
  // manager also gives 0; installing null over an extension's manager gives 1.
  const int result = dynamic_cast<NullGogManager*>(gogManager_.get()) ? 0 : 1;
  gogManager_ = manager ? std::move(manager) : std::make_shared<NullGogManager>();
  // Comes after the swap, so an observer that calls gogManager() already gets the new one.
  fireGogManagerInstalled_();
  return result;
}

void Scenario::addGogManagerInstallObserver(std::shared_ptr<Extensions::GogManagerInstallObserver> observer)
{
  if (observer)
    installObservers_.push_back(std::move(observer));
}

void Scenario::removeGogManagerInstallObserver(std::shared_ptr<Extensions::GogManagerInstallObserver> observer)
{
  const auto found = std::find(installObservers_.begin(), installObservers_.end(), observer);
  if (found != installObservers_.end())
    installObservers_.erase(found);
}

void Scenario::fireGogManagerInstalled_() const
{
  for (const auto& observer : installObservers_)
    observer->onGogManagerInstalled(gogManager_);
}

void Scenario::dataStoreProxyWasReset_()
{
  gogManager_->deleteAllGogs();
}

} }
