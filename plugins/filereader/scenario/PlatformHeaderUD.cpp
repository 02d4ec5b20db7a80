/*
 * Validates and stores what describes a platform as a whole, turning keyword text into datums,
 * frames and offsets. The frame and datum setters write the header's own field and the same field
 * of its private data format, because PlatformUD reads some from one and some from the other. Text
 * setters parse into local variables first, so a refused text leaves both copies unchanged.
 */
#include "plugins/filereader/scenario/PlatformHeaderUD.h"

#include <algorithm>
#include <cmath>
#include "plugins/filereader/support/SdkAdapter.h"
#include "core/extras/AngleStrings.h"
#include "utils/asilines/AsiTextChecks.h"
#include "core/text/NumberUtils.h"
#include "utils/units/DatumKeywords.h"

namespace
{

/// The default 3-D model of each platform type 0 to 12; any other type gets "O".
constexpr const char* DEFAULT_MODELS[] = {"UnknownV", "uss_arleigh_burke_class_ddg", "uss_los_angeles_ssn_688",
  "f-16c_falcon", "SBIRS", "sh-60b_seahawk", "aim-9_sidewinder", "mk_214_seduction_chaff", "buoy", "x",
  "hmmwv_m1025_camo", "satdish", "mk-46"};
// Derived from the table, so adding a model extends the accepted type range by itself.
constexpr int MODEL_COUNT = sizeof(DEFAULT_MODELS) / sizeof(DEFAULT_MODELS[0]);

/// An offset angle in degrees wrapped into (-180, 180].
double wrapOffset(double degrees)
{
  // Angles within 180 degrees either way come back untouched. Beyond that, 270 gives -90, -190
  // becomes 170 after adding 360, and 540 is first reduced to 180, which stays.
  if (std::fabs(degrees) <= 180.0)
    return degrees;
  if (degrees < 0.0 || degrees >= 360.0)
  {
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0.0)
      degrees += 360.0;
  }
  return degrees > 180.0 ? degrees - 360.0 : degrees;
}

}

PlatformHeaderUD::PlatformHeaderUD(uint64_t uniqueId, const DataFormatUD* format) : ObjectHeaderUD(uniqueId)
{
  if (!format)
    return;
  // The copy comes first because the header fields below are filled from it; a null format leaves
  // the initial values.
  dataFormat_ = *format;
  coordSystem_ = dataFormat_.coordSystem;
  converter_ = dataFormat_.refOrigin;
  verticalDatum_ = dataFormat_.verticalDatum;
  verticalDatumValue_ = dataFormat_.verticalDatumValue;
  magneticVariance_ = dataFormat_.magneticVariance;
  magneticVarianceValue_ = dataFormat_.magneticVarianceValue;
}

ErrorCodesUD PlatformHeaderUD::SetCallSign(const std::string& name)
{
  if (name.empty())
    return UD_BAD_CALLSIGN;
  callSign_ = name;
  return UD_NO_ERROR;
}

ErrorCodesUD PlatformHeaderUD::SetIconName(const std::string& name, int platformType)
{
  if (name.empty())
    return UD_BAD_ICON_NAME;
  // Type 3 turns "0" into "f-16c_falcon"; types -1 and 13 lie outside the table and give "O".
  if (name == "0")
    iconName_ = platformType >= 0 && platformType < MODEL_COUNT ? DEFAULT_MODELS[platformType] : "O";
  else
    iconName_ = name;
  return UD_NO_ERROR;
}

void PlatformHeaderUD::SetCoordSystem(UTILS::ECoordSystemType system)
{
  // PlatformUD::AddState converts input by the format's system, while _AddState uses the header's
  // to decide on datum conversion, so the two must agree.
  coordSystem_ = system;
  dataFormat_.coordSystem = system;
}

void PlatformHeaderUD::SetCoordSystem(const std::string& text)
{
  SetCoordSystem(sdkAdapter::toCoordinateSystem(checkCoordSystem(text)));
}

void PlatformHeaderUD::LatLonAlt(double latitude, double longitude, double altitude, bool force)
{
  // The comparison is exact; any difference in one of the three values sets the origin again.
  if (!force && converter_.hasReferenceOrigin() && converter_.referenceLat() == latitude &&
    converter_.referenceLon() == longitude && converter_.referenceAlt() == altitude)
    return;
  converter_.setReferenceOrigin(latitude, longitude, altitude);
  dataFormat_.refOrigin.setReferenceOrigin(latitude, longitude, altitude);
}

void PlatformHeaderUD::SetReferenceLLA(const kelCore::CoordinateConverter* converter)
{
  if (!converter || !converter->hasReferenceOrigin())
    return;
  converter_ = *converter;
  dataFormat_.refOrigin = *converter;
}

void PlatformHeaderUD::SetTangentPlaneOffsets(double x, double y, double angle)
{
  converter_.setTangentPlaneOffsets(x, y, angle);
  dataFormat_.refOrigin.setTangentPlaneOffsets(x, y, angle);
}

ErrorCodesUD PlatformHeaderUD::SetSaveBgn(double time)
{
  // Kept in the format only. PlatformUD::Save works with the save window of the format passed to
  // it, not with this one.
  dataFormat_.saveBgn = time;
  return UD_NO_ERROR;
}

