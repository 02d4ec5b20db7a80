#include "core/extras/DefaultModelManager.h"

#include "core/extras/ModelEWHandbook.h"

namespace Atmosphere
{

DefaultModelManager::DefaultModelManager()
  : model_(std::make_unique<ModelEWHandbook>())
{
}

DefaultModelManager::~DefaultModelManager() = default;

void DefaultModelManager::getModelNames(std::vector<std::string>& names) const
{
  names.clear();
  names.push_back(EW_HANDBOOK);
}

Model* DefaultModelManager::getModel(const std::string&) const
{
  return model_.get();
}

int DefaultModelManager::selectModel(const std::string& name)
{
  return name == EW_HANDBOOK ? 0 : 1;
}

std::string DefaultModelManager::getSelectedModel() const
{
  return EW_HANDBOOK;
}

int DefaultModelManager::getSpeedOfSound(const kelCore::TimeStamp& time, const double* lla, double* speed)
{
  return model_->getSpeedOfSound(time, lla, speed);
}

}
