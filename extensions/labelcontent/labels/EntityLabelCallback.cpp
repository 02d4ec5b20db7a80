#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>
#include <osgEarth/GeoPoint>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Units.h"
#include "core/text/StringUtils.h"
#include "core/text/TextFormatter.h"
#include "core/time/Clock.h"
#include "core/time/UnitContext.h"
#include "kelData/CategoryDataSlice.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/GenericDataSlice.h"
#include "kelVis/ElevationQueryProxy.h"
#include "kelVis/StatsTimer.h"
#include "pluginserver/dataapi/PluginUtils.h"
#include "utils/TimeString.h"
#include "utils/Units.h"
#include "extensions/labelcontent/labels/Interpreter.h"
#include "extensions/labelcontent/labels/StatsScope.h"
#include "extensions/labelcontent/labels/EntityLabelCallback.h"

namespace Orvane { namespace LabelContent {

namespace {

const kelCore::DegreeSymbolFormat DEGREES = kelCore::DEG_SYM_UTF8;
const double RADIANS_TO_DEGREES = 57.29577951308232;

/// The unit of a label preference's unit code; `fallback` for a code of another family.
const kelCore::Units& unitsOf(int code, const kelCore::Units& fallback)
{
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
  if (found == UNITS.end() || found->second->family() != fallback.family())
    return fallback;
  return *found->second;
}

/// The notation of latitudes and longitudes of a geodetic unit code.
kelCore::GeodeticFormat geodeticFormatOf(int code)
{
  switch (code)
  {
  case kelData::GEODETIC_DEGREES_MINUTES: return kelCore::FMT_DEGREES_MINUTES;
  case kelData::GEODETIC_DEGREES_MINUTES_SECONDS: return kelCore::FMT_DEGREES_MINUTES_SECONDS;
  default: return kelCore::FMT_DEGREES;
  }
}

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

std::string fixed(double value, int decimals)
{
  std::ostringstream out;
  out << std::fixed << std::setprecision(decimals) << value;
  return out.str();
}

}

EntityLabelCallback::EntityLabelCallback(uint64_t id, const LabelSources& sources,
  const kelCore::TextFormatter& formatter, kelCore::UnitContext& units, kelVis::ElevationQueryProxy* elevation,
  Interpreter* interpreter, kelVis::StatsTimer& statsTimer)
  : id_(id), store_(sources.dataStore), clock_(sources.clock), formatter_(formatter), units_(units),
    datumConvert_(sources.datumConvert), elevation_(elevation), interpreter_(interpreter), statsTimer_(statsTimer)
{
}

EntityLabelCallback::~EntityLabelCallback() = default;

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

double EntityLabelCallback::currentTime_() const
{
  return clock_.currentTime().secondsSinceRefYear(store_.referenceYear()).toDouble();
}

std::string EntityLabelCallback::createString(const kelData::PlatformPrefs& prefs,
  const kelData::PlatformUpdate& update, const kelData::DisplayFields& fields)
{
  const StatsScope timed(statsTimer_);
  const kelData::LabelPrefs& label = prefs.commonprefs().labelprefs();
  updateUnits_(label);
  double late = 1.0;
  const kelData::DataStore::PlatformUpdateSlice* slice = fields.late() ? store_.platformUpdateSlice(id_) : nullptr;
  if (slice)
    late = slice->deltaTime(currentTime_());

  const kelCore::Coordinate ecef(kelCore::COORD_SYS_ECEF, kelCore::Vec3(update.x(), update.y(), update.z()),
    kelCore::Vec3(update.psi(), update.theta(), update.phi()),
    kelCore::Vec3(update.vx(), update.vy(), update.vz()));
  const bool needsGeodetic = fields.speed() || fields.mach();
  kelCore::Coordinate geodetic;
  if (needsGeodetic)
    convert_(id_, update.time(), label, ecef, geodetic, kelCore::COORD_SYS_LLA);

  const bool needsLabelCoordinate = fields.xlat() || fields.ylon() || fields.zalt() || fields.yaw() ||
    fields.pitch() || fields.roll() || fields.displayvx() || fields.displayvy() || fields.displayvz() ||
    fields.uselabelcode();
  const auto system = static_cast<kelCore::CoordinateSystem>(label.coordinatesystem());
  kelCore::Coordinate coordinate = geodetic;
  if (needsLabelCoordinate)
  {
    if (system == kelCore::COORD_SYS_ECEF)
      coordinate = ecef;
    else if (system != kelCore::COORD_SYS_LLA || !needsGeodetic)
      convert_(id_, update.time(), label, ecef, coordinate, system);
  }

  std::string text;
  if (fields.xlat() || fields.ylon() || fields.zalt())
    text = addLine_(text, printPosition_(label, fields, coordinate));
  if (fields.yaw() || fields.pitch() || fields.roll() || fields.late())
    text = addLine_(text, printOrientation_(label, fields, update.time(), coordinate, late));
  if (fields.displayvx() || fields.displayvy() || fields.displayvz() || fields.speed() || fields.mach())
    text = addLine_(text, printVelocity_(label, fields, coordinate, geodetic));
  appendLast3Lines_(text, fields, fields.uselabelcode() ? platformPointText(update.time(), coordinate, 15) : "");
  return text;
}

std::string EntityLabelCallback::createString(const kelData::CustomRenderingPrefs&, const kelData::DisplayFields&)
{
  return "Not Implemented";
}

std::string EntityLabelCallback::addLine_(const std::string& text, const std::string& line)
{
  if (text.empty())
    return line;
  if (line.empty())
    return text;
  return text + "\n" + line;
}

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

void EntityLabelCallback::updateUnits_(const kelData::LabelPrefs& prefs) const
{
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
  if (fields.zalt() && !isEarthCentred(coordinate.coordinateSystem()) && prefs.verticaldatum() == kelData::VD_USER)
    text += " U";
  return text;
}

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

std::string EntityLabelCallback::printVelocity_(const kelData::LabelPrefs& prefs,
  const kelData::DisplayFields& fields, const kelCore::Coordinate& components,
  const kelCore::Coordinate& geodetic) const
{
  std::string prefix;
  const char* labels[3] = {"Vx(E): ", "Vy(N): ", "Vz(U): "};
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
  if (!prefix.empty() && prefs.coordinatesystem() != kelData::XEAST)
  {
    labels[0] = "Vx: ";
    labels[1] = "Vy: ";
    labels[2] = "Vz: ";
  }

  std::string text = prefix.empty() ? "" : prefix + "  ";
  bool wrote = false;
  const kelCore::Vec3& velocity = components.velocity();
  if (fields.displayvx())
  {
    text += labels[0] + formatter_.formatSpeed(velocity.x());
    wrote = true;
  }
  const bool shows[3] = {false, fields.displayvy(), fields.displayvz()};
  for (int axis = 1; axis < 3; ++axis)
  {
    if (!shows[axis])
      continue;
    appendSpaced(text, labels[axis] + formatter_.formatSpeed(velocity[axis]));
    wrote = true;
  }
  const kelCore::Vec3& geodeticVelocity = geodetic.velocity();
  const double speed = std::sqrt(geodeticVelocity.x() * geodeticVelocity.x() +
    geodeticVelocity.y() * geodeticVelocity.y() + geodeticVelocity.z() * geodeticVelocity.z());
  if (fields.speed())
  {
    appendSpaced(text, "Spd: " + formatter_.formatSpeed(speed));
    wrote = true;
  }
  if (wrote)
    text += " " + unitText(prefs.speedunits());
  if (fields.mach())
  {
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
  if (!(late >= 0.0))
    return "Late: N/A";
  const auto precision = static_cast<uint16_t>(prefs.has_timeprecision() ? prefs.timeprecision() : prefs.precision());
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
    yawLabel = prefs.magneticvariance() == kelData::MV_WMM ? "YM: " :
      (prefs.magneticvariance() == kelData::MV_USER ? "YU: " : "Y: ");
    pitchLabel = "P: ";
    rollLabel = "R: ";
    pitchForm = kelCore::EXTENTS_MINUS_HALF_PI_TO_HALF_PI;
  }
  const kelCore::Vec3& orientation = coordinate.orientation();
  if (fields.yaw())
  {
    const double userVariance = prefs.magneticvariance() == kelData::MV_USER ? magneticVarianceUserValue_(id_) : 0.0;
    appendSpaced(text, yawLabel + formatter_.formatAzimuth(coordinate.position(),
      kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(time)), orientation.x(),
      coordinate.coordinateSystem(), userVariance, DEGREES));
  }
  if (fields.pitch())
    printSingleAngle_(text, pitchLabel, pitchForm, orientation.y());
  if (fields.roll())
    printSingleAngle_(text, rollLabel, kelCore::EXTENTS_MINUS_PI_TO_PI, orientation.z());
  if (fields.yaw() || fields.pitch() || fields.roll())
  {
    static const std::map<int, std::string> ANGLE_UNITS = {{10, " rad"}, {15, " bam"}, {16, " mil"}, {17, " mrad"}};
    const auto unit = ANGLE_UNITS.find(prefs.angleunits());
    if (unit != ANGLE_UNITS.end())
      text += unit->second;
  }
  return text;
}

std::string EntityLabelCallback::printGenericData_() const
{
  const kelData::GenericDataSlice* slice = store_.genericDataSlice(id_);
  const kelData::GenericData* current = slice ? slice->current() : nullptr;
  std::string text;
  if (!current)
    return text;
  for (const auto& entry : current->entry())
  {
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
  for (kelData::CategoryDataSlice::Iterator values = slice->current(); values.hasNext();)
  {
    const kelData::CategoryDataSlice::NameValuePtr value = values.next();
    text = addLine_(text, value->name() + ": " + value->value());
  }
  return text;
}

void EntityLabelCallback::convert_(uint64_t id, double time, const kelData::LabelPrefs& prefs,
  const kelCore::Coordinate& source, kelCore::Coordinate& target, kelCore::CoordinateSystem system) const
{
  const kelCore::CoordinateSystem from = source.coordinateSystem();
  kelCore::CoordinateConverter converter;
  if (isEarthCentred(from) && isEarthCentred(system) && from != kelCore::COORD_SYS_ECI &&
    system != kelCore::COORD_SYS_ECI)
  {
    converter.convert(source, target, system);
  }
  else
  {
    kelCore::Coordinate copy = source;
    kelData::DataStore::Transaction txn;
    const kelData::PlatformProperties* properties = store_.platformProperties(id, &txn);
    const kelData::CoordinateFrame& frame = properties ? properties->coordinateframe() : kelData::CoordinateFrame();
    copy.setElapsedEciTime(properties && time >= 0.0 ? time - frame.ecireferencetime() : 0.0);
    if (!isEarthCentred(from) || !isEarthCentred(system))
    {
      converter.setReferenceOrigin(frame.referencella().lat(), frame.referencella().lon(), frame.referencella().alt());
      converter.setTangentPlaneOffsets(frame.tangentplaneoffset().tx(), frame.tangentplaneoffset().ty(),
        frame.tangentplaneoffset().angle());
    }
    converter.convert(copy, target, system);
  }
  if (system != kelCore::COORD_SYS_LLA)
    return;
  if (prefs.verticaldatum() != kelData::VD_WGS84 && datumConvert_)
  {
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
    const osgEarth::GeoPoint point(wgs84.get(), target.position().y() * RADIANS_TO_DEGREES,
      target.position().x() * RADIANS_TO_DEGREES, 0.0, osgEarth::ALTMODE_ABSOLUTE);
    double terrain = 0.0;
    if (elevation_->getElevation(point, terrain, 1e-5, nullptr, true))
      target.setPositionLLA(target.position().x(), target.position().y(), target.position().z() - terrain);
  }
}

double EntityLabelCallback::magneticVarianceUserValue_(uint64_t id) const
{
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
