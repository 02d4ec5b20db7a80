#pragma once

#include <string>
#include <vector>

namespace kelCore
{
class TimeStamp;
}

namespace Atmosphere
{

class Model;

/// A registry of named atmosphere models with one selected model.
class ModelManager
{
public:
  virtual ~ModelManager() = default;
  /// Replaces `names` by the names of the models.
  virtual void getModelNames(std::vector<std::string>& names) const = 0;
  /// The model of the name.
  virtual Model* getModel(const std::string& name) const = 0;
  /// Selects the model of the name: 0, or 1 for an unknown name (the selection stays).
  virtual int selectModel(const std::string& name) = 0;
  /// The name of the selected model.
  virtual std::string getSelectedModel() const = 0;
  /// The speed of sound of the selected model.
  virtual int getSpeedOfSound(const kelCore::TimeStamp& time, const double* lla, double* speed) = 0;
};

}
