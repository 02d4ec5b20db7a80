#pragma once

#include <cfloat>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "core/extras/RCSTable.h"
#include "core/extras/RadarCrossSection.h"
#include "core/extras/RandomVariables.h"

namespace kelCore
{

/// A radar cross-section pattern held as look-up tables: by polarisation, frequency (MHz, nearest
/// tabulated, never interpolated) and elevation (radians, interpolated linearly between the two
/// bracketing cuts), each cut holding values (square metres) by azimuth (interpolated linearly, not
/// periodic). Queries outside the tables take the nearest edge. A pattern may mirror its azimuths
/// (table type 2) or add a random fluctuation (table type 0). Loads the LUT, SADM and XPATCH text
/// formats, detected by their first token, and keeps the mean, median, minimum and maximum (dBsm)
/// of the loaded values. A look-up rewrites a small cache of the last two elevations, so one
/// pattern serves one thread at a time.
class RCSLUT : public RadarCrossSection
{
public:
  using PolarityMap = std::map<PolarityType, std::unique_ptr<FREQMAP>>;

  RCSLUT();
  ~RCSLUT() override;

  /// 1.
  int type() const override;
  /// The value in dBsm; -300 for a value of 0 or less.
  float RCSdB(float frequency, double azimuth, double elevation, PolarityType polarity) override;
  /// The value in square metres; 1e-30 when the pattern holds nothing for the polarisation.
  float RCSsm(float frequency, double azimuth, double elevation, PolarityType polarity) override;
  /// Opens the file, records its path and loads it: 0 on success, 1 on failure (reported).
  int loadRCSFile(const std::string& path) override;
  /// Loads a pattern from a stream positioned at its start, detecting the format; the stream must seek.
  int loadRCSFile(std::istream& in);

  const std::string& patternTitle() const { return patternTitle_; }
  int tableType() const { return tableType_; }
  int distributionFunction() const { return distributionFunction_; }
  float modulation() const { return modulation_; }
  void setModulation(float modulation) { modulation_ = modulation; }
  float mean() const { return mean_; }
  float median() const { return median_; }
  float min() const { return min_; }
  float max() const { return max_; }
  /// The tables by polarisation, frequency and elevation.
  const PolarityMap& polarityMap() const { return polarityMap_; }

private:
  void reset_();
  /// 0 when `detected` reaches `expected`; otherwise reports the shortfall, resets and returns 1.
  int checkTokens_(unsigned long detected, unsigned long expected, const std::string& name);
  /// The table filed under exactly this key, created when missing and `create` is set; else null.
  RCSTable* getTable_(float frequency, float elevation, PolarityType polarity, bool create);
  /// Counts one loaded value (square metres) into the running statistics and the list of values.
  void countValue_(float value, std::vector<float>& values);
  /// Turns the running statistics of the loaded values into dBsm and sets the median.
  void computeStatistics_(std::vector<float>* values);
  /// Table selection and elevation interpolation for normalised angles; no fluctuation.
  float calcTableRCS_(float frequency, double azimuth, double elevation, PolarityType polarity);

  int loadRcsLutFile_(std::istream& in);
  int loadSADMRCSFile_(std::istream& in);
  int loadXPATCHRCSFile_(std::istream& in);

  std::string patternTitle_;
  int tableType_ = 1;
  int distributionFunction_ = 0;
  NormalVariable randomVariable_{0.0, 1.0};
  float modulation_ = 1.0f;
  float mean_ = 0.0f;
  float median_ = -300.0f;
  float min_ = FLT_MAX;
  float max_ = -FLT_MAX;
  PolarityMap polarityMap_;
  float lastFreq_ = -FLT_MAX;
  float lastElev_ = FLT_MAX;
  float prevElev_ = FLT_MAX;
  PolarityType lastPolarity_ = POLARITY_UNKNOWN;
  RCSTable* lastLowerTable_ = nullptr;
  RCSTable* prevLowerTable_ = nullptr;
  RCSTable* lastUpperTable_ = nullptr;
  RCSTable* prevUpperTable_ = nullptr;
};

}
