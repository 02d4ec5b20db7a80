#pragma once

#include <string>
#include <vector>

namespace kelCore
{
class TimeStamp;
}

/// Atmosphere models for the speed of sound.
namespace Atmosphere
{

/// The name of the built-in model.
inline const std::string EW_HANDBOOK = "EW Handbook";

/// Hears of changes of a model.
class ModelObserver
{
public:
  virtual ~ModelObserver() = default;
  virtual void onModelChanged() = 0;
};

/// An atmosphere model: the speed of sound by position and time. Observers are not owned.
class Model
{
public:
  virtual ~Model();
  /// The speed of sound (m/s) at lla (latitude, longitude in radians, altitude in metres) into
  /// `speed`; 0, or 1 with `speed` untouched when a pointer is null.
  virtual int getSpeedOfSound(const kelCore::TimeStamp& time, const double* lla, double* speed) = 0;

  /// Adds an observer (null is ignored; one registered twice is told twice).
  void registerObserver(ModelObserver* observer);
  /// Removes every entry of the observer.
  void unregisterObserver(const ModelObserver* observer);

protected:
  /// Tells every observer, in the order of registration.
  void notifyObservers_() const;

private:
  std::vector<ModelObserver*> observers_;
};

/// The speed of sound (m/s) in dry air at a temperature in degrees Celsius: sqrt(400.4 (t + 273.15)).
double getSpeedOfSoundInAir(const double& temperature);

}
