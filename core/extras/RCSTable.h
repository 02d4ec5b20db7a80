#pragma once

#include <map>
#include <memory>
#include "core/extras/PolarityType.h"

namespace kelCore
{

/// One azimuth cut of a radar cross-section pattern: values (square metres) by azimuth (radians)
/// at one frequency, elevation and polarisation. Between samples the value is interpolated
/// linearly; outside them it is the edge value (the cut is not periodic).
class RCSTable
{
public:
  RCSTable(float frequency, float elevation, PolarityType polarity);
  virtual ~RCSTable();

  /// Files the value under the azimuth, replacing an earlier one.
  void setRCS(float azimuth, float value) { azimMap_[azimuth] = value; }
  /// The value at the azimuth; 1e-30 for an empty cut.
  float RCS(double azimuth) const;

  float frequency() const { return freq_; }
  float elevation() const { return elev_; }
  PolarityType polarity() const { return polarity_; }
  const std::map<float, float>& azimuths() const { return azimMap_; }

private:
  float freq_ = 0.0f;
  float elev_ = 0.0f;
  PolarityType polarity_ = POLARITY_UNKNOWN;
  std::map<float, float> azimMap_;
};

/// The cuts of one frequency by elevation (radians), owned.
class ELEVMAP : public std::map<float, std::unique_ptr<RCSTable>>
{
};

/// The elevations of one polarisation by frequency (MHz), owned.
class FREQMAP : public std::map<float, std::unique_ptr<ELEVMAP>>
{
};

}
