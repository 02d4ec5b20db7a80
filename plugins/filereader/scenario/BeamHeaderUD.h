#pragma once

#include <memory>
#include <string>
#include <vector>
#include "core/extras/AntennaStrings.h"
#include "core/extras/PolarityType.h"
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/EnumerationNamesUD.h"
#include "plugins/filereader/scenario/ObjectHeaderUD.h"
#include "utils/files/FilePathConversion.h"

/// The antenna of a beam: pattern name and type, gain (linear power ratio), peak power (watts),
/// wavelength (metres) and polarity.
struct AntennaInfoUD
{
  std::string name = kelCore::ANTENNA_STRING_ALGORITHM_SINXX;
  std::string patternType = "ALGORITHM";
  double gain = 100.0;
  double peakPower = 2000.0;
  double wavelength = 0.04281464960511846;
  kelCore::PolarityType polarity = kelCore::POLARITY_UNKNOWN;
};

/**
 * The static description of one beam: description, beam type (scan pattern, which selects the
 * beam's motion container), vertical and horizontal widths, pointing and body offsets, the
 * missile-offset flag, AREPS pattern files and an optional antenna. Setters convert degrees to
 * radians, decibels to ratios and megahertz to wavelengths (at 299702547.23582923 m/s).
 */
class BeamHeaderUD : public ObjectHeaderUD
{
public:
  /// The description "Beam <id>", type 9, widths of 1 degree, no antenna.
  explicit BeamHeaderUD(uint64_t uniqueId);
  /// Copies everything but the missile-offset flag, which starts false.
  BeamHeaderUD(const BeamHeaderUD& other);
  /// Copies everything but the missile-offset flag; a source without antenna leaves the own one.
  BeamHeaderUD& operator=(const BeamHeaderUD& other);
  virtual ~BeamHeaderUD() = default;

  /// 87 for an empty text.
  int SetDesc(const std::string& description);
  /// 16 for an empty text; a name of no beam type gives type 9.
  int SetBeamType(const std::string& name);
  /// The vertical width wrapped into [-pi, pi]; a (near-)zero width becomes 1 degree.
  void SetVBW(double radians);
  void SetVBWDeg(double degrees);
  /// The horizontal width wrapped into (0, 2pi]; a (near-)zero width is the full circle.
  void SetHBW(double radians);
  void SetHBWDeg(double degrees);

  /// 18 for an empty name; 19, with a message, without pattern type or for an unknown algorithm.
  int SetAntName(const std::string& name);
  /// 20, with a message, for an unknown pattern type.
  int SetAntAlgo(const std::string& patternType);
  int SetAntGain(double decibels);
  /// The gain in decibels; 20 without antenna.
  double AntGain() const;
  /// A power of 0 or less is replaced, with a warning, by 2000 W.
  int SetAntPower(double watts);
  /// A frequency of 0 or less is replaced, with a warning, by 7000 MHz.
  int SetAntFreq(double megahertz);
  /// The frequency in megahertz; 7000 without antenna.
  double AntFreq() const;
  int SetAntPolarity(kelCore::PolarityType polarity);
  kelCore::PolarityType AntPolarity() const;
  /// Name and pattern type unchecked, then the gain, power, frequency and polarity setters.
  int SetAntInfo(const std::string& name, const std::string& patternType, double gainDb, double peakPowerW,
    double frequencyMHz, kelCore::PolarityType polarity);
  /// 17 for an empty name; a name already listed is not added again.
  int SetAREPSFile(const std::string& file);
  /// 17 for a null list; appends every non-empty name not yet listed.
  int SetAREPSFile(const std::vector<std::string>* files);

  /// Rewrites the AREPS file names, and the antenna's pattern file name, into the path form.
  void modifyFileNames(UTILS::FileNamePathType pathType, const std::string& directory);

  /// The antenna, or null before the first antenna setter.
  const AntennaInfoUD* antenna() const { return antenna_.get(); }
  const std::string& Desc() const { return description_; }

  UTILS::ScanPattern_t beamType = UTILS::SP_LINEAR;
  bool bodyOffsetSet = false;
  double bodyOffset[3] = {0.0, 0.0, 0.0};  ///< beam origin in the host's body frame
  double azimuthOffset = 0.0;              ///< radians, added to every azimuth the beam reports
  double elevationOffset = 0.0;            ///< radians, added to every elevation the beam reports
  double rollOffset = 0.0;                 ///< radians, stored and written only
  bool missileOffset = false;
  double verticalBeamWidth = kelCore::DEG2RAD;
  double horizontalBeamWidth = kelCore::DEG2RAD;
  std::vector<std::string> arepsFiles;

private:
  AntennaInfoUD& ensureAntenna_();
  void copyFrom_(const BeamHeaderUD& other);

  std::unique_ptr<AntennaInfoUD> antenna_;
  std::string description_;
};
