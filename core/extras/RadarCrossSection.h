#pragma once

#include <string>
#include "core/extras/PolarityType.h"

namespace kelCore
{

/// A radar cross-section pattern: how large a platform looks to a radar by frequency (MHz),
/// aspect (azimuth and elevation relative to the body, radians) and polarisation.
class RadarCrossSection
{
public:
  virtual ~RadarCrossSection();

  /// The kind of pattern: 0 here.
  virtual int type() const;
  /// The value in dBsm.
  virtual float RCSdB(float frequency, double azimuth, double elevation, PolarityType polarity) = 0;
  /// The value in square metres.
  virtual float RCSsm(float frequency, double azimuth, double elevation, PolarityType polarity) = 0;
  /// Loads the pattern from a file: 0 on success, 1 on failure.
  virtual int loadRCSFile(const std::string& path) = 0;

  /// The path of the pattern's file.
  const std::string& fileName() const { return fileName_; }
  void setFileName(const std::string& fileName) { fileName_ = fileName; }

protected:
  std::string fileName_;
};

}
