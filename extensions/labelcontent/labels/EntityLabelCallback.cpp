/*
 * Builds the text of an entity's label from an update, the label preferences and the display
 * fields. createString() first writes the preferences into the shared unit context, because the
 * formatting calls that follow name no unit. A platform's values are converted from its update,
 * while beams, gates, lasers, LOB groups and projectors take position and angles from their scene
 * node through hostedStart_(). The print methods each return a line or an empty text, and
 * addLine_() joins them. Generic data, category data and the interpreted label code come last;
 * pointText() and platformPointText() write the values that the interpreter is given with that
 * code.
 */
#include <cfloat>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>
#include <osgEarth/GeoPoint>
#include "core/extras/JulianDate.h"
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Units.h"
#include "core/text/StringUtils.h"
#include "core/text/TextFormatter.h"
#include "core/time/Angle.h"
#include "core/time/Clock.h"
#include "core/time/Exception.h"
#include "core/time/UnitContext.h"
#include "kelData/CategoryDataSlice.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/GenericDataSlice.h"
#include "kelVis/ElevationQueryProxy.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/StatsTimer.h"
#include "plugins/common/almanac/SLAC.h"
#include "pluginserver/dataapi/PluginUtils.h"
#include "utils/time/TimeString.h"
#include "utils/units/Units.h"
#include "extensions/labelcontent/labels/Interpreter.h"
#include "extensions/labelcontent/labels/StatsScope.h"
#include "extensions/labelcontent/labels/EntityLabelCallback.h"

