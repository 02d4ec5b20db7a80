/*
 * Computes the values a range tool shows between a begin and an end entity: distances, angles,
 * velocities, horizon checks and radar figures. Each measurement class pairs a formula with an
 * acceptance test, both free functions on OrvaneRangeToolState, and hands them to the Measurement
 * base with its names and units. Callers ask willAccept() first and then value(), because the
 * formulas dereference entities, nodes and propagation data without checking them. Formulas hold
 * no state of their own, so each call works everything out again from the two entity states.
 */
#include "kelVis/Measurement.h"

#include <cmath>
#include "core/extras/DatumConvert.h"
#include "core/extras/RadarCrossSection.h"
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/VectorMath.h"
#include "core/time/Seconds.h"
#include "core/time/TimeStamp.h"
#include "kelRF/RFPropagationFacade.h"
#include "kelVis/BeamNode.h"
#include "kelVis/OrvaneRangeToolState.h"
#include "kelVis/PlatformNode.h"

namespace kelVis {

namespace {

using kelCore::Vec3;

// Neither accessor tests its pointer; Measurement::willAccept() does that before a formula or
// acceptance test runs.
const Vec3& from(const OrvaneRangeToolState& s) { return s.beginEntity()->lla_; }
const Vec3& to(const OrvaneRangeToolState& s) { return s.endEntity()->lla_; }
// The converter's origin is the begin entity's position, set when populateEntityState() fills the
// begin state, so that has to happen before a formula uses it.
const kelCore::CoordinateConverter* converter(const OrvaneRangeToolState& s) { return &s.coordinateConverter(); }

/// Where the begin entity is heading: yaw, pitch and roll 0 of its velocity.
Vec3 course(const OrvaneRangeToolState& s)
{
  Vec3 fpa;
  // The down and cross ranges use only the yaw of this result, while the relative angles use all
  // three values.
  kelCore::calculateFlightPathAngles(s.beginEntity()->vel_, fpa);
  return fpa;
}

/// The geodesic searches end within 3 m of the start or 0.1 mm of the heading line.
constexpr double GEODESIC_MIN_DISTANCE = 3.0;
constexpr double GEODESIC_CROSS_TOLERANCE = 1.0e-4;

/// Effective earth radius factors of the horizons.
constexpr double RADIO_HORIZON_FACTOR = 4.0 / 3.0;
constexpr double OPTICAL_HORIZON_FACTOR = 1.06;

// For formulas that need nothing beyond two valid entities; the unused parameter keeps the
// signature that the Measurement constructor expects.
bool anyPair(const OrvaneRangeToolState&) { return true; }
bool beginIsBeam(const OrvaneRangeToolState& s) { return s.beginEntity()->type_ == kelData::BEAM; }
bool beginHasPropagation(const OrvaneRangeToolState& s)
{
  // A beam may have no propagation data, and propagation() dereferences the pointer, so each
  // measurement whose formula reaches propagation() needs this test or beamSeesRcs().
  return beginIsBeam(s) && s.beginEntity()->rfPropagation_;
}
/// The end entity's platform node when it is a platform with a radar cross section; else null.
const PlatformNode* endRcsPlatform(const OrvaneRangeToolState& s)
{
  // The cast gives null for a null node as well as for a node of another type, so the one test
  // below covers both.
  const PlatformNode* platform = dynamic_cast<const PlatformNode*>(s.endEntity()->node_.get());
  return platform && platform->getRcs() ? platform : nullptr;
}
bool endHasRcs(const OrvaneRangeToolState& s) { return endRcsPlatform(s) != nullptr; }
// An echo needs both ends: propagation data at the beam and a cross section at the platform it
// strikes.
bool beamSeesRcs(const OrvaneRangeToolState& s) { return beginHasPropagation(s) && endHasRcs(s); }
// A velocity of almost no length has no meaningful direction, so the measurements built on
// course() are refused for an entity at rest.
bool beginMoves(const OrvaneRangeToolState& s) { return kelCore::v3Length(s.beginEntity()->vel_) > 1.0e-6; }

double groundDistance(const OrvaneRangeToolState& s)
{
  return kelCore::calculateGroundDist(from(s), to(s), s.earthModel(), converter(s));
}

double slantDistance(const OrvaneRangeToolState& s)
{
  return kelCore::calculateSlant(from(s), to(s), s.earthModel(), converter(s));
}

double altitudeDelta(const OrvaneRangeToolState& s)
{
  return kelCore::calculateAltitude(from(s), to(s), s.earthModel(), converter(s));
}

/// Down range, cross range and down value ahead of a heading.
Vec3 downCrossValue(const OrvaneRangeToolState& s, double yaw)
{
  Vec3 out;
  // One call fills all three outputs: index 0 is down range, 1 is cross range and 2 is the down
  // value. The one-line functions below each pick an index, so the order here must stay as it is.
  kelCore::calculateDRCRDownValue(from(s), yaw, to(s), s.earthModel(), converter(s), &out[0], &out[1], &out[2]);
  return out;
}

// These three measure along the begin entity's yaw, the way it faces, which need not be the way it
// moves.
double downRange(const OrvaneRangeToolState& s) { return downCrossValue(s, s.beginEntity()->ypr_[0])[0]; }
double crossRange(const OrvaneRangeToolState& s) { return downCrossValue(s, s.beginEntity()->ypr_[0])[1]; }
double downValue(const OrvaneRangeToolState& s) { return downCrossValue(s, s.beginEntity()->ypr_[0])[2]; }
// These two measure along the direction of travel instead. For an entity facing north but moving
// east, with the other 1000 m due east, downRange() is about 0 while this is about 1000.
double velAzimDownRange(const OrvaneRangeToolState& s) { return downCrossValue(s, course(s)[0])[0]; }
double velAzimCrossRange(const OrvaneRangeToolState& s) { return downCrossValue(s, course(s)[0])[1]; }

/// Geodesic down and cross range along a heading.
Vec3 geodesicDownCross(const OrvaneRangeToolState& s, double yaw)
{
  Vec3 out;
  // The geodesic search takes neither the earth model nor the converter of the state. It fills
  // only the first two values, so the third must not be read from the result.
  kelCore::calculateGeodesicDRCR(from(s), yaw, to(s), &out[0], &out[1], GEODESIC_MIN_DISTANCE, GEODESIC_CROSS_TOLERANCE);
  return out;
}

// As with the plain ranges, the first pair follows the entity's yaw and the second pair the yaw of
// its velocity.
double geoDownRange(const OrvaneRangeToolState& s) { return geodesicDownCross(s, s.beginEntity()->ypr_[0])[0]; }
double geoCrossRange(const OrvaneRangeToolState& s) { return geodesicDownCross(s, s.beginEntity()->ypr_[0])[1]; }
double velAzimGeoDownRange(const OrvaneRangeToolState& s) { return geodesicDownCross(s, course(s)[0])[0]; }
double velAzimGeoCrossRange(const OrvaneRangeToolState& s) { return geodesicDownCross(s, course(s)[0])[1]; }

/// True azimuth, elevation and composite angle.
Vec3 trueAngles(const OrvaneRangeToolState& s)
{
  Vec3 out;
  // True angles depend on the two positions alone; neither entity's orientation is passed in.
  kelCore::calculateAbsAzEl(from(s), to(s), &out[0], &out[1], &out[2], s.earthModel(), converter(s));
  return out;
}

double trueAzimuth(const OrvaneRangeToolState& s) { return trueAngles(s)[0]; }
double trueElevation(const OrvaneRangeToolState& s) { return trueAngles(s)[1]; }
double trueComposite(const OrvaneRangeToolState& s) { return trueAngles(s)[2]; }

/// Azimuth, elevation and composite angle relative to an orientation of the begin entity.
Vec3 relativeAngles(const OrvaneRangeToolState& s, const Vec3& orientation)
{
  Vec3 out;
  // The orientation is a parameter so that the same call serves both the entity's own attitude and
  // its course.
  kelCore::calculateRelAzEl(from(s), orientation, to(s), &out[0], &out[1], &out[2], s.earthModel(), converter(s));
  return out;
}

// Measured against the full yaw, pitch and roll of the begin entity, so a banked or pitched entity
// sees different angles from a level one.
double relOriAzimuth(const OrvaneRangeToolState& s) { return relativeAngles(s, s.beginEntity()->ypr_)[0]; }
double relOriElevation(const OrvaneRangeToolState& s) { return relativeAngles(s, s.beginEntity()->ypr_)[1]; }
double relOriComposite(const OrvaneRangeToolState& s) { return relativeAngles(s, s.beginEntity()->ypr_)[2]; }
// Measured against the velocity's yaw and pitch with no roll. For a climbing entity the elevation
// therefore counts from its climb path, not from the horizontal.
double relVelAzimuth(const OrvaneRangeToolState& s) { return relativeAngles(s, course(s))[0]; }
double relVelElevation(const OrvaneRangeToolState& s) { return relativeAngles(s, course(s))[1]; }
double relVelComposite(const OrvaneRangeToolState& s) { return relativeAngles(s, course(s))[2]; }

double beamGain(const OrvaneRangeToolState& s)
{
  const BeamNode* beam = dynamic_cast<const BeamNode*>(s.beginEntity()->node_.get());
  // An entity can have the beam type while its node is missing or of another class; the gain is
  // then reported as 0.
  if (!beam)
    return 0.0;
  // The pattern is looked up by the angles off the beam's own axis, so an end entity straight down
  // the beam is looked up at azimuth 0 and elevation 0.
  const Vec3 angles = relativeAngles(s, s.beginEntity()->ypr_);
  return beam->gain(angles[0], angles[1]);
}

// The propagation is looked up by the true bearing, the ground range and the end entity's altitude.
const kelRF::RFPropagationFacade& propagation(const OrvaneRangeToolState& s) { return *s.beginEntity()->rfPropagation_; }

double propagationLoss(const OrvaneRangeToolState& s)
{
  // Index 2 of the position is the altitude. The range is the ground distance, not the slant
  // distance that the power formulas add.
  return propagation(s).getLoss(trueAzimuth(s), groundDistance(s), to(s)[2]);
}

double probabilityOfDetection(const OrvaneRangeToolState& s)
{
  return propagation(s).getPOD(trueAzimuth(s), groundDistance(s), to(s)[2]);
}

double patternPropagationFactor(const OrvaneRangeToolState& s)
{
  return propagation(s).getPPF(trueAzimuth(s), groundDistance(s), to(s)[2]);
}

double clutterToNoise(const OrvaneRangeToolState& s)
{
  // Clutter is looked up by bearing and ground distance only, so the end entity's altitude has no
  // effect on this value.
  return propagation(s).getCNR(trueAzimuth(s), groundDistance(s));
}

/// Transmitted with the beam's gain towards the end entity, received by an isotropic antenna (0 dB).
double oneWayPower(const OrvaneRangeToolState& s)
{
  // The power formulas take both distances: the slant distance as the range and the ground
  // distance as a separate argument. Swapping them would still compile, as both are plain numbers.
  return propagation(s).getOneWayPower(trueAzimuth(s), slantDistance(s), to(s)[2], beamGain(s), groundDistance(s), 0.0);
}

/// The end platform's radar cross section (dBsm) towards the begin entity, at a frequency (MHz) and polarity.
double crossSection(const OrvaneRangeToolState& s, double frequency, int polarity)
{
  double azimuth = 0.0, elevation = 0.0;
  // The roles are swapped here: the angles run from the end entity, in its own orientation, to the
  // begin entity, because a cross section depends on which side the target shows. With the begin
  // entity dead ahead of a level end entity at the same height, the azimuth is about 0. The
  // composite angle is not needed, hence the null.
  kelCore::calculateRelAzEl(to(s), s.endEntity()->ypr_, from(s), &azimuth, &elevation, nullptr, s.earthModel(),
    converter(s));
  // endRcsPlatform() is dereferenced unchecked, so this runs only behind endHasRcs() or
  // beamSeesRcs().
  return endRcsPlatform(s)->getRcs()->RCSdB(static_cast<float>(frequency), azimuth, elevation,
    static_cast<kelCore::PolarityType>(polarity));
}

double platformCrossSection(const OrvaneRangeToolState& s)
{
  // The begin entity need not be a beam here, so the frequency and polarity come from the end
  // platform's own preferences.
  const kelData::PlatformPrefs& prefs = endRcsPlatform(s)->getPrefs();
  return crossSection(s, prefs.rcsfrequency(), prefs.rcspolarity());
}

/// The end platform's cross section (square metres) at the beam's radar frequency and polarity.
double beamCrossSection(const OrvaneRangeToolState& s)
{
  const BeamNode* beam = dynamic_cast<const BeamNode*>(s.beginEntity()->node_.get());
  // Polarity 0 stands in when the begin entity's node is not a beam node.
  const int polarity = beam ? beam->getPrefs().polarity() : 0;
  // Turns decibels into square metres: 20 dBsm gives 10^2 = 100, 0 dBsm gives 1 and -10 dBsm gives
  // 0.1.
  return std::pow(10.0, crossSection(s, propagation(s).radarParams().frequency, polarity) / 10.0);
}

/// Sent and received with the beam's gain towards the end platform.
double receivedPower(const OrvaneRangeToolState& s)
{
  // The same beam sends and receives, so its gain is worked out once and passed for both
  // directions.
  const double gain = beamGain(s);
  return propagation(s).getReceivedPower(trueAzimuth(s), slantDistance(s), to(s)[2], gain, gain,
    beamCrossSection(s), groundDistance(s));
}

double signalToNoise(const OrvaneRangeToolState& s)
{
  const double gain = beamGain(s);
  // Takes the same inputs in the same order as receivedPower(), so both measurements share the
  // beamSeesRcs() acceptance.
  return propagation(s).getSNR(trueAzimuth(s), slantDistance(s), to(s)[2], gain, gain, beamCrossSection(s),
    groundDistance(s));
}

/// 1 when the ground distance is within the sum of both horizon distances for the radius factor.
double aboveHorizon(const OrvaneRangeToolState& s, double factor)
{
  // Each entity reaches as far as its own horizon, and the two just see each other when the
  // horizons touch. With horizon distances of 40 km and 130 km the reach is 170 km: a ground
  // distance of 170 km still gives 1, while 171 km gives 0.
  const double reach = kelCore::calculateHorizonDist(from(s), kelCore::FIRST_FACTOR_HORIZON, factor, factor) +
    kelCore::calculateHorizonDist(to(s), kelCore::FIRST_FACTOR_HORIZON, factor, factor);
  return groundDistance(s) <= reach ? 1.0 : 0.0;
}

// The larger radius factor puts the radio horizon farther out than the optical one, so a pair can
// be above the first and below the second.
double aboveRadioHorizon(const OrvaneRangeToolState& s) { return aboveHorizon(s, RADIO_HORIZON_FACTOR); }
double aboveOpticalHorizon(const OrvaneRangeToolState& s) { return aboveHorizon(s, OPTICAL_HORIZON_FACTOR); }

double closingVelocity(const OrvaneRangeToolState& s)
{
  return kelCore::calculateClosingVelocity(from(s), to(s), s.earthModel(), converter(s), s.beginEntity()->vel_,
    s.endEntity()->vel_);
}

// The same speed with the opposite sign: entities closing at 50 m/s separate at -50 m/s.
double separationVelocity(const OrvaneRangeToolState& s) { return -closingVelocity(s); }

double velocityDelta(const OrvaneRangeToolState& s)
{
  return kelCore::calculateVelocityDelta(from(s), to(s), s.earthModel(), converter(s), s.beginEntity()->vel_,
    s.endEntity()->vel_);
}

double aspectAngle(const OrvaneRangeToolState& s)
{
  // The aspect is seen from the end entity, so its orientation is used and the begin entity
  // contributes only its position.
  return kelCore::calculateAspectAngle(from(s), to(s), s.endEntity()->ypr_);
}

}

// The acceptance test must refuse each state that the formula cannot handle, because value() calls
// the formula without testing anything. When changing one of the two functions in a subclass,
// check the other with it.
Measurement::Measurement(const std::string& name, const std::string& abbreviation, const kelCore::Units& units,
  Formula formula, Acceptance acceptance)
  : name_(name),
    abbreviation_(abbreviation),
    units_(units),
    formula_(formula),
    acceptance_(acceptance)
{
}

Measurement::~Measurement() = default;

bool Measurement::willAccept(const OrvaneRangeToolState& state) const
{
  // The order matters: both pointers are tested before their types are read, and the acceptance
  // test comes last because it dereferences the entities itself.
  return state.beginEntity() && state.endEntity() && state.beginEntity()->type_ != kelData::NONE &&
    state.endEntity()->type_ != kelData::NONE && acceptance_(state);
}

double Measurement::value(const OrvaneRangeToolState& state) const
{
  // Call this only for a state that willAccept() has accepted; a missing entity is dereferenced
  // here.
  return formula_(state);
}

GroundDistanceMeasurement::GroundDistanceMeasurement()
  : Measurement("Ground Distance", "Gnd Dist", kelCore::Units::METERS, groundDistance, anyPair)
{
}

SlantDistanceMeasurement::SlantDistanceMeasurement()
  : Measurement("Slant Distance", "Slant", kelCore::Units::METERS, slantDistance, anyPair)
{
}

AltitudeDeltaMeasurement::AltitudeDeltaMeasurement()
  : Measurement("Altitude Delta", "Alt Delta", kelCore::Units::METERS, altitudeDelta, anyPair)
{
}

// The three beam variants reuse the plain distance and altitude formulas and differ only in their
// labels and in accepting nothing but a beam as the begin entity.
BeamGroundDistanceMeasurement::BeamGroundDistanceMeasurement()
  : Measurement("Beam Ground Distance", "Beam Gnd", kelCore::Units::METERS, groundDistance, beginIsBeam)
{
}

BeamSlantDistanceMeasurement::BeamSlantDistanceMeasurement()
  : Measurement("Beam Slant Distance", "Beam Slant", kelCore::Units::METERS, slantDistance, beginIsBeam)
{
}

BeamAltitudeDeltaMeasurement::BeamAltitudeDeltaMeasurement()
  : Measurement("Beam Altitude Delta", "Beam Alt", kelCore::Units::METERS, altitudeDelta, beginIsBeam)
{
}

DownRangeMeasurement::DownRangeMeasurement()
  : Measurement("Down Range", "Down Rng", kelCore::Units::METERS, downRange, anyPair)
{
}

CrossRangeMeasurement::CrossRangeMeasurement()
  : Measurement("Cross Range", "Cross Rng", kelCore::Units::METERS, crossRange, anyPair)
{
}

// The third output of the same call that gives the down and cross range.
DownRangeCrossRangeDownValueMeasurement::DownRangeCrossRangeDownValueMeasurement()
  : Measurement("Down Value", "Down Val", kelCore::Units::METERS, downValue, anyPair)
{
}

TrueAzimuthMeasurement::TrueAzimuthMeasurement()
  : Measurement("True Azimuth", "True Az", kelCore::Units::RADIANS, trueAzimuth, anyPair)
{
}

TrueElevationMeasurement::TrueElevationMeasurement()
  : Measurement("True Elevation", "True El", kelCore::Units::RADIANS, trueElevation, anyPair)
{
}

TrueCompositeAngleMeasurement::TrueCompositeAngleMeasurement()
  : Measurement("True Composite Angle", "True Cmp", kelCore::Units::RADIANS, trueComposite, anyPair)
{
}

RelOriAzimuthMeasurement::RelOriAzimuthMeasurement()
  : Measurement("Relative Orientation Azimuth", "Rel Az", kelCore::Units::RADIANS, relOriAzimuth, anyPair)
{
}

RelOriElevationMeasurement::RelOriElevationMeasurement()
  : Measurement("Relative Orientation Elevation", "Rel El", kelCore::Units::RADIANS, relOriElevation, anyPair)
{
}

RelOriCompositeAngleMeasurement::RelOriCompositeAngleMeasurement()
  : Measurement("Relative Orientation Composite Angle", "Rel Cmp", kelCore::Units::RADIANS, relOriComposite, anyPair)
{
}

// The three velocity-relative angles need a moving begin entity, while the orientation-relative
// ones above accept any pair.
RelVelAzimuthMeasurement::RelVelAzimuthMeasurement()
  : Measurement("Relative Velocity Azimuth", "Rel Vel Az", kelCore::Units::RADIANS, relVelAzimuth, beginMoves)
{
}

RelVelElevationMeasurement::RelVelElevationMeasurement()
  : Measurement("Relative Velocity Elevation", "Rel Vel El", kelCore::Units::RADIANS, relVelElevation, beginMoves)
{
}

RelVelCompositeAngleMeasurement::RelVelCompositeAngleMeasurement()
  : Measurement("Relative Velocity Composite Angle", "Rel Vel Cmp", kelCore::Units::RADIANS, relVelComposite, beginMoves)
{
}

// The gain comes from the beam node alone, so no propagation data is required, unlike the power
// measurements.
RFGainMeasurement::RFGainMeasurement()
  : Measurement("Gain", "Gain", kelCore::Units::UNITLESS, beamGain, beginIsBeam)
{
}

// Both horizon measurements answer yes or no as 1 or 0, hence no unit.
RadioHorizonMeasurement::RadioHorizonMeasurement()
  : Measurement("Above Radio Horizon", "Radio Hrz", kelCore::Units::UNITLESS, aboveRadioHorizon, anyPair)
{
}

OpticalHorizonMeasurement::OpticalHorizonMeasurement()
  : Measurement("Above Optical Horizon", "Opt Hrz", kelCore::Units::UNITLESS, aboveOpticalHorizon, anyPair)
{
}

// Entities at rest are accepted here, since a zero velocity still gives a usable speed, unlike a
// heading.
ClosingVelocityMeasurement::ClosingVelocityMeasurement()
  : Measurement("Closing Velocity", "Closing Vel", kelCore::Units::METERS_PER_SECOND, closingVelocity, anyPair)
{
}

VelocityDeltaMeasurement::VelocityDeltaMeasurement()
  : Measurement("Velocity Delta", "Vel Delta", kelCore::Units::METERS_PER_SECOND, velocityDelta, anyPair)
{
}

SeparationVelocityMeasurement::SeparationVelocityMeasurement()
  : Measurement("Separation Velocity", "Sep Vel", kelCore::Units::METERS_PER_SECOND, separationVelocity, anyPair)
{
}

GeoDownRangeMeasurement::GeoDownRangeMeasurement()
  : Measurement("Geodesic Down Range", "Geo Down Rng", kelCore::Units::METERS, geoDownRange, anyPair)
{
}

GeoCrossRangeMeasurement::GeoCrossRangeMeasurement()
  : Measurement("Geodesic Cross Range", "Geo Cross Rng", kelCore::Units::METERS, geoCrossRange, anyPair)
{
}

AspectAngleMeasurement::AspectAngleMeasurement()
  : Measurement("Aspect Angle", "Aspect", kelCore::Units::RADIANS, aspectAngle, anyPair)
{
}

// The four measurements along the velocity's azimuth require motion, because their heading is
// taken from course().
VelAzimDownRangeMeasurement::VelAzimDownRangeMeasurement()
  : Measurement("Velocity Azimuth Down Range", "Vel Az Down", kelCore::Units::METERS, velAzimDownRange, beginMoves)
{
}

VelAzimCrossRangeMeasurement::VelAzimCrossRangeMeasurement()
  : Measurement("Velocity Azimuth Cross Range", "Vel Az Cross", kelCore::Units::METERS, velAzimCrossRange, beginMoves)
{
}

VelAzimGeoDownRangeMeasurement::VelAzimGeoDownRangeMeasurement()
  : Measurement("Velocity Azimuth Geodesic Down Range", "Vel Az Geo Down", kelCore::Units::METERS, velAzimGeoDownRange, beginMoves)
{
}

VelAzimGeoCrossRangeMeasurement::VelAzimGeoCrossRangeMeasurement()
  : Measurement("Velocity Azimuth Geodesic Cross Range", "Vel Az Geo Cross", kelCore::Units::METERS, velAzimGeoCrossRange, beginMoves)
{
}

// Only the begin entity is restricted: the power arrives at an assumed isotropic antenna, so the
// end entity needs no cross section.
RFOneWayPowerMeasurement::RFOneWayPowerMeasurement()
  : Measurement("One Way Power", "1 Way Pwr", kelCore::Units::UNITLESS, oneWayPower, beginHasPropagation)
{
}

LossMeasurement::LossMeasurement()
  : Measurement("Propagation Loss", "Loss", kelCore::Units::UNITLESS, propagationLoss, beginHasPropagation)
{
}

PodMeasurement::PodMeasurement()
  : Measurement("Probability of Detection", "POD", kelCore::Units::UNITLESS, probabilityOfDetection, beginHasPropagation)
{
}

PpfMeasurement::PpfMeasurement()
  : Measurement("Pattern Propagation Factor", "PPF", kelCore::Units::UNITLESS, patternPropagationFactor, beginHasPropagation)
{
}

CnrMeasurement::CnrMeasurement()
  : Measurement("Clutter to Noise Ratio", "CNR", kelCore::Units::UNITLESS, clutterToNoise, beginHasPropagation)
{
}

RFPowerMeasurement::RFPowerMeasurement()
  : Measurement("Received Power", "Rcvd Pwr", kelCore::Units::UNITLESS, receivedPower, beamSeesRcs)
{
}

// Only the end entity is restricted, to a platform with cross section data; the begin entity just
// supplies the direction it is viewed from.
RcsMeasurement::RcsMeasurement()
  : Measurement("Radar Cross Section", "RCS", kelCore::Units::UNITLESS, platformCrossSection, endHasRcs)
{
}

SnrMeasurement::SnrMeasurement()
  : Measurement("Signal to Noise Ratio", "SNR", kelCore::Units::UNITLESS, signalToNoise, beamSeesRcs)
{
}

// The formula given to the base is the true azimuth, but value() is overridden and calls it
// directly before converting the result.
MagneticAzimuthMeasurement::MagneticAzimuthMeasurement(std::shared_ptr<kelCore::DatumConvert> datumConvert)
  : Measurement("Magnetic Azimuth", "Mag Az", kelCore::Units::RADIANS, trueAzimuth, anyPair),
    datumConvert_(std::move(datumConvert))
{
}

bool MagneticAzimuthMeasurement::willAccept(const OrvaneRangeToolState& state) const
{
  // Without a converter no state is accepted, which keeps value() from dereferencing a null
  // pointer.
  return datumConvert_ && Measurement::willAccept(state);
}

double MagneticAzimuthMeasurement::value(const OrvaneRangeToolState& state) const
{
  // The magnetic field drifts over the years, so the conversion needs a full date: the entity's
  // seconds count within the scenario's reference year.
  const kelCore::TimeStamp time(state.referenceYear(), kelCore::Seconds(state.beginEntity()->time_));
  // Converts the bearing from true north to the World Magnetic Model's north at the begin entity's
  // position, as the variation differs from place to place.
  return datumConvert_->convertMagneticDatum(from(state), time, trueAzimuth(state), kelCore::COORD_SYS_LLA,
    kelCore::MAGVAR_TRUE, kelCore::MAGVAR_WMM, 0.0);
}

}
