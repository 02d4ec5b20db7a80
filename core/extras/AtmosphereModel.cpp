#include "core/extras/AtmosphereModel.h"

#include <algorithm>
#include <cmath>

namespace Atmosphere
{

Model::~Model() = default;

void Model::registerObserver(ModelObserver* observer)
{
  if (observer != nullptr)
    observers_.push_back(observer);
}

void Model::unregisterObserver(const ModelObserver* observer)
{
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Model::notifyObservers_() const
{
  for (ModelObserver* observer : observers_)
    if (observer != nullptr)
      observer->onModelChanged();
}

double getSpeedOfSoundInAir(const double& temperature)
{
  return std::sqrt(400.4 * (temperature + 273.15));
}

}