namespace Orvane { namespace LabelContent {

namespace {

const kelCore::DegreeSymbolFormat DEGREES = kelCore::DEG_SYM_UTF8;

/// The unit of a label preference's unit code; `fallback` for a code of another family.
const kelCore::Units& unitsOf(int code, const kelCore::Units& fallback)
{
  // Built on the first call and shared afterwards. Codes 11, 12 and 13 all mean degrees here; a
  // code that is not listed, such as 14 or 45, leaves the caller with its fallback.
  static const std::map<int, const kelCore::Units*> UNITS = {
    {10, &kelCore::Units::RADIANS}, {11, &kelCore::Units::DEGREES}, {12, &kelCore::Units::DEGREES},
    {13, &kelCore::Units::DEGREES}, {15, &kelCore::Units::BAM}, {16, &kelCore::Units::MIL},
    {17, &kelCore::Units::MILLIRADIANS}, {20, &kelCore::Units::METERS}, {21, &kelCore::Units::KILOMETERS},
    {22, &kelCore::Units::YARDS}, {23, &kelCore::Units::MILES}, {24, &kelCore::Units::FEET},
    {25, &kelCore::Units::INCHES}, {26, &kelCore::Units::NAUTICAL_MILES}, {27, &kelCore::Units::CENTIMETERS},
    {28, &kelCore::Units::MILLIMETERS}, {29, &kelCore::Units::KILOYARDS}, {30, &kelCore::Units::DATA_MILES},
    {31, &kelCore::Units::FATHOMS}, {32, &kelCore::Units::KILOFEET}, {40, &kelCore::Units::METERS_PER_SECOND},
    {41, &kelCore::Units::KILOMETERS_PER_HOUR}, {42, &kelCore::Units::KNOTS},
    {43, &kelCore::Units::MILES_PER_HOUR}, {44, &kelCore::Units::FEET_PER_SECOND},
    {46, &kelCore::Units::KILOMETERS_PER_SECOND}, {47, &kelCore::Units::DATA_MILES_PER_HOUR},
    {48, &kelCore::Units::YARDS_PER_SECOND}};
  const auto found = UNITS.find(code);
  // The family test keeps a preference from putting a unit of the wrong kind into the context.
  // Code 42, knots, asked for as a distance with metres as fallback, gives metres.
  if (found == UNITS.end() || found->second->family() != fallback.family())
    return fallback;
  return *found->second;
}

/// The notation of latitudes and longitudes of a geodetic unit code.
kelCore::GeodeticFormat geodeticFormatOf(int code)
{
  // Any code other than the two listed is written as plain degrees.
  switch (code)
  {
  case kelData::GEODETIC_DEGREES_MINUTES: return kelCore::FMT_DEGREES_MINUTES;
  case kelData::GEODETIC_DEGREES_MINUTES_SECONDS: return kelCore::FMT_DEGREES_MINUTES_SECONDS;
  default: return kelCore::FMT_DEGREES;
  }
}

// These systems have no local origin, so convert_() needs no reference origin or tangent plane
// offsets between two of them. Geodetic coordinates count as earth centred here.
bool isEarthCentred(kelCore::CoordinateSystem system)
{
  return system == kelCore::COORD_SYS_LLA || system == kelCore::COORD_SYS_ECEF || system == kelCore::COORD_SYS_ECI;
}

/// Appends `piece`, after one blank unless `text` is still empty.
void appendSpaced(std::string& text, const std::string& piece)
{
  if (!text.empty())
    text += ' ';
  text += piece;
}

/// The unit text that follows a line of angles: degrees carry their symbol, other units a word.
std::string angleUnitText(int angleUnits)
{
  // Each text brings its own leading blank, so callers append it as it is. A code that is not
  // listed gives an empty text.
  static const std::map<int, std::string> ANGLE_UNITS = {{10, " rad"}, {15, " bam"}, {16, " mil"}, {17, " mrad"}};
  const auto unit = ANGLE_UNITS.find(angleUnits);
  return unit == ANGLE_UNITS.end() ? "" : unit->second;
}

// The three flags select the first, second and third component in whatever system the label uses;
// they mean latitude, longitude and altitude only for LLA.
bool anyPosition(const kelData::DisplayFields& fields)
{
  return fields.xlat() || fields.ylon() || fields.zalt();
}

// Platforms read these flags as yaw, pitch and roll, pointing labels as azimuth, elevation and
// roll, and a projector uses the yaw flag for its field of view.
bool anyAngle(const kelData::DisplayFields& fields)
{
  return fields.yaw() || fields.pitch() || fields.roll();
}

// Any one of these needs the geodetic position, since the almanac works with latitude and
// longitude.
bool anySunOrMoon(const kelData::DisplayFields& fields)
{
  return fields.solarazimuth() || fields.solarelevation() || fields.solarilluminance() || fields.lunarazimuth() ||
    fields.lunarelevation() || fields.lunarilluminance();
}

// These come from the geodetic velocity, partly together with the orientation, so any one of them
// calls for the geodetic conversion.
bool anyFlightAngle(const kelData::DisplayFields& fields)
{
  return fields.course() || fields.flightpathelevation() || fields.angleofattack() || fields.sideslip() ||
    fields.totalangleofattack();
}

// Independent of the unit context: fixed(1.5, 3) gives 1.500 whatever precision the label asks
// for. The point texts for the interpreter rely on this.
std::string fixed(double value, int decimals)
{
  std::ostringstream out;
  out << std::fixed << std::setprecision(decimals) << value;
  return out.str();
}

}

// Scenario, datum conversion, elevation query and interpreter may be null, as each use tests for
// it. Without a scenario a hosted label is its missing-node text; without the others the Mach
// number reads N/A, altitudes keep their datum or terrain height, or the label code is left out.
// The store and the clock are used without a test.
EntityLabelCallback::EntityLabelCallback(uint64_t id, const LabelSources& sources,
  const kelCore::TextFormatter& formatter, kelCore::UnitContext& units, kelVis::ElevationQueryProxy* elevation,
  Interpreter* interpreter, kelVis::StatsTimer& statsTimer)
  : id_(id), store_(sources.dataStore), clock_(sources.clock), scenario_(sources.scenario), formatter_(formatter),
    units_(units), datumConvert_(sources.datumConvert), elevation_(elevation), interpreter_(interpreter),
    statsTimer_(statsTimer)
{
}

EntityLabelCallback::~EntityLabelCallback() = default;

// The table decides first and the library's abbreviation serves the remaining codes. Codes 12 and
// 13, which unitsOf() takes as degrees, are among those left to the library.
std::string EntityLabelCallback::unitText(int unitCode)
{
  static const std::map<int, std::string> TEXTS = {{1, "secs"}, {2, "mins"}, {3, "hrs"}, {4, "jul"}, {5, "mon"},
    {6, "dtg"}, {10, "rad"}, {11, "deg"}, {15, "bam"}, {16, "mil"}, {17, "mrad"}, {20, "m"}, {21, "km"},
    {22, "yd"}, {23, "sm"}, {24, "ft"}, {25, "in"}, {26, "nm"}, {27, "cm"}, {28, "mm"}, {29, "kyd"}, {30, "dm"},
    {31, "fm"}, {32, "kf"}, {40, "m/sec"}, {41, "km/hr"}, {42, "kts"}, {43, "mph"}, {44, "ft/sec"},
    {46, "km/sec"}, {47, "dm/hr"}, {48, "yd/sec"}};
  const auto found = TEXTS.find(unitCode);
  if (found != TEXTS.end())
    return found->second;
  return UTILS::unitsGetTypeAbbrevStringNoNull(static_cast<UTILS::UnitType_t>(unitCode));
}

// Seconds counted from the store's reference year, the scale on which lateness is measured and on
// which the interpreter is given the time.
double EntityLabelCallback::currentTime_() const
{
  return clock_.currentTime().secondsSinceRefYear(store_.referenceYear()).toDouble();
}

// Has to run before anything is formatted, since it sets the shared unit context to this label's
// preferences. The lateness is worked out only when the field asks for it; with the field off,
// printLate_() returns before it reads the 1.0.
template <class Slice>
double EntityLabelCallback::start_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields,
  const Slice* slice) const
{
  updateUnits_(prefs);
  return fields.late() && slice ? slice->deltaTime(currentTime_()) : 1.0;
}

// Works from the update alone and needs no scene node. Conversions are done only for the fields
// that use them, at most one to geodetic and one to the label's system.
std::string EntityLabelCallback::createString(const kelData::PlatformPrefs& prefs,
  const kelData::PlatformUpdate& update, const kelData::DisplayFields& fields)
{
  // Lives until the method ends, so the early returns of the hosted labels are covered in the same
  // way.
  const StatsScope timed(statsTimer_);
  const kelData::LabelPrefs& label = prefs.commonprefs().labelprefs();
  const double late = start_(label, fields, store_.platformUpdateSlice(id_));

  kelCore::Coordinate ecef(kelCore::COORD_SYS_ECEF, kelCore::Vec3(update.x(), update.y(), update.z()));
  ecef.setVelocity(update.vx(), update.vy(), update.vz());
  // A point stored without an orientation (the largest float in each angle) is shown level and north.
  if (update.psi() != FLT_MAX && update.theta() != FLT_MAX && update.phi() != FLT_MAX)
    ecef.setOrientation(update.psi(), update.theta(), update.phi());
  // Speed and Mach number use the geodetic velocity whatever system the label shows, so they ask
  // for this conversion as well.
  const bool needsGeodetic = fields.speed() || fields.mach() || anyFlightAngle(fields) || anySunOrMoon(fields);
  kelCore::Coordinate geodetic;
  if (needsGeodetic)
    convert_(id_, update.time(), label, ecef, geodetic, kelCore::COORD_SYS_LLA);

  // A label code can read position, orientation and velocity from the point text, so it needs the
  // coordinate even when no position, angle or velocity field is on.
  const bool needsLabelCoordinate = anyPosition(fields) || anyAngle(fields) || fields.displayvx() ||
    fields.displayvy() || fields.displayvz() || fields.uselabelcode();
  const auto system = static_cast<kelCore::CoordinateSystem>(label.coordinatesystem());
  // Starting from the geodetic result saves a second conversion. An LLA label with position and
  // speed reuses it, one with position alone converts below, and a NED label converts below in
  // either case.
  kelCore::Coordinate coordinate = geodetic;
  if (needsLabelCoordinate)
  {
    if (system == kelCore::COORD_SYS_ECEF)
      coordinate = ecef;
    else if (system != kelCore::COORD_SYS_LLA || !needsGeodetic)
      convert_(id_, update.time(), label, ecef, coordinate, system);
  }

  // The order of the blocks is the order of the lines in the label. A block without output returns
  // an empty text, which addLine_() drops.
  std::string text;
  if (anyPosition(fields))
    text = addLine_(text, printPosition_(label, fields, coordinate));
  // The lateness shares the line of the angles, so the line is also built when only the late field
  // is on.
  if (anyAngle(fields) || fields.late())
    text = addLine_(text, printOrientation_(label, fields, update.time(), coordinate, late));
  if (anyFlightAngle(fields))
    text = addLine_(text, printAngles_(label, fields, update.time(), geodetic));
  if (fields.displayvx() || fields.displayvy() || fields.displayvz() || fields.speed() || fields.mach())
    text = addLine_(text, printVelocity_(label, fields, coordinate, geodetic));
  if (anySunOrMoon(fields))
    text = addLine_(text, printSolarLunar_(label, fields, update.time(), geodetic));
  // The point text is built only for a label code, and from the coordinate in the label's own
  // system.
  appendLast3Lines_(text, fields, fields.uselabelcode() ? platformPointText(update.time(), coordinate, 15) : "");
  return text;
}

// The angles come from the scene node and only the range from the update. The lambda refers to the
// update, which works because pointingLabel_() calls it, if at all, before it returns.
std::string EntityLabelCallback::createString(const kelData::BeamPrefs& prefs, const kelData::BeamUpdate& update,
  const kelData::DisplayFields& fields)
{
  const StatsScope timed(statsTimer_);
  const kelData::LabelPrefs& label = prefs.commonprefs().labelprefs();
  const double late = start_(label, fields, store_.beamUpdateSlice(id_));
  return pointingLabel_({"Internal error: Beam without a beam entity node", "Beam is inactive",
    "Internal error: Beam without a host platform"}, "PIBeamPoint", label, fields, update.time(), late,
    [&update](const kelCore::Vec3& angles) { return PointValues{{angles.x(), angles.y(), update.range()}}; });
}

std::string EntityLabelCallback::createString(const kelData::GatePrefs& prefs, const kelData::GateUpdate& update,
  const kelData::DisplayFields& fields)
{
  const StatsScope timed(statsTimer_);
  const kelData::LabelPrefs& label = prefs.commonprefs().labelprefs();
  const double late = start_(label, fields, store_.gateUpdateSlice(id_));
  return pointingLabel_({"Internal error: Gate without a gate entity node", "Internal error: Gate is inactive",
    "Internal error: Gate without a host platform"}, "PIGatePoint", label, fields, update.time(), late,
    [&update](const kelCore::Vec3& angles) {
      // Three groups, which pointText() writes on three lines: the direction, the angular size,
      // and the ranges with the centroid.
      return PointValues{{angles.x(), angles.y()}, {update.width(), update.height()},
        {update.minrange(), update.maxrange(), update.centroid()}};
    });
}

std::string EntityLabelCallback::createString(const kelData::LaserPrefs& prefs, const kelData::LaserUpdate& update,
  const kelData::DisplayFields& fields)
{
  const StatsScope timed(statsTimer_);
  const kelData::LabelPrefs& label = prefs.commonprefs().labelprefs();
  const double late = start_(label, fields, store_.laserUpdateSlice(id_));
  // A laser passes all three angles, roll included, and no range.
  return pointingLabel_({"Internal error: Laser without a Laser entity node", "Laser is inactive",
    "Internal error: Laser without a host platform"}, "PILaserPoint", label, fields, update.time(), late,
    [](const kelCore::Vec3& angles) { return PointValues{{angles.x(), angles.y(), angles.z()}}; });
}

std::string EntityLabelCallback::createString(const kelData::LobGroupPrefs& prefs,
  const kelData::LobGroupUpdate& update, const kelData::DisplayFields& fields)
{
  const StatsScope timed(statsTimer_);
  const kelData::LabelPrefs& label = prefs.commonprefs().labelprefs();
  const double late = start_(label, fields, store_.lobGroupUpdateSlice(id_));
  // The last data point gives the range. The test for an empty list comes first because rbegin()
  // of an empty list must not be dereferenced; the range is then 0.
  const double range = update.datapoints().empty() ? 0.0 : update.datapoints().rbegin()->range();
  return pointingLabel_({"Internal error: LOB without a LOB entity node", "Internal error: LOB is inactive",
    "Internal error: LOB without a host platform"}, "PILobPoint", label, fields, update.time(), late,
    [range](const kelCore::Vec3& angles) { return PointValues{{angles.x(), angles.y(), range}}; });
}

std::string EntityLabelCallback::createString(const kelData::ProjectorPrefs& prefs,
  const kelData::ProjectorUpdate& update, const kelData::DisplayFields& fields)
{
  const StatsScope timed(statsTimer_);
  const kelData::LabelPrefs& label = prefs.commonprefs().labelprefs();
  const double late = start_(label, fields, store_.projectorUpdateSlice(id_));
  std::string text;
  // hostedStart_() is called without asking for angles, so this is passed only to satisfy the
  // signature.
  kelCore::Vec3 unused;
  // The null in place of the inactive text switches that test off: an inactive projector still
  // gets its label.
  if (!hostedStart_({"Internal error: Projector without a projector entity node", nullptr,
    "Internal error: Projector without a host platform"}, label, fields, update.time(), false, text, unused))
    return text;
  // The yaw flag shows the field of view here; pitch and roll have no effect on a projector's
  // label.
  if (fields.yaw() || fields.late())
    text = addLine_(text, printProjectorFov_(label, fields, update.fov(), late));
  appendLast3Lines_(text, fields,
    fields.uselabelcode() ? pointText("PIProjectorPoint", update.time(), {{update.fov()}}) : "");
  return text;
}

// Common beginning of the labels that hang on a scene node. On false, text is a message that makes
// up the whole label and the caller returns it as it is. On true, text is empty or holds the
// position line, and angles is filled only if it was asked for and a field or the label code uses
// it.
bool EntityLabelCallback::hostedStart_(const HostedTexts& texts, const kelData::LabelPrefs& prefs,
  const kelData::DisplayFields& fields, double time, bool wantAngles, std::string& text, kelCore::Vec3& angles) const
{
  const kelVis::EntityNode* node = scenario_ ? scenario_->find(id_) : nullptr;
  if (node == nullptr)
  {
    text = texts.missingNode;
    return false;
  }
  // A null text means that activity does not matter for this kind of entity.
  if (texts.inactive && !node->isActive())
  {
    text = texts.inactive;
    return false;
  }
  const auto system = static_cast<kelCore::CoordinateSystem>(prefs.coordinatesystem());
  const bool pointing = wantAngles && (anyAngle(fields) || fields.uselabelcode());
  kelCore::Coordinate lla;
  // One query of the locator serves both the angles and an LLA position; it is skipped when
  // neither is wanted.
  if (pointing || (anyPosition(fields) && system == kelCore::COORD_SYS_LLA))
    node->getLocator()->getCoordinate(&lla, kelCore::COORD_SYS_LLA);
  if (pointing)
    angles = lla.orientation();
  text.clear();
  if (!anyPosition(fields))
    return true;

  kelCore::Coordinate coordinate;
  if (system == kelCore::COORD_SYS_LLA)
  {
    // Through the datum and terrain steps, so that the altitude is the one its marks name.
    convert_(id_, time, prefs, kelCore::Coordinate(kelCore::COORD_SYS_LLA, lla.position()), coordinate, system);
  }
  else
  {
    // Only the position is taken over, so no velocity or orientation goes through the conversion
    // below.
    kelCore::Coordinate world;
    node->getLocator()->getCoordinate(&world, kelCore::COORD_SYS_ECEF);
    const kelCore::Coordinate ecef(kelCore::COORD_SYS_ECEF, world.position());
    const kelVis::PlatformNode* host = scenario_->getHostPlatform(node);
    // ECEF needs no platform. ECI takes the host's frame, or this entity's id if there is no host.
    // The remaining systems are measured from the host's reference origin, so for them a missing
    // host ends the label with its message.
    if (system == kelCore::COORD_SYS_ECEF)
      coordinate = ecef;
    else if (system == kelCore::COORD_SYS_ECI)
      convert_(host ? host->getId() : id_, time, prefs, ecef, coordinate, system);
    else if (host == nullptr)
    {
      text = texts.missingHost;
      return false;
    }
    else
      convert_(host->getId(), time, prefs, ecef, coordinate, system);
  }
  text = printPosition_(prefs, fields, coordinate);
  return true;
}

// The order of calls matters: hostedStart_() fills the angles before values() turns them into
// point groups. values() runs only when a label code is in use. After a failed start the message
// stands alone, without generic data, category data or label code.
std::string EntityLabelCallback::pointingLabel_(const HostedTexts& texts, const char* kind,
  const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields, double time, double late,
  const std::function<PointValues(const kelCore::Vec3& angles)>& values) const
{
  std::string text;
  kelCore::Vec3 angles;
  if (!hostedStart_(texts, prefs, fields, time, true, text, angles))
    return text;
  if (anyAngle(fields) || fields.late())
    text = addLine_(text, printPointingAngles_(prefs, fields, angles.x(), angles.y(), angles.z(), late));
  appendLast3Lines_(text, fields, fields.uselabelcode() ? pointText(kind, time, values(angles)) : "");
  return text;
}

std::string EntityLabelCallback::createString(const kelData::CustomRenderingPrefs&, const kelData::DisplayFields&)
{
  return "Not Implemented";
}

// Keeps blank lines out of a label, so callers need not test for empty pieces: an empty text and
// "a" give "a", "a" and an empty line give "a", and "a" and "b" give two lines.
std::string EntityLabelCallback::addLine_(const std::string& text, const std::string& line)
{
  if (text.empty())
    return line;
  if (line.empty())
    return text;
  return text + "\n" + line;
}

// Both data lines come before the label code's output. Nothing is interpreted when the code is
// empty or no interpreter was given.
void EntityLabelCallback::appendLast3Lines_(std::string& text, const kelData::DisplayFields& fields,
  const std::string& pointText) const
{
  if (fields.genericdata())
    text = addLine_(text, printGenericData_());
  if (fields.categorydata())
    text = addLine_(text, printCategoryData_());
  if (fields.uselabelcode() && !fields.labelcode().empty() && interpreter_)
    text = addLine_(text, interpreter_->interpret(currentTime_(), id_, pointText, fields.labelcode()));
}

// Overwrites every setting the print methods depend on, because the context is shared: another
// label's preferences may have been left in it. Units are checked by family, so a code of the
// wrong kind falls back to radians, metres or metres per second.
void EntityLabelCallback::updateUnits_(const kelData::LabelPrefs& prefs) const
{
  // Tests whether the own precision was set, not whether it is zero. With a general precision of
  // 2, an unset angle precision gives 2 while one set to 0 gives 0.
  const auto precision = [&prefs](bool has, int own) { return static_cast<unsigned int>(has ? own : prefs.precision()); };
  units_.setGeodeticFormat(geodeticFormatOf(prefs.geodeticunits()));
  units_.setGeodeticPrecision(precision(prefs.has_geodeticprecision(), prefs.geodeticprecision()));
  units_.setAngleUnits(unitsOf(prefs.angleunits(), kelCore::Units::RADIANS));
  units_.setAnglePrecision(precision(prefs.has_angleprecision(), prefs.angleprecision()));
  units_.setAltitudeUnits(unitsOf(prefs.altitudeunits(), kelCore::Units::METERS));
  units_.setAltitudePrecision(precision(prefs.has_altitudeprecision(), prefs.altitudeprecision()));
  units_.setDistanceUnits(unitsOf(prefs.distanceunits(), kelCore::Units::METERS));
  units_.setDistancePrecision(precision(prefs.has_distanceprecision(), prefs.distanceprecision()));
  units_.setSpeedUnits(unitsOf(prefs.speedunits(), kelCore::Units::METERS_PER_SECOND));
  units_.setSpeedPrecision(precision(prefs.has_speedprecision(), prefs.speedprecision()));
  units_.setGenericPrecision(static_cast<unsigned int>(prefs.precision()));
  units_.setCoordinateSystem(static_cast<kelCore::CoordinateSystem>(prefs.coordinatesystem()));
  units_.setVerticalDatum(PIServer::PluginUtils::convertToUtils(prefs.verticaldatum()));
  units_.setMagneticVariance(PIServer::PluginUtils::convertToKelCore(prefs.magneticvariance()));
}

// The letters in brackets name the direction of each axis, so they differ between NED, NWU and
// ENU. A system that is not listed gives an empty text, and so no line.
std::string EntityLabelCallback::printPosition_(const kelData::LabelPrefs& prefs,
  const kelData::DisplayFields& fields, const kelCore::Coordinate& coordinate) const
{
  switch (prefs.coordinatesystem())
  {
  case kelData::NED: return printLinearPosition_(prefs, fields, coordinate, "", "X(N): ", "Y(E): ", "Z(D): ");
  case kelData::NWU: return printLinearPosition_(prefs, fields, coordinate, "", "X(N): ", "Y(W): ", "Z(U): ");
  case kelData::ENU: return printLinearPosition_(prefs, fields, coordinate, "", "X(E): ", "Y(N): ", "Z(U): ");
  case kelData::LLA: return printDegreePosition_(prefs, fields, coordinate);
  case kelData::ECEF: return printLinearPosition_(prefs, fields, coordinate, "ECEF", "X: ", "Y: ", "Z: ");
  case kelData::ECI: return printLinearPosition_(prefs, fields, coordinate, "ECI", "X: ", "Y: ", "Z: ");
  case kelData::XEAST: return printLinearPosition_(prefs, fields, coordinate, "TP", "X(E): ", "Y(N): ", "Z(U): ");
  case kelData::GTP: return printLinearPosition_(prefs, fields, coordinate, "GTP", "X: ", "Y: ", "Z: ");
  }
  return "";
}

// All three components use the distance unit, height included, and the unit is written once at the
// end. ECEF with x and z on reads as ECEF X: 1.0 Z: 3.0 m for the values 1 and 3 at one decimal in
// metres.
std::string EntityLabelCallback::printLinearPosition_(const kelData::LabelPrefs& prefs,
  const kelData::DisplayFields& fields, const kelCore::Coordinate& coordinate, const std::string& prefix,
  const std::string& xLabel, const std::string& yLabel, const std::string& zLabel) const
{
  if (!fields.xlat() && !fields.ylon() && !fields.zalt())
    return "";
  std::string text = prefix.empty() ? "" : prefix + " ";
  if (fields.xlat())
    text += xLabel + formatter_.formatDistance(coordinate.position().x());
  if (fields.ylon())
    appendSpaced(text, yLabel + formatter_.formatDistance(coordinate.position().y()));
  if (fields.zalt())
    appendSpaced(text, zLabel + formatter_.formatDistance(coordinate.position().z()));
  text += " " + unitText(prefs.distanceunits());
  // The mark for the user's datum goes with a shown height in a local system only; an
  // earth-centred z is no height above a datum.
  if (fields.zalt() && !isEarthCentred(coordinate.coordinateSystem()) && prefs.verticaldatum() == kelData::VD_USER)
    text += " U";
  return text;
}

// Latitude is the x component and longitude the y component. The altitude has its own unit and
// precision, followed by marks that can combine: 1200 ft MSL HAT. The WGS84 datum gets no mark.
std::string EntityLabelCallback::printDegreePosition_(const kelData::LabelPrefs& prefs,
  const kelData::DisplayFields& fields, const kelCore::Coordinate& coordinate) const
{
  std::string text;
  if (fields.xlat())
    text = formatter_.formatLatitude(coordinate.position().x(), DEGREES, false);
  if (fields.ylon())
    appendSpaced(text, formatter_.formatLongitude(coordinate.position().y(), DEGREES, false));
  if (fields.zalt())
  {
    appendSpaced(text, formatter_.formatAltitude(coordinate.position().z()) + " " + unitText(prefs.altitudeunits()));
    if (prefs.verticaldatum() == kelData::VD_MSL)
      text += " MSL";
    else if (prefs.verticaldatum() == kelData::VD_USER)
      text += " U";
    if (prefs.applyheightaboveterrain())
      text += " HAT";
  }
  return text;
}

// Takes two coordinates because the components are shown in the label's system while speed and
// Mach number come from the geodetic one.
std::string EntityLabelCallback::printVelocity_(const kelData::LabelPrefs& prefs,
  const kelData::DisplayFields& fields, const kelCore::Coordinate& components,
  const kelCore::Coordinate& geodetic) const
{
  std::string prefix;
  const char* labels[3] = {"Vx(E): ", "Vy(N): ", "Vz(U): "};
  // ENU and LLA keep the east, north, up labels set above.
  switch (prefs.coordinatesystem())
  {
  case kelData::NED: labels[0] = "Vx(N): "; labels[1] = "Vy(E): "; labels[2] = "Vz(D): "; break;
  case kelData::NWU: labels[0] = "Vx(N): "; labels[1] = "Vy(W): "; labels[2] = "Vz(U): "; break;
  case kelData::ECEF: prefix = "ECEF"; break;
  case kelData::ECI: prefix = "ECI"; break;
  case kelData::XEAST: prefix = "TP"; break;
  case kelData::GTP: prefix = "GTP"; break;
  default: break;
  }
  // ECEF, ECI and GTP drop the compass letters from their axes. XEAST has a prefix too, but its
  // axes are east, north and up, so it keeps them.
  if (!prefix.empty() && prefs.coordinatesystem() != kelData::XEAST)
  {
    labels[0] = "Vx: ";
    labels[1] = "Vy: ";
    labels[2] = "Vz: ";
  }

  std::string text = prefix.empty() ? "" : prefix + "  ";
  bool wrote = false;
  const kelCore::Vec3& velocity = components.velocity();
  // The x component is appended directly, so the two blanks after a prefix are not followed by a
  // third.
  if (fields.displayvx())
  {
    text += labels[0] + formatter_.formatSpeed(velocity.x());
    wrote = true;
  }
  // The first entry is false because x was handled above; the loop starts at axis 1.
  const bool shows[3] = {false, fields.displayvy(), fields.displayvz()};
  for (int axis = 1; axis < 3; ++axis)
  {
    if (!shows[axis])
      continue;
    appendSpaced(text, labels[axis] + formatter_.formatSpeed(velocity[axis]));
    wrote = true;
  }
  const kelCore::Vec3& geodeticVelocity = geodetic.velocity();
  // The length of the geodetic velocity, so the speed is the same whichever system the label uses;
  // components 3, 4 and 0 give 5. With speed and Mach number both off, the geodetic coordinate may
  // be unfilled and this value is not used.
  const double speed = std::sqrt(geodeticVelocity.x() * geodeticVelocity.x() +
    geodeticVelocity.y() * geodeticVelocity.y() + geodeticVelocity.z() * geodeticVelocity.z());
  if (fields.speed())
  {
    appendSpaced(text, "Spd: " + formatter_.formatSpeed(speed));
    wrote = true;
  }
  // One unit serves all the speeds on the line, and none is written if no speed was. The Mach
  // number follows it because it has no unit.
  if (wrote)
    text += " " + unitText(prefs.speedunits());
  if (fields.mach())
  {
    // getMach() reports success with 0; any other result, or no datum conversion, shows N/A.
    double mach = 0.0;
    const bool known = datumConvert_ && datumConvert_->getMach(kelCore::TimeStamp(store_.referenceYear(),
      kelCore::ZERO_SECONDS), geodetic.position().x(), geodetic.position().y(), geodetic.position().z(), speed, mach) == 0;
    appendSpaced(text, "Mach: " + (known ? formatter_.formatDouble(mach) : std::string("N/A")));
  }
  return text;
}

std::string EntityLabelCallback::printLate_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields,
  double late) const
{
  if (!fields.late())
    return "";
  // Written as a negation so that a lateness that is not a number is caught together with the
  // negative ones; every comparison with such a value is false.
  if (!(late >= 0.0))
    return "Late: N/A";
  const auto precision = static_cast<uint16_t>(prefs.has_timeprecision() ? prefs.timeprecision() : prefs.precision());
  // The format grows with the lateness: 59 seconds are shown as seconds, 75 as minutes, and 3600
  // or more as hours.
  const kelCore::TimeFormat format = late >= 3600.0 ? kelCore::TIMEFORMAT_HOURS :
    (late >= 60.0 ? kelCore::TIMEFORMAT_MINUTES : kelCore::TIMEFORMAT_SECONDS);
  return "Late: " + UTILS::printTimeString(late, store_.referenceYear(), format, precision, false, false,
    UTILS::NUMERIC_BASE_DECIMAL);
}

