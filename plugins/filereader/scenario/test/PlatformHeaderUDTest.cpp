/*
 * Covers the platform header record: its defaults, what it takes from a supplied DataFormatUD, and
 * how its setters accept, normalise or refuse values. The header keeps coordinate frame, datums
 * and origin twice, in itself and in its own data format, so many tests read both places after one
 * call. Setters that can refuse input return an error code and must leave the earlier value in
 * place. The second group of tests covers the overloads that read datums from text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"

namespace
{

TEST(PlatformHeaderUDTest, StartsWithTheRecordDefaults)
{
  // A null format selects the built-in defaults.
  PlatformHeaderUD header(7, nullptr);
  EXPECT_EQ(7u, header.UniqueID());
  EXPECT_EQ(UTILS::CS_LLA, header.coordSystem());
  EXPECT_EQ(kelCore::VERTDATUM_WGS84, header.verticalDatum());
  EXPECT_EQ(kelCore::MAGVAR_TRUE, header.magneticVariance());
  EXPECT_FALSE(header.referenceTimeECISet());
  EXPECT_FALSE(header.converter().hasReferenceOrigin());
  EXPECT_EQ(2006, header.dataFormat().referenceYear);
  EXPECT_EQ(" ", header.dataFormat().separator);
  EXPECT_TRUE(header.dataFormat().degreeAngles);
  EXPECT_EQ(-1.0, header.dataFormat().saveBgn);
}

TEST(PlatformHeaderUDTest, TakesTheFrameAndDatumsOfAGivenFormat)
{
  DataFormatUD format;
  format.coordSystem = UTILS::CS_ENU;
  format.refOrigin.setReferenceOrigin(0.5, 0.6, 10.0);
  format.verticalDatum = kelCore::VERTDATUM_USER;
  format.verticalDatumValue = 3.0;
  format.magneticVariance = kelCore::MAGVAR_USER;
  format.magneticVarianceValue = 0.1;
  // Set to a value other than the default, so that the check for 0 at the end proves it was left
  // out.
  format.eciRefTime = 500.0;
  PlatformHeaderUD header(1, &format);
  EXPECT_EQ(UTILS::CS_ENU, header.coordSystem());
  EXPECT_EQ(0.5, header.converter().referenceLat());
  EXPECT_EQ(kelCore::VERTDATUM_USER, header.verticalDatum());
  EXPECT_EQ(3.0, header.verticalDatumValue());
  EXPECT_EQ(kelCore::MAGVAR_USER, header.magneticVariance());
  EXPECT_EQ(0.1, header.magneticVarianceValue());
  EXPECT_EQ(0.0, header.referenceTimeECI()) << "the ECI time is not taken from the format";
}

TEST(PlatformHeaderUDTest, PicksDefaultModelsByPlatformType)
{
  const struct
  {
    // The name "0" asks for a default chosen by platform type, and types without an entry, such as
    // 13 and -1, get "O". The match is on the exact text: "00" counts as an ordinary name and is
    // kept.
    const char* name;
    int type;
    const char* icon;
  } cases[] = {{"0", 3, "f-16c_falcon"}, {"0", 0, "UnknownV"}, {"0", 12, "mk-46"}, {"0", 9, "x"},
    {"0", 13, "O"}, {"0", -1, "O"}, {"00", 3, "00"}, {"f18", 3, "f18"}};
  for (const auto& c : cases)
  {
    PlatformHeaderUD header(1, nullptr);
    EXPECT_EQ(UD_NO_ERROR, header.SetIconName(c.name, c.type));
    EXPECT_EQ(c.icon, header.iconName()) << c.name << " " << c.type;
  }
  PlatformHeaderUD header(1, nullptr);
  // An empty name is an error even with a type that has a default model.
  EXPECT_EQ(UD_BAD_ICON_NAME, header.SetIconName("", 3));
}

TEST(PlatformHeaderUDTest, AnEmptyCallSignIsRefused)
{
  PlatformHeaderUD header(1, nullptr);
  EXPECT_EQ(UD_NO_ERROR, header.SetCallSign("Viper"));
  EXPECT_EQ(UD_BAD_CALLSIGN, header.SetCallSign(""));
  // The refused call leaves the earlier call sign in place.
  EXPECT_EQ("Viper", header.callSign());
}

TEST(PlatformHeaderUDTest, ReferenceEciTimeLiesInOneDay)
{
  PlatformHeaderUD header(1, nullptr);
  // A day has 24 * 3600 = 86400 seconds. Both ends are allowed, so 86400.0 passes below while a
  // millisecond more is refused.
  EXPECT_EQ(UD_BAD_ECI_REF_TIME, header.SetReferenceTimeECI(86400.001));
  EXPECT_EQ(UD_BAD_ECI_REF_TIME, header.SetReferenceTimeECI(-0.5));
  // Refused times must not mark the reference time as set.
  EXPECT_FALSE(header.referenceTimeECISet());
  EXPECT_EQ(UD_NO_ERROR, header.SetReferenceTimeECI(86400.0));
  EXPECT_EQ(86400.0, header.referenceTimeECI());
  EXPECT_TRUE(header.referenceTimeECISet());
}

TEST(PlatformHeaderUDTest, SetsTheOriginOfBothConverters)
{
  PlatformHeaderUD header(1, nullptr);
  header.LatLonAlt(0.1, 0.2, 30.0, false);
  EXPECT_EQ(30.0, header.converter().referenceAlt());
  EXPECT_EQ(30.0, header.dataFormat().refOrigin.referenceAlt());
  // A second call must replace the origin in both places; if one of them kept its first origin,
  // the two would disagree about positions.
  header.LatLonAlt(0.1, 0.2, 40.0, false);
  EXPECT_EQ(40.0, header.converter().referenceAlt());
  EXPECT_EQ(40.0, header.dataFormat().refOrigin.referenceAlt());

  kelCore::CoordinateConverter unset;
  // A converter without an origin and a null pointer are both ignored, so the altitude of 40
  // survives.
  header.SetReferenceLLA(&unset);
  header.SetReferenceLLA(nullptr);
  EXPECT_EQ(40.0, header.converter().referenceAlt());
  kelCore::CoordinateConverter other;
  other.setReferenceOrigin(0.3, 0.4, 5.0);
  header.SetReferenceLLA(&other);
  EXPECT_EQ(0.3, header.converter().referenceLat());
  EXPECT_EQ(0.3, header.dataFormat().refOrigin.referenceLat());
}

TEST(PlatformHeaderUDTest, DatumsAreKeptInTheHeaderAndItsFormat)
{
  PlatformHeaderUD header(1, nullptr);
  header.SetVerticalDatum(kelCore::VERTDATUM_USER, 12.5);
  // Read from the format and not the header, to show that one setter call updates both.
  EXPECT_EQ(kelCore::VERTDATUM_USER, header.dataFormat().verticalDatum);
  EXPECT_EQ(12.5, header.dataFormat().verticalDatumValue);
  header.SetVerticalDatum(kelCore::VERTDATUM_MSL, 0.0);
  EXPECT_EQ(kelCore::VERTDATUM_MSL, header.verticalDatum());
  header.SetMagneticVariance(kelCore::MAGVAR_WMM, 0.0);
  EXPECT_EQ(kelCore::MAGVAR_WMM, header.dataFormat().magneticVariance);
  header.SetCoordSystem(UTILS::CS_ECEF);
  EXPECT_EQ(UTILS::CS_ECEF, header.dataFormat().coordSystem);
  header.SetTangentPlaneOffsets(1.0, 2.0, 0.5);
  header.SetSaveBgn(3.0);
  header.SetSaveEnd(9.0);
  EXPECT_EQ(3.0, header.dataFormat().saveBgn);
  EXPECT_EQ(9.0, header.dataFormat().saveEnd);
}

TEST(PlatformHeaderUDTest, NormalisesOrientationOffsets)
{
  const struct
  {
    // Course and roll wrap to above -180 and up to 180, so 181 becomes -179 and -540 becomes 180.
    // Pitch wraps the same way and is then limited to 90 either side. The order matters: 190 wraps
    // to -170 and ends at -90, whereas limiting first would give 90.
    float in;
    float course;
    float pitch;
  } cases[] = {{-100.0f, -100.0f, -90.0f}, {360.0f, 0.0f, 0.0f}, {181.0f, -179.0f, -90.0f}, {-540.0f, 180.0f, 90.0f},
    {190.0f, -170.0f, -90.0f}, {100.0f, 100.0f, 90.0f}};
  for (const auto& c : cases)
  {
    PlatformHeaderUD header(1, nullptr);
    header.SetCourseOffset(c.in);
    header.SetPitchOffset(c.in);
    header.SetRollOffset(c.in);
    EXPECT_EQ(c.course, header.orientationOffset()[0]) << c.in;
    EXPECT_EQ(c.pitch, header.orientationOffset()[1]) << c.in;
    // Roll follows the same rule as course, hence the shared expected value.
    EXPECT_EQ(c.course, header.orientationOffset()[2]) << c.in;
  }
}

TEST(PlatformHeaderUDTest, AttachesEachOverlayFileOnce)
{
  PlatformHeaderUD header(1, nullptr);
  EXPECT_EQ(UD_NO_ERROR, header.SetAttachedGOGFile("a.gog"));
  // Attaching the same file again is not an error, but it is stored once.
  EXPECT_EQ(UD_NO_ERROR, header.SetAttachedGOGFile("a.gog"));
  EXPECT_EQ(UD_GOG_NOT_FOUND, header.SetAttachedGOGFile(""));
  EXPECT_EQ(UD_GOG_NOT_FOUND, header.SetAttachedGOGFile(nullptr));
  // Within a list, an empty name is skipped without failing the call, although it is an error on
  // its own. Names are compared with case, so "A.gog" is a new file, and the order of first
  // attachment is kept.
  const std::vector<std::string> more = {"b.gog", "", "a.gog", "A.gog"};
  EXPECT_EQ(UD_NO_ERROR, header.SetAttachedGOGFile(&more));
  EXPECT_EQ((std::vector<std::string>{"a.gog", "b.gog", "A.gog"}), header.attachedGOGFiles());
}

TEST(PlatformHeaderUDTest, CopiesAreMemberwise)
{
  PlatformHeaderUD header(3, nullptr);
  header.SetCallSign("Eagle");
  header.SetAttachedGOGFile("a.gog");
  PlatformHeaderUD copy(header);
  EXPECT_EQ(3u, copy.UniqueID());
  EXPECT_EQ("Eagle", copy.callSign());
  copy.SetAttachedGOGFile("b.gog");
  // The copy has its own list, so adding to it leaves the source with one file.
  EXPECT_EQ(1u, header.attachedGOGFiles().size());
}

}

namespace
{

TEST(PlatformHeaderUDTextTest, ReadsVerticalDatumsFromWordsAndNumbers)
{
  PlatformHeaderUD header(1, nullptr);
  // A number means a user datum with that offset, stored without conversion.
  EXPECT_EQ(UD_NO_ERROR, header.SetVerticalDatum("12.5"));
  EXPECT_EQ(kelCore::VERTDATUM_USER, header.verticalDatum());
  EXPECT_EQ(12.5, header.verticalDatumValue());
  EXPECT_EQ(12.5, header.dataFormat().verticalDatumValue);
  EXPECT_EQ(UD_NO_ERROR, header.SetVerticalDatum("msl"));
  EXPECT_EQ(kelCore::VERTDATUM_MSL, header.verticalDatum());
  // Choosing a named datum also resets the offset, so the 12.5 from before does not linger.
  EXPECT_EQ(0.0, header.verticalDatumValue());
  EXPECT_EQ(UD_BAD_VERTICAL_DATUM, header.SetVerticalDatum("geoid"));
  EXPECT_EQ(UD_BAD_VERTICAL_DATUM, header.SetVerticalDatum(""));
  EXPECT_EQ(kelCore::VERTDATUM_MSL, header.verticalDatum()) << "a refused word changes nothing";
}

TEST(PlatformHeaderUDTextTest, ReadsMagneticVariancesFromWordsAndNumbers)
{
  PlatformHeaderUD header(1, nullptr);
  EXPECT_EQ(UD_NO_ERROR, header.SetMagneticVariance("3.5"));
  EXPECT_EQ(kelCore::MAGVAR_USER, header.magneticVariance());
  // Text gives the variance in degrees but it is stored in radians: 3.5 degrees is about 0.0611.
  EXPECT_DOUBLE_EQ(3.5 * kelCore::DEG2RAD, header.magneticVarianceValue());
  EXPECT_EQ(kelCore::MAGVAR_USER, header.dataFormat().magneticVariance);
  EXPECT_EQ(UD_NO_ERROR, header.SetMagneticVariance("WMM"));
  EXPECT_EQ(kelCore::MAGVAR_WMM, header.magneticVariance());
  // Puts a user value in place first, so that a refused text which changed the kind or the number
  // would show up.
  EXPECT_EQ(UD_NO_ERROR, header.SetMagneticVariance("2.5"));
  // Refused texts change neither the header nor its copy.
  for (const char* text : {"compass", ""})
  {
    EXPECT_EQ(UD_BAD_MAGNETIC_VARIANCE, header.SetMagneticVariance(text)) << text;
    EXPECT_EQ(kelCore::MAGVAR_USER, header.magneticVariance()) << text;
    EXPECT_DOUBLE_EQ(2.5 * kelCore::DEG2RAD, header.magneticVarianceValue()) << text;
    EXPECT_EQ(kelCore::MAGVAR_USER, header.dataFormat().magneticVariance) << text;
    // The format's copy is checked as well, since a setter that wrote there before refusing would
    // leave the two out of step.
    EXPECT_DOUBLE_EQ(2.5 * kelCore::DEG2RAD, header.dataFormat().magneticVarianceValue) << text;
  }
}

}
