// The translations between the numberings of the plug-in API, the core
// library and the data store, the font strings and the angle clamp.

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include "pluginserver/dataapi/PluginUtils.h"

namespace PU = PIServer::PluginUtils;

namespace
{

// Pins exact results of the free functions in PluginUtils, one group of conversions to a test. The
// tests share no fixture or state, so they can run in any order. Where functions are overloaded,
// the enum type of the argument picks the translation, so the namespace of each constant decides
// which direction is checked. Several expectations fix what happens to a value with no counterpart
// on the other side: it lands on a default, and a trip there and back does not restore it.
TEST(PluginUtilsTest, FontStringSplitsAtTheFirstBlank)
{
  // The name ends at the first blank and the size is read from what follows. "Big Bold Font 12"
  // therefore gives "Big", and since the rest starts with "Bold" instead of a number, the size is
  // 14. The same 14 results when the size is missing, is not numeric or, like 99999999999, does
  // not fit a 32-bit int. A leading plus sign is accepted.
  const struct
  {
    const char* font;
    const char* name;
    int size;
  } cases[] = {{"arial.ttf", "arial.ttf", 14},       {"arial.ttf 20", "arial.ttf", 20},
               {"arial.ttf ", "arial.ttf", 14},      {"arial.ttf big", "arial.ttf", 14},
               {"Big Bold Font 12", "Big", 14},      {"arial.ttf +9", "arial.ttf", 9},
               {"arial.ttf 99999999999", "arial.ttf", 14}};
  for (const auto& c : cases)
  {
    std::string name;
    // Starts at 0, which no row expects, so a call that left the size unset would fail the check
    // below.
    int size = 0;
    PU::getFontNameAndSize(c.font, name, size);
    EXPECT_EQ(c.name, name) << c.font;
    EXPECT_EQ(c.size, size) << c.font;
  }
  std::string name;
  int size = 0;
  EXPECT_EQ("courier.ttf 12", PU::getPluginFontString("courier.ttf", 12));
  // The round trip holds because "courier.ttf" has no blank; a name containing one would be cut
  // there on the way back.
  PU::getFontNameAndSize(PU::getPluginFontString("courier.ttf", 12), name, size);
  EXPECT_EQ("courier.ttf", name);
  EXPECT_EQ(12, size);
}

TEST(PluginUtilsTest, VolumeAngleIsClampedToTheUpperLimit)
{
  const double twoPi = 2.0 * M_PI;
  // Zero and negative angles become the upper limit, not the lower one, and so does 7.0, which
  // exceeds two pi (about 6.283). Only an angle inside the interval, such as 1.0, comes back
  // unchanged.
  EXPECT_EQ(twoPi, PU::clampVolumeAngleToMax(0.0, twoPi, 0.0));
  EXPECT_EQ(twoPi, PU::clampVolumeAngleToMax(0.0, twoPi, -1.0));
  EXPECT_EQ(twoPi, PU::clampVolumeAngleToMax(0.0, twoPi, 7.0));
  EXPECT_EQ(1.0, PU::clampVolumeAngleToMax(0.0, twoPi, 1.0));
  // NaN compares unequal even to itself, so this needs isnan instead of EXPECT_EQ. It must pass
  // through and not turn into the limit.
  EXPECT_TRUE(std::isnan(PU::clampVolumeAngleToMax(0.0, twoPi, std::nan(""))));
}

TEST(PluginUtilsTest, CoordinateSystemsTranslateBothWays)
{
  EXPECT_EQ(kelCore::COORD_SYS_ECI, PU::convert(DOVeri::PI_COORDSYS_ECI));
  EXPECT_EQ(DOVeri::PI_COORDSYS_ECI, PU::convertKelCore(kelCore::COORD_SYS_ECI));
  EXPECT_EQ(DOVeri::PI_COORDSYS_ECI, PU::convert(kelData::ECI));
  // The numbers 6 and 7 both end up as LLA, so this direction is not one to one and the original
  // number cannot be recovered from the result.
  EXPECT_EQ(kelCore::COORD_SYS_LLA, PU::convert(DOVeri::PICoordSystem_t(6)));
  EXPECT_EQ(kelCore::COORD_SYS_LLA, PU::convert(DOVeri::PICoordSystem_t(7)));
  EXPECT_EQ(kelCore::COORD_SYS_XEAST, PU::convert(DOVeri::PI_COORDSYS_XEAST));
  EXPECT_EQ(DOVeri::PI_COORDSYS_XEAST, PU::convert(kelData::XEAST));
  // NONE has no plug-in equivalent in this translation and is reported as LLA.
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, PU::convertKelCore(kelCore::COORD_SYS_NONE));
}