void EntityLabelCallback::printSingleAngle_(std::string& text, const std::string& label, kelCore::AngleExtents form,
  double angle) const
{
  appendSpaced(text, label + formatter_.formatAngle(angle, form, DEGREES));
}

// The lateness opens the line and the angles follow it. Earth-centred systems use Psi, Theta and
// Phi with Theta between minus pi and pi; the others use Y, P and R with pitch between minus and
// plus half pi.
std::string EntityLabelCallback::printOrientation_(const kelData::LabelPrefs& prefs,
  const kelData::DisplayFields& fields, double time, const kelCore::Coordinate& coordinate, double late) const
{
  std::string text = printLate_(prefs, fields, late);
  const bool earthCentred = prefs.coordinatesystem() == kelData::ECEF || prefs.coordinatesystem() == kelData::ECI;
  std::string yawLabel = "Psi: ";
  std::string pitchLabel = "Theta: ";
  std::string rollLabel = "Phi: ";
  kelCore::AngleExtents pitchForm = kelCore::EXTENTS_MINUS_PI_TO_PI;
  if (!earthCentred)
  {
    // The second letter tells which north the yaw refers to: YM for the magnetic model, YU for the
    // user's variance, plain Y for no variance.
    yawLabel = prefs.magneticvariance() == kelData::MV_WMM ? "YM: " :
      (prefs.magneticvariance() == kelData::MV_USER ? "YU: " : "Y: ");
    pitchLabel = "P: ";
    rollLabel = "R: ";
    pitchForm = kelCore::EXTENTS_MINUS_HALF_PI_TO_HALF_PI;
  }
  const kelCore::Vec3& orientation = coordinate.orientation();
  if (fields.yaw())
    appendSpaced(text, yawLabel + formatYaw_(prefs, time, coordinate, orientation.x()));
  if (fields.pitch())
    printSingleAngle_(text, pitchLabel, pitchForm, orientation.y());
  if (fields.roll())
    printSingleAngle_(text, rollLabel, kelCore::EXTENTS_MINUS_PI_TO_PI, orientation.z());
  // The unit stands once after the last angle, and not after a lateness that is shown alone.
  if (anyAngle(fields))
    text += angleUnitText(prefs.angleunits());
  return text;
}

