/*
 * Answers a range question by looking up the measurement for the calculation code and applying it
 * to the two entities' current states. The constructor fills the table once, and evaluate() only
 * reads it. Each evaluation builds fresh entity states from the scene nodes, so no result is
 * carried from one call to the next. Every way of failing ends in the same NO_VALUE, without a
 * reason.
 */
#include "app/adapter/RangeCalculator.h"

#include <utility>
#include "kelVis/EntityNode.h"
#include "kelVis/Measurement.h"
#include "kelVis/OrvaneRangeToolState.h"
#include "kelVis/ScenarioManager.h"

namespace Orvane::Plugin {

RangeCalculator::RangeCalculator(kelVis::ScenarioManager* scenarioManager,
  std::shared_ptr<kelCore::DatumConvert> datumConvert)
  : scenarioManager_(scenarioManager)
{
  // The map's ref_ptr values take over the new measurements and delete them with the table. A map
  // holds one entry per key, so a code listed twice would lose one of its measurements. The datum
  // converter can be moved because only the magnetic azimuth uses it.
  measurements_ = {
    {ZADezuri::PI_RANGECALC_GROUND, new kelVis::GroundDistanceMeasurement},
    {ZADezuri::PI_RANGECALC_SLANT, new kelVis::SlantDistanceMeasurement},
    {ZADezuri::PI_RANGECALC_ALTITUDE, new kelVis::AltitudeDeltaMeasurement},
    {ZADezuri::PI_RANGECALC_BEAMGROUNDDISTANCE, new kelVis::BeamGroundDistanceMeasurement},
    {ZADezuri::PI_RANGECALC_BEAMSLANTDISTANCE, new kelVis::BeamSlantDistanceMeasurement},
    {ZADezuri::PI_RANGECALC_BEAMALTITUDE, new kelVis::BeamAltitudeDeltaMeasurement},
    {ZADezuri::PI_RANGECALC_DOWNRANGE, new kelVis::DownRangeMeasurement},
    {ZADezuri::PI_RANGECALC_CROSSRANGE, new kelVis::CrossRangeMeasurement},
    {ZADezuri::PI_RANGECALC_DOWNVALUE, new kelVis::DownRangeCrossRangeDownValueMeasurement},
    {ZADezuri::PI_RANGECALC_AZIMUTHTRUE, new kelVis::TrueAzimuthMeasurement},
    {ZADezuri::PI_RANGECALC_ELEVATIONTRUE, new kelVis::TrueElevationMeasurement},
    {ZADezuri::PI_RANGECALC_COMPOSITEANGLETRUE, new kelVis::TrueCompositeAngleMeasurement},
    {ZADezuri::PI_RANGECALC_AZIMUTHRELATIVEORI, new kelVis::RelOriAzimuthMeasurement},
    {ZADezuri::PI_RANGECALC_ELEVATIONRELATIVEORI, new kelVis::RelOriElevationMeasurement},
    {ZADezuri::PI_RANGECALC_COMPOSITEANGLERELATIVEORI, new kelVis::RelOriCompositeAngleMeasurement},
    {ZADezuri::PI_RANGECALC_AZIMUTHRELATIVEVEL, new kelVis::RelVelAzimuthMeasurement},
    {ZADezuri::PI_RANGECALC_ELEVATIONRELATIVEVEL, new kelVis::RelVelElevationMeasurement},
    {ZADezuri::PI_RANGECALC_COMPOSITEANGLERELATIVEVEL, new kelVis::RelVelCompositeAngleMeasurement},
    {ZADezuri::PI_RANGECALC_GAIN, new kelVis::RFGainMeasurement},
    {ZADezuri::PI_RANGECALC_POWER, new kelVis::RFPowerMeasurement},
    {ZADezuri::PI_RANGECALC_ABOVERADIOHORIZON, new kelVis::RadioHorizonMeasurement},
    {ZADezuri::PI_RANGECALC_ABOVEOPTICALHORIZON, new kelVis::OpticalHorizonMeasurement},
    {ZADezuri::PI_RANGECALC_CLOSINGVELOCITY, new kelVis::ClosingVelocityMeasurement},
    {ZADezuri::PI_RANGECALC_VELOCITYDELTA, new kelVis::VelocityDeltaMeasurement},
    {ZADezuri::PI_RANGECALC_SEPARATIONVELOCITY, new kelVis::SeparationVelocityMeasurement},
    {ZADezuri::PI_RANGECALC_AZIMUTHMAGNETIC, new kelVis::MagneticAzimuthMeasurement(std::move(datumConvert))},
    {ZADezuri::PI_RANGECALC_RCS, new kelVis::RcsMeasurement},
    {ZADezuri::PI_RANGECALC_SNR, new kelVis::SnrMeasurement},
    {ZADezuri::PI_RANGECALC_ONE_WAY_POWER, new kelVis::RFOneWayPowerMeasurement},
    {ZADezuri::PI_RANGECALC_RFPROP_LOSS, new kelVis::LossMeasurement},
    {ZADezuri::PI_RANGECALC_RFPROP_POD, new kelVis::PodMeasurement},
    {ZADezuri::PI_RANGECALC_RFPROP_PPF, new kelVis::PpfMeasurement},
    {ZADezuri::PI_RANGECALC_RFPROP_CNR, new kelVis::CnrMeasurement},
    {ZADezuri::PI_RANGECALC_GEODESICDOWNRANGE, new kelVis::GeoDownRangeMeasurement},
    {ZADezuri::PI_RANGECALC_GEODESICCROSSRANGE, new kelVis::GeoCrossRangeMeasurement},
    {ZADezuri::PI_RANGECALC_ASPECTANGLE, new kelVis::AspectAngleMeasurement},
    {ZADezuri::PI_RANGECALC_VELAZIMDOWNRANGE, new kelVis::VelAzimDownRangeMeasurement},
    {ZADezuri::PI_RANGECALC_VELAZIMCROSSRANGE, new kelVis::VelAzimCrossRangeMeasurement},
    {ZADezuri::PI_RANGECALC_VELAZIMGEODESICDOWNRANGE, new kelVis::VelAzimGeoDownRangeMeasurement},
    {ZADezuri::PI_RANGECALC_VELAZIMGEODESICCROSSRANGE, new kelVis::VelAzimGeoCrossRangeMeasurement},
  };
}

// Defined here because destroying the ref_ptr values needs the full Measurement type, which the
// header only declares.
RangeCalculator::~RangeCalculator() = default;

double RangeCalculator::evaluate(double, uint64_t beginId, uint64_t endId, uint64_t calculation,
  ZADezuri::PIEarthModelCalculations_t earthModel) const
{
  // The observer pointer turns null once the scenario manager is destroyed, so it is tested on
  // each call before it is used.
  if (earthModel != ZADezuri::PI_WGS84 || !scenarioManager_.valid())
    return NO_VALUE;
  const kelVis::EntityNode* beginNode = scenarioManager_->find(beginId);
  const kelVis::EntityNode* endNode = scenarioManager_->find(endId);
  // The lookup takes the code as a whole: ground and slant combined into one value equal neither
  // key, so find() gives end() and the answer is NO_VALUE.
  const auto measurement = measurements_.find(calculation);
  if (!beginNode || !endNode || measurement == measurements_.end())
    return NO_VALUE;
  kelVis::OrvaneEntityState begin;
  kelVis::OrvaneEntityState end;
  // The tool state is given the addresses of both entity states, so they are declared first and
  // outlive it. Begin and end keep their roles throughout; swapping the ids may change the result
  // of a directed measurement such as an azimuth.
  kelVis::OrvaneRangeToolState state(&begin, &end);
  // A result other than 0 means the state could not be filled; the second entity is not tried when
  // the first fails.
  if (state.populateEntityState(*scenarioManager_, beginNode, &begin) != 0 ||
      state.populateEntityState(*scenarioManager_, endNode, &end) != 0)
    return NO_VALUE;
  // The measurement is asked whether it takes this pair before its value is computed. For the
  // slant code with two populated entities it accepts, the answer is what SlantDistanceMeasurement
  // returns.
  return measurement->second->willAccept(state) ? measurement->second->value(state) : NO_VALUE;
}

}
