#pragma once

#include <memory>
#include "core/extras/ModelManager.h"

namespace Atmosphere
{

class ModelEWHandbook;

/// The registry that holds the one built-in model, "EW Handbook", always selected.
class DefaultModelManager : public ModelManager
{
public:
  DefaultModelManager();
  ~DefaultModelManager() override;

  void getModelNames(std::vector<std::string>& names) const override;
  /// The built-in model, whatever the name.
  Model* getModel(const std::string& name) const override;
  /// 0 for exactly "EW Handbook", else 1.
  int selectModel(const std::string& name) override;
  std::string getSelectedModel() const override;
  int getSpeedOfSound(const kelCore::TimeStamp& time, const double* lla, double* speed) override;

private:
  std::unique_ptr<ModelEWHandbook> model_;
};

}