// Yaw and course go through here and not through printSingleAngle_(), because the magnetic
// variance depends on the place and the date, which the formatter therefore receives. The user's
// value is looked up only when the preferences select it and is 0 otherwise.
std::string EntityLabelCallback::formatYaw_(const kelData::LabelPrefs& prefs, double time,
  const kelCore::Coordinate& coordinate, double yaw) const
{
  const double userVariance = prefs.magneticvariance() == kelData::MV_USER ? magneticVarianceUserValue_(id_) : 0.0;
  return formatter_.formatAzimuth(coordinate.position(), kelCore::TimeStamp(store_.referenceYear(),
    kelCore::Seconds(time)), yaw, coordinate.coordinateSystem(), userVariance, DEGREES);
}

std::string EntityLabelCallback::printPointingAngles_(const kelData::LabelPrefs& prefs,
  const kelData::DisplayFields& fields, double azimuth, double elevation, double roll, double late) const
{
  std::string text = printLate_(prefs, fields, late);
  if (fields.yaw())
  {
    const double variance = prefs.magneticvariance() == kelData::MV_USER ? magneticVarianceUserValue_(id_) : 0.0;
    // The user's variance is added here, since this method has no position to hand to
    // formatAzimuth(). The sum can pass two pi, as 6.1 and 0.3 radians do; the form asks for the
    // range from zero to two pi.
    printSingleAngle_(text, "A: ", kelCore::EXTENTS_ZERO_TO_TWO_PI, azimuth + variance);
  }
  if (fields.pitch())
    printSingleAngle_(text, "E: ", kelCore::EXTENTS_MINUS_HALF_PI_TO_HALF_PI, elevation);
  if (fields.roll())
    printSingleAngle_(text, "R: ", kelCore::EXTENTS_MINUS_PI_TO_PI, roll);
  if (anyAngle(fields))
    text += angleUnitText(prefs.angleunits());
  return text;
}