TEST(PluginUtilsTest, UnitsKeepTheirNumbersWithinTheirRange)
{
  // The inputs are cast from plain numbers, so these checks hold for the number itself, whatever
  // enumerator carries it. Each kind of quantity has its own function because the input type is
  // the same for all four and C++ cannot overload on the return type alone.
  EXPECT_EQ(kelData::UNITS_METERS_PER_SECOND, PU::unitTypeToSpeedUnits(UTILS::UnitType_t(45)));
  EXPECT_EQ(kelData::UNITS_KNOTS, PU::unitTypeToSpeedUnits(UTILS::UnitType_t(42)));
  EXPECT_EQ(kelData::GEODETIC_DEGREES_MINUTES, PU::unitTypeToGeodeticUnits(UTILS::UnitType_t(12)));
  EXPECT_EQ(kelData::GEODETIC_DEGREES_MINUTES_SECONDS, PU::unitTypeToGeodeticUnits(UTILS::UnitType_t(13)));
  EXPECT_EQ(kelData::GEODETIC_DEGREES, PU::unitTypeToGeodeticUnits(UTILS::UnitType_t(10)));
  EXPECT_EQ(kelData::UNITS_MILLIRADIANS, PU::unitTypeToAngleUnits(UTILS::UnitType_t(17)));
  EXPECT_EQ(kelData::UNITS_RADIANS, PU::unitTypeToAngleUnits(UTILS::UnitType_t(21)));
  EXPECT_EQ(kelData::UNITS_KILOFEET, PU::unitTypeToDistanceUnits(UTILS::UnitType_t(32)));
  EXPECT_EQ(kelData::UNITS_METERS, PU::unitTypeToDistanceUnits(UTILS::UnitType_t(33)));
}

TEST(PluginUtilsTest, DatumsAndVariancesTranslateWithTheirFallbacks)
{
  EXPECT_EQ(kelData::MV_WMM, PU::convertToKelData(DOVeri::PI_MAGVAR_WMM));
  EXPECT_EQ(kelData::MV_TRUE, PU::convertToKelData(DOVeri::PI_MAGVAR_TRUE));
  EXPECT_EQ(DOVeri::PI_MAGVAR_TRUE, PU::convertToPlugin(kelData::MV_TRUE));
  EXPECT_EQ(kelCore::MAGVAR_WMM, PU::convertToKelCore(kelData::MV_WMM));
  EXPECT_EQ(kelCore::MAGVAR_TRUE, PU::convertToKelCore(kelData::MV_TRUE));
  EXPECT_EQ(kelData::MV_USER, PU::convertToKelData(kelCore::MAGVAR_USER));
  EXPECT_EQ(kelData::VD_USER, PU::convertToKelData(DOVeri::PI_VERTDATA_USER));
  EXPECT_EQ(DOVeri::PI_VERTDATA_USER, PU::convertToPlugin(kelData::VD_USER));
  // Vertical datums reach the core enum through convertToUtils, whereas magnetic variances above
  // use convertToKelCore.
  EXPECT_EQ(kelCore::VERTDATUM_MSL, PU::convertToUtils(kelData::VD_MSL));
  EXPECT_EQ(kelCore::VERTDATUM_WGS84, PU::convertToUtils(kelData::VD_WGS84));
  EXPECT_EQ(kelData::VD_MSL, PU::convertToKelData(kelCore::VERTDATUM_MSL));
  EXPECT_EQ(kelData::VD_WGS84, PU::convertToKelData(kelCore::VERTDATUM_WGS84));
}

// The store holds a gate as two values, a gate type and a draw mode, and the plug-in type is
// rebuilt from the pair. Each row sends a type through both conversions and back. GUARD and
// UNKNOWN do not survive and return as RANGE, so a change to either conversion has to be matched
// in the one that recombines them.
TEST(PluginUtilsTest, GateTypesSurviveTheStoreAsTargetBodyCoverageOrRange)
{
  const struct
  {
    DOVeri::PIGateType_t type;
    DOVeri::PIGateType_t readBack;
  } cases[] = {{DOVeri::PI_GATETYPE_TARGET, DOVeri::PI_GATETYPE_TARGET},
               {DOVeri::PI_GATETYPE_BODY, DOVeri::PI_GATETYPE_BODY},
               {DOVeri::PI_GATETYPE_COVERAGE, DOVeri::PI_GATETYPE_COVERAGE},
               {DOVeri::PI_GATETYPE_RANGE, DOVeri::PI_GATETYPE_RANGE},
               {DOVeri::PI_GATETYPE_GUARD, DOVeri::PI_GATETYPE_RANGE},
               {DOVeri::PI_GATETYPE_UNKNOWN, DOVeri::PI_GATETYPE_RANGE}};
  for (const auto& c : cases)
    EXPECT_EQ(c.readBack, PU::convert(PU::convertToGateType(c.type), PU::convertToDrawMode(c.type))) << c.type;
}

