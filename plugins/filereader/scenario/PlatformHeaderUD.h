#pragma once

#include <string>
#include <vector>
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/ObjectHeaderUD.h"
#include "utils/files/FilePathConversion.h"

/**
 * What describes a platform as a whole: call sign, the name of its 3-D model, the frame its
 * positions are given in (coordinate system and a converter with reference origin and tangent
 * plane), vertical datum, magnetic variance, reference ECI time, the model's position and
 * orientation offsets, its attached overlay files, and a private copy of the data format used
 * when the platform is written. The coordinate system, converter and datums are kept twice, in
 * the header and in its data format, and every setter writes both.
 */
class PlatformHeaderUD : public ObjectHeaderUD
{
public:
  /// All fields at their initial values; with a format, the data format and the header's frame
  /// and datums are taken from it (the reference ECI time is not).
  PlatformHeaderUD(uint64_t uniqueId, const DataFormatUD* format);
  PlatformHeaderUD(const PlatformHeaderUD&) = default;
  PlatformHeaderUD& operator=(const PlatformHeaderUD&) = default;
  virtual ~PlatformHeaderUD() = default;

  /// 89 for an empty name, else 0.
  ErrorCodesUD SetCallSign(const std::string& name);
  /// 90 for an empty name; the name "0" picks the default model of the platform type.
  ErrorCodesUD SetIconName(const std::string& name, int platformType);
  void SetCoordSystem(UTILS::ECoordSystemType system);
  /// The system a word names ("NWU", "ENU", "LLA", "ECEF", "XEAST", "GTP", "ECI" in any case, LLA for an
  /// empty text, NED for any other word); never fails.
  void SetCoordSystem(const std::string& text);
  /// Sets the reference origin of both converters, unless (without force) it already is that origin.
  void LatLonAlt(double latitude, double longitude, double altitude, bool force);
  /// Both converters become copies of one that has a reference origin; nothing otherwise.
  void SetReferenceLLA(const kelCore::CoordinateConverter* converter);
  void SetTangentPlaneOffsets(double x, double y, double angle);
  ErrorCodesUD SetSaveBgn(double time);
  ErrorCodesUD SetSaveEnd(double time);
  /// Stores datum and value unless they are already in force.
  void SetVerticalDatum(kelCore::VerticalDatum datum, double value);
  void SetMagneticVariance(kelCore::MagneticVariance variance, double value);
  /// A number is a user datum of that offset, a word names the datum: 13 for an empty or unknown text.
  ErrorCodesUD SetVerticalDatum(const std::string& text);
  /// A number is a user variance of that many degrees, a word names the variance: 14 for an empty or
  /// unknown text, which changes nothing.
  ErrorCodesUD SetMagneticVariance(const std::string& text);
  /// 55 for a time outside 0 to 86400 (nothing changes), else 0.
  ErrorCodesUD SetReferenceTimeECI(double time);
  /// The model's angular offsets in degrees: course and roll end in (-180, 180], pitch in [-90, 90].
  void SetCourseOffset(float degrees);
  void SetPitchOffset(float degrees);
  void SetRollOffset(float degrees);
  /// 12 for an empty name; a name already attached is not added again.
  ErrorCodesUD SetAttachedGOGFile(const std::string& fileName);
  /// 12 for a null list; appends every non-empty name not yet attached, in order.
  ErrorCodesUD SetAttachedGOGFile(const std::vector<std::string>* fileNames);
  /// Rewrites the attached file names into the path form (relative ones to `base`).
  void modifyFileNames(UTILS::FileNamePathType pathType, const std::string& base);

  const std::string& callSign() const { return callSign_; }
  const std::string& iconName() const { return iconName_; }
  UTILS::ECoordSystemType coordSystem() const { return coordSystem_; }
  kelCore::VerticalDatum verticalDatum() const { return verticalDatum_; }
  double verticalDatumValue() const { return verticalDatumValue_; }
  kelCore::MagneticVariance magneticVariance() const { return magneticVariance_; }
  double magneticVarianceValue() const { return magneticVarianceValue_; }
  double referenceTimeECI() const { return referenceTimeECI_; }
  bool referenceTimeECISet() const { return referenceTimeECISet_; }
  const kelCore::CoordinateConverter& converter() const { return converter_; }
  const DataFormatUD& dataFormat() const { return dataFormat_; }
  /// Replaces the data format copy as a whole (the platform's save merges the scenario's into it
  /// for its own duration).
  void setDataFormat(const DataFormatUD& format) { dataFormat_ = format; }
  const double* positionOffset() const { return positionOffset_; }
  /// The position offset of the model, as the "PlatformOffset" keyword gives it.
  void setPositionOffset(double x, double y, double z);
  const float* orientationOffset() const { return orientationOffset_; }
  const std::vector<std::string>& attachedGOGFiles() const { return attachedGOGFiles_; }

private:
  double positionOffset_[3] = {0.0, 0.0, 0.0};
  float orientationOffset_[3] = {0.0f, 0.0f, 0.0f};
  UTILS::ECoordSystemType coordSystem_ = UTILS::CS_LLA;
  kelCore::VerticalDatum verticalDatum_ = kelCore::VERTDATUM_WGS84;
  double verticalDatumValue_ = 0.0;
  kelCore::MagneticVariance magneticVariance_ = kelCore::MAGVAR_TRUE;
  double magneticVarianceValue_ = 0.0;
  double referenceTimeECI_ = 0.0;
  bool referenceTimeECISet_ = false;
  kelCore::CoordinateConverter converter_;
  std::string callSign_;
  std::string iconName_;
  DataFormatUD dataFormat_;
  std::vector<std::string> attachedGOGFiles_;
};