// The two groups are computed separately, each only if one of its fields is on. Both use the
// geodetic velocity; the second also needs the orientation.
std::string EntityLabelCallback::printAngles_(const kelData::LabelPrefs& prefs, const kelData::DisplayFields& fields,
  double time, const kelCore::Coordinate& geodetic) const
{
  std::string text;
  if (fields.course() || fields.flightpathelevation())
  {
    kelCore::Vec3 flightPath;
    // Fills x with the direction of the velocity and y with its climb angle. The course is
    // formatted as a yaw, so it follows the same choice of north as the heading.
    kelCore::calculateFlightPathAngles(geodetic.velocity(), flightPath);
    if (fields.course())
      appendSpaced(text, "Course: " + formatYaw_(prefs, time, geodetic, flightPath.x()));
    if (fields.flightpathelevation())
      printSingleAngle_(text, "FPA: ", kelCore::EXTENTS_MINUS_HALF_PI_TO_HALF_PI, flightPath.y());
  }
  if (fields.angleofattack() || fields.sideslip() || fields.totalangleofattack())
  {
    double attack = 0.0;
    double sideslip = 0.0;
    double totalAttack = 0.0;
    // One call gives all three angles; applyroll decides whether the roll enters the calculation.
    kelCore::calculateAoaSideslipTotalAoa(geodetic.velocity(), geodetic.orientation(), prefs.applyroll(), &attack,
      &sideslip, &totalAttack);
    if (fields.angleofattack())
      printSingleAngle_(text, "AoA: ", kelCore::EXTENTS_MINUS_PI_TO_PI, attack);
    if (fields.sideslip())
      printSingleAngle_(text, "Sideslip: ", kelCore::EXTENTS_MINUS_PI_TO_PI, sideslip);
    if (fields.totalangleofattack())
      printSingleAngle_(text, "Total AoA: ", kelCore::EXTENTS_MINUS_PI_TO_PI, totalAttack);
  }
  return text;
}

