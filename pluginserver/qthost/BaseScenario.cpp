#include "pluginserver/qthost/BaseScenario.h"

#include <algorithm>

namespace PIServer
{

BaseScenario::~BaseScenario() = default;

void BaseScenario::registerDataModeChangeCallback(std::shared_ptr<DataModeObserver> observer)
{
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(std::move(observer));
}

void BaseScenario::removeDataModeChangeCallback(std::shared_ptr<DataModeObserver> observer)
{
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void BaseScenario::fireModeChange_(DataMode mode, DataMode oldMode)
{
  const auto observers = observers_;
  for (const auto& observer : observers)
    observer->onModeChange(mode, oldMode);
}

void BaseScenario::fireServerStatusChange_(ServerStatus status, uint32_t color)
{
  const auto observers = observers_;
  for (const auto& observer : observers)
    observer->onServerStatusChange(status, color);
}

void BaseScenario::fireFilenameChange_(const std::string& filename)
{
  const auto observers = observers_;
  for (const auto& observer : observers)
    observer->onFilenameChange(filename);
}

}
