/*
 * Holds a beam's host platform, header and antenna settings, which the keyword commands fill in
 * and createBeam_ later draws on. The accessors take mutex_ for the length of one call and give
 * out copies, so a caller keeps no reference into guarded data. An explicit pattern or algorithm
 * can be chosen once; antennaChosen_ records that.
 */
#include "plugins/filereader/asi/BeamEntity.h"

namespace AsiInterface
{

using Lock = std::lock_guard<std::mutex>;

BeamEntity::BeamEntity(uint64_t hostId) : hostId_(hostId) {}

// The base call finishes before the lock is taken: a std::mutex must not be locked again by the
// thread holding it.
void BeamEntity::setName(const std::string& name)
{
  EntityAdapter::setName(name);
  Lock lock(mutex_);
  header_.description = name;
}

uint64_t BeamEntity::hostId() const
{
  Lock lock(mutex_);
  return hostId_;
}

void BeamEntity::setHostId(uint64_t id)
{
  Lock lock(mutex_);
  hostId_ = id;
}

void BeamEntity::header(DOVeri::PIBeamHeader& header) const
{
  Lock lock(mutex_);
  header = header_;
}

void BeamEntity::setHeader(const DOVeri::PIBeamHeader& header)
{
  Lock lock(mutex_);
  header_ = header;
}

bool BeamEntity::setPattern(PIORVANE::PIAntennaName_t patternName, const std::string& file)
{
  Lock lock(mutex_);
  if (antennaChosen_)
    return true;
  patternName_ = patternName;
  patternFile_ = file;
  antennaChosen_ = true;
  return false;
}

bool BeamEntity::setAlgorithm(PIORVANE::PIAntennaAlgorithm_t algorithm)
{
  Lock lock(mutex_);
  if (antennaChosen_)
    return true;
  patternName_ = PIORVANE::PI_ANTNAME_ALGORITHM;
  algorithm_ = algorithm;
  antennaChosen_ = true;
  return false;
}

// Callers hold mutex_, so it is not locked here. antennaChosen_ stays false, which lets a later
// setPattern or setAlgorithm still replace this default. For example, setGain(30.0) on a new beam
// gives the sin(x)/x antenna with gain 30, frequency 7000 and peak power 2000; a following
// setPattern succeeds and keeps the gain.
void BeamEntity::applyDefaultAntenna_()
{
  if (patternName_ != PIORVANE::PI_ANTNAME_NONE)
    return;
  patternName_ = PIORVANE::PI_ANTNAME_ALGORITHM;
  algorithm_ = PIORVANE::PI_ANTALGO_SINXX;
}

void BeamEntity::setPolarity(PIORVANE::PIAntennaPolarity_t polarity)
{
  Lock lock(mutex_);
  applyDefaultAntenna_();
  polarity_ = polarity;
}

void BeamEntity::setFrequency(double value)
{
  Lock lock(mutex_);
  applyDefaultAntenna_();
  frequency_ = value;
}

void BeamEntity::setGain(double value)
{
  Lock lock(mutex_);
  applyDefaultAntenna_();
  gain_ = value;
}

void BeamEntity::setPeakPower(double value)
{
  Lock lock(mutex_);
  applyDefaultAntenna_();
  peakPower_ = value;
}

void BeamEntity::addArepsFilename(const std::string& file)
{
  Lock lock(mutex_);
  arepsFiles_.push_back(file);
}

PIORVANE::PIAntennaName_t BeamEntity::patternName() const
{
  Lock lock(mutex_);
  return patternName_;
}

PIORVANE::PIAntennaAlgorithm_t BeamEntity::algorithm() const
{
  Lock lock(mutex_);
  return algorithm_;
}

PIORVANE::PIAntennaPolarity_t BeamEntity::polarity() const
{
  Lock lock(mutex_);
  return polarity_;
}

std::string BeamEntity::patternFile() const
{
  Lock lock(mutex_);
  return patternFile_;
}

double BeamEntity::frequency() const
{
  Lock lock(mutex_);
  return frequency_;
}

double BeamEntity::gain() const
{
  Lock lock(mutex_);
  return gain_;
}

double BeamEntity::peakPower() const
{
  Lock lock(mutex_);
  return peakPower_;
}

std::vector<std::string> BeamEntity::arepsFilenames() const
{
  Lock lock(mutex_);
  return arepsFiles_;
}

}