std::string EntityLabelCallback::printProjectorFov_(const kelData::LabelPrefs& prefs,
  const kelData::DisplayFields& fields, double fov, double late) const
{
  std::string text = printLate_(prefs, fields, late);
  if (fields.yaw())
    printSingleAngle_(text, "FOV: ", kelCore::EXTENTS_MINUS_PI_TO_PI, fov);
  return text;
}

std::string EntityLabelCallback::printSolarLunar_(const kelData::LabelPrefs&, const kelData::DisplayFields& fields,
  double time, const kelCore::Coordinate& geodetic) const
{
  // Declared outside the try block, so that what was written before a time exception is still
  // returned.
  std::string sun;
  std::string moon;
  try
  {
    // Julian dates of the time counted from January 1st of the reference year.
    const double universal = kelCore::julianDate(store_.referenceYear(), 1, 1) - 0.5 + time / 86400.0;
    // The almanac needs two time scales, and getDeltaT() gives their difference in seconds, hence
    // the division by the seconds of a day. In the line above, the half day taken off moves the
    // date from noon to midnight, so a time of 43200 seconds gives noon of January 1st.
    const double dynamical = universal + kelCore::getDeltaT(universal) / 86400.0;
    const kelCore::Vec3& place = geodetic.position();
    double azimuth[2] = {0.0, 0.0};
    double elevation[2] = {0.0, 0.0};
    // Body 0 is the sun and body 1 the moon, in every array below as well. Longitude is passed
    // before latitude, so y comes before x.
    for (int body = 0; body < 2; ++body)
      SLAC::getHorizonCoordinates(body == 0, dynamical, universal, place.y(), place.x(), place.z(), azimuth[body],
        elevation[body]);
    double total = 0.0;
    double illuminance[2] = {0.0, 0.0};
    // One call gives the light of both bodies; the total is required by the signature and is not
    // shown.
    SLAC::getIlluminance(universal, place.y(), place.x(), place.z(), 1, total, illuminance[0], illuminance[1]);

    // One row for each body, with azimuth, elevation and illuminance as the columns.
    const bool shows[2][3] = {{fields.solarazimuth(), fields.solarelevation(), fields.solarilluminance()},
      {fields.lunarazimuth(), fields.lunarelevation(), fields.lunarilluminance()}};
    const char* names[2] = {"Solar", "Lunar"};
    std::string* texts[2] = {&sun, &moon};
    for (int body = 0; body < 2; ++body)
    {
      // The body's name goes only in front of the first value written. With all three on the line
      // runs Solar Az, El, Ill; with the azimuth off it begins with Solar El.
      std::string& text = *texts[body];
      if (shows[body][0])
        text = std::string(names[body]) + " Az: " +
          formatter_.formatAngle(azimuth[body], kelCore::EXTENTS_ZERO_TO_TWO_PI, DEGREES);
      if (shows[body][1])
        text += (text.empty() ? names[body] : "") + std::string(" El: ") +
          formatter_.formatAngle(elevation[body], kelCore::EXTENTS_MINUS_HALF_PI_TO_HALF_PI, DEGREES);
      if (shows[body][2])
        text += (text.empty() ? names[body] : "") + std::string(" Ill: ") +
          formatter_.formatDouble(illuminance[body]) + " lux";
    }
  }
  catch (const kelCore::TimeException&)
  {
    // Outside the years the almanac knows: what was written stays.
  }
  // The line break is added only when both texts exist, so one body alone leaves no blank line.
  return sun.empty() || moon.empty() ? sun + moon : sun + "\n" + moon;
}

