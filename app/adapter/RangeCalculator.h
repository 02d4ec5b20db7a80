#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "pluginapi/ZADezuriApplication.h"

namespace kelCore {
class DatumConvert;
}

namespace kelVis {
class Measurement;
class ScenarioManager;
}

namespace Orvane::Plugin {

/**
 * Range values between two entities of the scene for plug-ins: one range-tool measurement per
 * calculation code (a single bit of the plug-in's range-calculation values), computed between the
 * entities' scene nodes where they are now. Each of the 40 codes has its measurement; a code must
 * match one exactly, so a combination of bits gives no value, as do a missing or unplaced entity, an
 * earth model other than WGS-84 and a pair the measurement does not take (a beam value from a
 * platform, an RF value without the beam's RF propagation or the end platform's radar cross
 * section). GUI thread only.
 */
class RangeCalculator
{
public:
  /// The value answered when none can be given.
  static constexpr double NO_VALUE = -999999999.0;

  /// Over the scene's entity nodes (not owned); the datum converter turns true bearings into magnetic
  /// ones (without one the magnetic azimuth gives no value).
  RangeCalculator(kelVis::ScenarioManager* scenarioManager, std::shared_ptr<kelCore::DatumConvert> datumConvert);
  virtual ~RangeCalculator();
  RangeCalculator(const RangeCalculator&) = delete;
  RangeCalculator& operator=(const RangeCalculator&) = delete;

  /// The measurement of the code between the begin and the end entity, in the measurement's units;
  /// NO_VALUE when none can be given. The time is not used: the nodes are where the scene has them.
  double evaluate(double time, uint64_t beginId, uint64_t endId, uint64_t calculation,
    ZADezuri::PIEarthModelCalculations_t earthModel) const;

private:
  osg::observer_ptr<kelVis::ScenarioManager> scenarioManager_;
  std::map<uint64_t, osg::ref_ptr<kelVis::Measurement>> measurements_;
};

}
