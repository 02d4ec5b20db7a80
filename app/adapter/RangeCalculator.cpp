#include "app/adapter/RangeCalculator.h"

#include "kelVis/EntityNode.h"
#include "kelVis/Measurement.h"
#include "kelVis/OrvaneRangeToolState.h"
#include "kelVis/ScenarioManager.h"

namespace Orvane::Plugin {

RangeCalculator::RangeCalculator(kelVis::ScenarioManager* scenarioManager) : scenarioManager_(scenarioManager)
{
  measurements_ = {
    {ZADezuri::PI_RANGECALC_GROUND, new kelVis::GroundDistanceMeasurement},
    {ZADezuri::PI_RANGECALC_SLANT, new kelVis::SlantDistanceMeasurement},
    {ZADezuri::PI_RANGECALC_ALTITUDE, new kelVis::AltitudeDeltaMeasurement},
    {ZADezuri::PI_RANGECALC_DOWNRANGE, new kelVis::DownRangeMeasurement},
    {ZADezuri::PI_RANGECALC_CROSSRANGE, new kelVis::CrossRangeMeasurement},
    {ZADezuri::PI_RANGECALC_DOWNVALUE, new kelVis::DownRangeCrossRangeDownValueMeasurement},
    {ZADezuri::PI_RANGECALC_AZIMUTHTRUE, new kelVis::TrueAzimuthMeasurement},
    {ZADezuri::PI_RANGECALC_ELEVATIONTRUE, new kelVis::TrueElevationMeasurement},
    {ZADezuri::PI_RANGECALC_COMPOSITEANGLETRUE, new kelVis::TrueCompositeAngleMeasurement},
    {ZADezuri::PI_RANGECALC_AZIMUTHRELATIVEORI, new kelVis::RelOriAzimuthMeasurement},
    {ZADezuri::PI_RANGECALC_ELEVATIONRELATIVEORI, new kelVis::RelOriElevationMeasurement},
    {ZADezuri::PI_RANGECALC_COMPOSITEANGLERELATIVEORI, new kelVis::RelOriCompositeAngleMeasurement},
    {ZADezuri::PI_RANGECALC_ASPECTANGLE, new kelVis::AspectAngleMeasurement},
  };
}

RangeCalculator::~RangeCalculator() = default;

double RangeCalculator::evaluate(double, uint64_t beginId, uint64_t endId, uint64_t calculation,
  ZADezuri::PIEarthModelCalculations_t earthModel) const
{
  if (earthModel != ZADezuri::PI_WGS84 || !scenarioManager_.valid())
    return NO_VALUE;
  const kelVis::EntityNode* beginNode = scenarioManager_->find(beginId);
  const kelVis::EntityNode* endNode = scenarioManager_->find(endId);
  const auto measurement = measurements_.find(calculation);
  if (!beginNode || !endNode || measurement == measurements_.end())
    return NO_VALUE;
  kelVis::OrvaneEntityState begin;
  kelVis::OrvaneEntityState end;
  kelVis::OrvaneRangeToolState state(&begin, &end);
  if (state.populateEntityState(*scenarioManager_, beginNode, &begin) != 0 ||
      state.populateEntityState(*scenarioManager_, endNode, &end) != 0)
    return NO_VALUE;
  return measurement->second->willAccept(state) ? measurement->second->value(state) : NO_VALUE;
}

}
