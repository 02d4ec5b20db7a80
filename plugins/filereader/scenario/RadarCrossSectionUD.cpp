/*
 * Forwards queries, loading and statistics to the look-up table held by the base class, and gives
 * fixed answers when there is none.
 */
#include "plugins/filereader/scenario/RadarCrossSectionUD.h"

float RCSLUTUD::getRCSdB(float frequency, double azimuth, double elevation, kelCore::PolarityType polarity)
{
  // The two fallback values describe the same signature: -300 dB is 10 to the power of -300/10,
  // which is 1e-30 square metres.
  return table_ ? table_->RCSdB(frequency, azimuth, elevation, polarity) : -300.0f;
}

float RCSLUTUD::getRCSsm(float frequency, double azimuth, double elevation, kelCore::PolarityType polarity)
{
  return table_ ? table_->RCSsm(frequency, azimuth, elevation, polarity) : 1e-30f;
}

int RCSLUTUD::LoadRCSFile(const std::string& fileName)
{
  // Without a table the result is 1, which callers that test for nonzero take as a failed load.
  return table_ ? table_->loadRCSFile(fileName) : 1;
}

void RCSLUTUD::setFileName(const std::string& fileName)
{
  if (table_)
    table_->setFileName(fileName);
}

float RCSLUTUD::getModulation() const
{
  return table_ ? lut_()->modulation() : 0.0f;
}

float RCSLUTUD::getMean() const
{
  return table_ ? lut_()->mean() : 0.0f;
}

float RCSLUTUD::getMedian() const
{
  return table_ ? lut_()->median() : 0.0f;
}

float RCSLUTUD::getMin() const
{
  return table_ ? lut_()->min() : 0.0f;
}

float RCSLUTUD::getMax() const
{
  return table_ ? lut_()->max() : 0.0f;
}

void RCSLUTUD::setModulation(float modulation)
{
  if (table_)
    lut_()->setModulation(modulation);
}
