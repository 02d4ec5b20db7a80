#pragma once

#include <memory>
#include <string>
#include "core/extras/PolarityType.h"
#include "core/extras/RCSLUT.h"

/**
 * A radar-cross-section table held by the scenario model: a platform's signature by frequency,
 * aspect and polarisation. The table may be absent; queries then give -300 dB, 1e-30 square
 * metres and type 0.
 */
class RadarCrossSectionUD
{
public:
  virtual ~RadarCrossSectionUD() = default;

  /// The table's type (1 for a look-up table), or 0 without a table.
  int getType() const { return table_ ? table_->type() : 0; }
  virtual float getRCSdB(float frequency, double azimuth, double elevation, kelCore::PolarityType polarity) = 0;
  virtual float getRCSsm(float frequency, double azimuth, double elevation, kelCore::PolarityType polarity) = 0;
  /// Reads the file into the table: 0 on success.
  virtual int LoadRCSFile(const std::string& fileName) = 0;
  /// The table, which carries the name of its file; may be null.
  const kelCore::RadarCrossSection* table() const { return table_.get(); }

protected:
  std::unique_ptr<kelCore::RadarCrossSection> table_;
};

/// A radar-cross-section table read from a look-up table file (LUT, SADM or XPATCH text).
class RCSLUTUD : public RadarCrossSectionUD
{
public:
  /// An empty look-up table.
  RCSLUTUD() { table_ = std::make_unique<kelCore::RCSLUT>(); }

  float getRCSdB(float frequency, double azimuth, double elevation, kelCore::PolarityType polarity) override;
  float getRCSsm(float frequency, double azimuth, double elevation, kelCore::PolarityType polarity) override;
  /// 1 without a table.
  int LoadRCSFile(const std::string& fileName) override;
  /// Records the file's name without reading it.
  void setFileName(const std::string& fileName);

  /// Statistics of the loaded values (dBsm) and the fluctuation scale; 0 without a table.
  float getModulation() const;
  float getMean() const;
  float getMedian() const;
  float getMin() const;
  float getMax() const;
  void setModulation(float modulation);

private:
  kelCore::RCSLUT* lut_() const { return static_cast<kelCore::RCSLUT*>(table_.get()); }
};