TEST(PluginUtilsTest, BeamTypesComeBackAsTargetAbsoluteOrBodyAxis)
{
  EXPECT_EQ(kelData::BeamProperties::TARGET, PU::convert(DOVeri::PI_BEAMTYPE_TARGET));
  EXPECT_EQ(kelData::BeamProperties::BODY_RELATIVE, PU::convert(DOVeri::PI_BEAMTYPE_BODY_AXIS));
  // A conical spiral is stored as an absolute position, which reads back as PI_BEAMTYPE_ABSOLUTE,
  // so the spiral is lost on a round trip. UNKNOWN takes the same path.
  EXPECT_EQ(kelData::BeamProperties::ABSOLUTE_POSITION, PU::convert(DOVeri::PI_BEAMTYPE_CONICAL_SPIRAL));
  EXPECT_EQ(kelData::BeamProperties::ABSOLUTE_POSITION, PU::convert(DOVeri::PI_BEAMTYPE_UNKNOWN));
  EXPECT_EQ(DOVeri::PI_BEAMTYPE_ABSOLUTE, PU::convert(kelData::BeamProperties::ABSOLUTE_POSITION));
  EXPECT_EQ(DOVeri::PI_BEAMTYPE_BODY_AXIS, PU::convert(kelData::BeamProperties::BODY_RELATIVE));
  EXPECT_EQ(DOVeri::PI_BEAMTYPE_TARGET, PU::convert(kelData::BeamProperties::TARGET));
}

TEST(PluginUtilsTest, StoreFrameBecomesThePluginsReferenceFrame)
{
  kelData::CoordinateFrame frame;
  // A frame with nothing set still converts: the enums get LLA, true north and WGS84.
  DOVeri::PICoordReferenceFrame empty = PU::convert(frame);
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, empty.coordSystem);
  // An absent origin is marked with PI_INVALID_DOUBLE, so it cannot be mistaken for a real
  // position at latitude and longitude zero. The tangent plane angle, in contrast, defaults to
  // plain 0.0.
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, empty.originLLA.x);
  EXPECT_EQ(DOVeri::PI_INVALID_DOUBLE, empty.originLLA.z);
  EXPECT_EQ(DOVeri::PI_MAGVAR_TRUE, empty.magneticVariance);
  EXPECT_EQ(DOVeri::PI_VERTDATA_WGS84, empty.verticalDatum);
  EXPECT_EQ(0.0, empty.tpAngle);

  // Every number set from here on is different, so two fields swapped in the conversion would show
  // up as a mismatch.
  frame.set_coordinatesystem(kelData::GTP);
  frame.mutable_referencella()->set_lat(0.5);
  frame.mutable_referencella()->set_lon(-1.0);
  frame.mutable_referencella()->set_alt(30.0);
  frame.mutable_tangentplaneoffset()->set_tx(100.0);
  frame.mutable_tangentplaneoffset()->set_ty(-50.0);
  frame.mutable_tangentplaneoffset()->set_angle(0.25);
  frame.set_magneticvariance(kelData::MV_USER);
  frame.set_magneticvarianceuservalue(0.1);
  frame.set_verticaldatum(kelData::VD_USER);
  frame.set_verticaldatumuservalue(12.0);
  frame.set_ecireferencetime(60.0);
  const DOVeri::PICoordReferenceFrame full = PU::convert(frame);
  EXPECT_EQ(DOVeri::PI_COORDSYS_GTP, full.coordSystem);
  // Latitude goes to x, longitude to y and altitude to z. The values arrive exactly as stored,
  // with no change of unit.
  EXPECT_EQ(0.5, full.originLLA.x);
  EXPECT_EQ(-1.0, full.originLLA.y);
  EXPECT_EQ(30.0, full.originLLA.z);
  EXPECT_EQ(100.0, full.tpXOffset);
  EXPECT_EQ(-50.0, full.tpYOffset);
  EXPECT_EQ(0.25, full.tpAngle);
  EXPECT_EQ(DOVeri::PI_MAGVAR_USER, full.magneticVariance);
  EXPECT_EQ(0.1, full.userMagVarValue);
  EXPECT_EQ(DOVeri::PI_VERTDATA_USER, full.verticalDatum);
  EXPECT_EQ(12.0, full.userVertOffsetValue);
  EXPECT_EQ(60.0, full.referenceTimeECI);
}

}