std::string EntityLabelCallback::printGenericData_() const
{
  const kelData::GenericDataSlice* slice = store_.genericDataSlice(id_);
  // Null while there is no slice or the slice has no current data; the label then gets no line.
  const kelData::GenericData* current = slice ? slice->current() : nullptr;
  std::string text;
  if (!current)
    return text;
  for (const auto& entry : current->entry())
  {
    // The two markers are looked for anywhere in the key and without regard to case, so
    // orvane_mode and myPluginData_x are both left out. The value ClearGenData must match exactly.
    if (kelCore::stringCaseFind(entry.key(), "ORVANE_") != std::string::npos ||
      kelCore::stringCaseFind(entry.key(), "PluginData_") != std::string::npos || entry.value() == "ClearGenData")
      continue;
    text = addLine_(text, entry.key() + ": " + entry.value());
  }
  return text;
}

std::string EntityLabelCallback::printCategoryData_() const
{
  const kelData::CategoryDataSlice* slice = store_.categoryDataSlice(id_);
  std::string text;
  if (!slice)
    return text;
  // The header has no step expression because next() both returns a value and moves on.
  for (kelData::CategoryDataSlice::Iterator values = slice->current(); values.hasNext();)
  {
    const kelData::CategoryDataSlice::NameValuePtr value = values.next();
    text = addLine_(text, value->name() + ": " + value->value());
  }
  return text;
}