ErrorCodesUD PlatformHeaderUD::SetSaveEnd(double time)
{
  dataFormat_.saveEnd = time;
  return UD_NO_ERROR;
}

void PlatformHeaderUD::SetVerticalDatum(kelCore::VerticalDatum datum, double value)
{
  // The value counts only for a user datum: repeating a named datum with another value changes
  // nothing, while a user datum going from 10 to 12 is stored.
  if (datum == verticalDatum_ && (datum != kelCore::VERTDATUM_USER || value == verticalDatumValue_))
    return;
  verticalDatum_ = datum;
  verticalDatumValue_ = value;
  dataFormat_.verticalDatum = datum;
  dataFormat_.verticalDatumValue = value;
}

void PlatformHeaderUD::SetMagneticVariance(kelCore::MagneticVariance variance, double value)
{
  magneticVariance_ = variance;
  magneticVarianceValue_ = value;
  dataFormat_.magneticVariance = variance;
  dataFormat_.magneticVarianceValue = value;
}

ErrorCodesUD PlatformHeaderUD::SetVerticalDatum(const std::string& text)
{
  if (text.empty())
    return UD_BAD_VERTICAL_DATUM;
  // A numeric text such as "12.5" keeps this user datum with value 12.5; a recognised word
  // replaces the datum and leaves the value 0.
  kelCore::VerticalDatum datum = kelCore::VERTDATUM_USER;
  double value = 0.0;
  if (kelCore::stringIsRealNumber(text, true, true))
  {
    if (!kelCore::isValidNumber(text, value, true))
      return UD_BAD_VERTICAL_DATUM;
  }
  else if (!UTILS::getVerticalDatum(&datum, text))
    return UD_BAD_VERTICAL_DATUM;
  SetVerticalDatum(datum, value);
  return UD_NO_ERROR;
}

ErrorCodesUD PlatformHeaderUD::SetMagneticVariance(const std::string& text)
{
  // The text is read aside: a refused one leaves the header and its format copy as they were, so
  // that the states added after it are still converted from the variance the copy writes.
  if (text.empty())
    return UD_BAD_MAGNETIC_VARIANCE;
  kelCore::MagneticVariance variance = kelCore::MAGVAR_USER;
  double value = 0.0;
  if (kelCore::stringIsRealNumber(text, true, true))
  {
    if (kelCore::getAngleFromDegreeString(text, true, value) != 0)
      return UD_BAD_MAGNETIC_VARIANCE;
  }
  else if (!UTILS::getMagVar(&variance, text))
    return UD_BAD_MAGNETIC_VARIANCE;
  SetMagneticVariance(variance, value);
  return UD_NO_ERROR;
}

ErrorCodesUD PlatformHeaderUD::SetReferenceTimeECI(double time)
{
  // Both ends of the day are accepted, so 0 and 86400 are stored.
  if (time < 0.0 || time > 86400.0)
    return UD_BAD_ECI_REF_TIME;
  referenceTimeECI_ = time;
  // Tells PlatformUD::GetReferenceTimeECI that the platform has its own time, so the scenario's is
  // not taken over.
  referenceTimeECISet_ = true;
  return UD_NO_ERROR;
}

void PlatformHeaderUD::SetCourseOffset(float degrees)
{
  orientationOffset_[0] = static_cast<float>(wrapOffset(degrees));
}

void PlatformHeaderUD::SetPitchOffset(float degrees)
{
  // Wrapping comes before clamping: 350 becomes -10 and is kept, 100 is cut to 90, and 270 becomes
  // -90. Clamping first would turn 350 into 90.
  orientationOffset_[1] = static_cast<float>(std::clamp(wrapOffset(degrees), -90.0, 90.0));
}

void PlatformHeaderUD::SetRollOffset(float degrees)
{
  orientationOffset_[2] = static_cast<float>(wrapOffset(degrees));
}

ErrorCodesUD PlatformHeaderUD::SetAttachedGOGFile(const std::string& fileName)
{
  if (fileName.empty())
    return UD_GOG_NOT_FOUND;
  // Names are compared as text, so two spellings of one path are both attached.
  if (std::find(attachedGOGFiles_.begin(), attachedGOGFiles_.end(), fileName) == attachedGOGFiles_.end())
    attachedGOGFiles_.push_back(fileName);
  return UD_NO_ERROR;
}

ErrorCodesUD PlatformHeaderUD::SetAttachedGOGFile(const std::vector<std::string>* fileNames)
{
  if (!fileNames)
    return UD_GOG_NOT_FOUND;
  // Empty names are skipped rather than reported, and an empty list is accepted.
  for (const std::string& fileName : *fileNames)
    if (!fileName.empty())
      SetAttachedGOGFile(fileName);
  return UD_NO_ERROR;
}

void PlatformHeaderUD::modifyFileNames(UTILS::FileNamePathType pathType, const std::string& base)
{
  attachedGOGFiles_ = UTILS::convertFileNames(attachedGOGFiles_, pathType, base);
}

void PlatformHeaderUD::setPositionOffset(double x, double y, double z)
{
  positionOffset_[0] = x;
  positionOffset_[1] = y;
  positionOffset_[2] = z;
}
