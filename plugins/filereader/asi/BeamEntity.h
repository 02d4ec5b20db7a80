#pragma once

#include <vector>
#include "plugins/filereader/asi/EntityAdapter.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/PIORVANEAntenna.h"

namespace AsiInterface
{

class BaseParser;
class Resolver;

/**
 * A beam of the file: the platform it is attached to, its header and its
 * antenna. The antenna is chosen once, by a pattern or an algorithm; polarity,
 * frequency, gain and peak power alone give the algorithm antenna of the
 * sin(x)/x shape with the other values at their defaults. The reader side
 * implements the host calls.
 */
class BeamEntity : public EntityAdapter
{
public:
  /// A beam attached to the platform of that file id.
  explicit BeamEntity(uint64_t hostId);

  std::string typeName() const override { return "Beam"; }
  void setOriginalId(uint64_t id) override = 0;
  /// Sets the name and the header's description.
  void setName(const std::string& name) override;

  uint64_t hostId() const;
  void setHostId(uint64_t id);
  void header(DOVeri::PIBeamHeader& header) const;
  void setHeader(const DOVeri::PIBeamHeader& header);

  /// Chooses a pattern antenna; true (nothing changed) when an antenna was chosen already.
  bool setPattern(PIORVANE::PIAntennaName_t patternName, const std::string& file);
  /// Chooses an algorithm antenna; true (nothing changed) when an antenna was chosen already.
  bool setAlgorithm(PIORVANE::PIAntennaAlgorithm_t algorithm);
  void setPolarity(PIORVANE::PIAntennaPolarity_t polarity);
  void setFrequency(double value);
  void setGain(double value);
  void setPeakPower(double value);
  void addArepsFilename(const std::string& file);

  PIORVANE::PIAntennaName_t patternName() const;
  PIORVANE::PIAntennaAlgorithm_t algorithm() const;
  PIORVANE::PIAntennaPolarity_t polarity() const;
  std::string patternFile() const;
  double frequency() const;
  double gain() const;
  double peakPower() const;
  std::vector<std::string> arepsFilenames() const;

  /// Sends the antenna; 0 when sent or nothing to send.
  virtual int transmitSetAntennaInfo() = 0;
  /// Creates the beam in the host (or finds it through the resolver); its host id, 0 on failure.
  virtual uint64_t transmitCreateBeam(BaseParser* parser, uint64_t hostUniqueId, Resolver* resolver,
                                      const DOVeri::PIBeamHeader& header, const DOVeri::PIBeamPoint& point,
                                      bool flag) = 0;
  /// Adds a data point; the host's result.
  virtual int transmitAddDataPoint(BaseParser* parser, uint64_t uniqueId, const DOVeri::PIBeamPoint& point) = 0;
  /// Sends the propagation files; 0 when sent or nothing to send.
  virtual int transmitArepsPattern() = 0;
  /// Points the beam at a target from the time on.
  virtual int transmitSetTarget(uint64_t beamUniqueId, uint64_t targetUniqueId, double time) = 0;

private:
  /// Gives a beam without antenna the algorithm antenna; the lock is held.
  void applyDefaultAntenna_();

  uint64_t hostId_;
  DOVeri::PIBeamHeader header_;
  PIORVANE::PIAntennaName_t patternName_ = PIORVANE::PI_ANTNAME_NONE;
  PIORVANE::PIAntennaAlgorithm_t algorithm_ = PIORVANE::PI_ANTALGO_NONE;
  PIORVANE::PIAntennaPolarity_t polarity_ = PIORVANE::PI_POLARITY_UNKNOWN;
  std::string patternFile_;
  double frequency_ = 7000.0;
  double gain_ = 20.0;
  double peakPower_ = 2000.0;
  bool antennaChosen_ = false;
  std::vector<std::string> arepsFiles_;
};

}