// Converts source to system with the frame of the platform id. For an LLA target it then shifts
// the altitude to the label's datum and, if asked, makes it a height above terrain, in that order.
void EntityLabelCallback::convert_(uint64_t id, double time, const kelData::LabelPrefs& prefs,
  const kelCore::Coordinate& source, kelCore::Coordinate& target, kelCore::CoordinateSystem system) const
{
  const kelCore::CoordinateSystem from = source.coordinateSystem();
  kelCore::CoordinateConverter converter;
  // Between LLA and ECEF the conversion depends on neither an origin nor a time, so the data store
  // is not consulted.
  if (isEarthCentred(from) && isEarthCentred(system) && from != kelCore::COORD_SYS_ECI &&
    system != kelCore::COORD_SYS_ECI)
  {
    converter.convert(source, target, system);
  }
  else
  {
    // The elapsed ECI time has to be set on the coordinate that is converted, and the source is
    // const.
    kelCore::Coordinate copy = source;
    kelData::DataStore::Transaction txn;
    const kelData::PlatformProperties* properties = store_.platformProperties(id, &txn);
    // The conditional yields a copy of the frame, which the reference keeps alive to the end of
    // this block. An id without platform properties gets a default frame instead of a null access.
    const kelData::CoordinateFrame& frame = properties ? properties->coordinateframe() : kelData::CoordinateFrame();
    // Seconds since the frame's ECI reference time: a time of 100 with a reference of 40 gives 60.
    // A negative time or a missing platform gives 0.
    copy.setElapsedEciTime(properties && time >= 0.0 ? time - frame.ecireferencetime() : 0.0);
    // The origin and the offsets matter only when one side is a local system; going to or from ECI
    // needs just the elapsed time.
    if (!isEarthCentred(from) || !isEarthCentred(system))
    {
      converter.setReferenceOrigin(frame.referencella().lat(), frame.referencella().lon(), frame.referencella().alt());
      converter.setTangentPlaneOffsets(frame.tangentplaneoffset().tx(), frame.tangentplaneoffset().ty(),
        frame.tangentplaneoffset().angle());
    }
    converter.convert(copy, target, system);
  }
  // The remaining steps change an altitude, which only a geodetic result has as a component of its
  // own.
  if (system != kelCore::COORD_SYS_LLA)
    return;
  if (prefs.verticaldatum() != kelData::VD_WGS84 && datumConvert_)
  {
    // The user's offset is fetched for either datum, but the conversion is told below whether the
    // target is the user's datum or mean sea level.
    const double offset = kelData::DataStoreHelpers::getUserVerticalDatum(&store_, id);
    const double altitude = datumConvert_->convertVerticalDatum(target.position(),
      kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(time)), kelCore::COORD_SYS_LLA,
      kelCore::VERTDATUM_WGS84, prefs.verticaldatum() == kelData::VD_USER ? kelCore::VERTDATUM_USER :
      kelCore::VERTDATUM_MSL, offset);
    target.setPositionLLA(target.position().x(), target.position().y(), altitude);
  }
  if (prefs.applyheightaboveterrain() && elevation_)
  {
    osg::ref_ptr<const osgEarth::SpatialReference> wgs84 = osgEarth::SpatialReference::create("wgs84");
    // osgEarth takes degrees and longitude first, whereas the coordinate holds radians with
    // latitude first, so y is passed before x.
    const osgEarth::GeoPoint point(wgs84.get(), target.position().y() * kelCore::RAD2DEG,
      target.position().x() * kelCore::RAD2DEG, 0.0, osgEarth::ALTMODE_ABSOLUTE);
    double terrain = 0.0;
    // Only a successful query changes the altitude: 1500 m over terrain of 300 m becomes 1200 m,
    // and without an answer the 1500 m stays. The subtraction starts from the altitude already
    // shifted by the datum step.
    if (elevation_->getElevation(point, terrain, 1e-5, nullptr, true))
      target.setPositionLLA(target.position().x(), target.position().y(), target.position().z() - terrain);
  }
}

// An entity uses the value of the platform that hosts it. An id of 0 and a custom rendering, which
// need not have a host platform, use the scenario's value. Missing properties count as no
// variance.
double EntityLabelCallback::magneticVarianceUserValue_(uint64_t id) const
{
  // Declared before the properties are fetched and kept to the end, because the pointers obtained
  // with it are read until the method returns.
  kelData::DataStore::Transaction txn;
  if (id != 0 && store_.objectType(id) != kelData::CUSTOM_RENDERING)
  {
    const kelData::PlatformProperties* properties =
      store_.platformProperties(kelData::DataStoreHelpers::getPlatformHostId(id, &store_), &txn);
    return properties ? properties->coordinateframe().magneticvarianceuservalue() : 0.0;
  }
  const kelData::ScenarioProperties* scenario = store_.scenarioProperties(&txn);
  return scenario ? scenario->coordinateframe().magneticvarianceuservalue() : 0.0;
}

// Writes a statement that assigns the point to the name point, ready to stand before the label
// code. The time has a line of its own and each group follows on another: a beam's single group
// gives one line with azimuth, elevation and range. The 18 decimals do not depend on the label's
// precision.
std::string pointText(const std::string& kind, double time, const std::vector<std::vector<double>>& groups)
{
  std::string text = "point = DOVeri." + kind + "(\n        " + fixed(time, 18);
  for (const std::vector<double>& group : groups)
  {
    text += ",\n        ";
    for (size_t i = 0; i < group.size(); ++i)
      text += (i == 0 ? "" : ", ") + fixed(group[i], 18);
  }
  return text + "\n        )";
}

// Writes position, orientation and velocity in that order, each as a nested point on its own line
// after the time. The caller chooses the decimals; platform labels pass 15.
std::string platformPointText(double time, const kelCore::Coordinate& coordinate, int decimals)
{
  const auto point = [decimals](const kelCore::Vec3& v) {
    return "        DOVeri.PIPoint(" + fixed(v.x(), decimals) + ", " + fixed(v.y(), decimals) + ", " +
      fixed(v.z(), decimals) + ")";
  };
  return "point = DOVeri.PIPlatformPoint(\n        " + fixed(time, decimals) + ",\n" +
    point(coordinate.position()) + ",\n" + point(coordinate.orientation()) + ",\n" +
    point(coordinate.velocity()) + "\n        )";
}

} }
