/*
 * Parses one azimuth, elevation and range pointing into a beam point, with the angles held in
 * radians. The beam's header is consulted first, since a beam whose kind is already target takes
 * no such points.
 */
#include "plugins/filereader/asi/BeamDataRAE.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BeamDataRAE::BeamDataRAE(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_BEAMDATARAE, std::move(scenario))
{
}

void BeamDataRAE::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(6, tokens.size()) ||
      parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, point_.time))
    return;
  BeamEntity* beam = getBeam_(tokens[1], beamId_);
  if (beam == nullptr)
    return;
  DOVeri::PIBeamHeader header;
  beam->header(header);
  if (header.beamType == DOVeri::PI_BEAMTYPE_TARGET)
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Target Beam cannot have BeamDataRAE commands");
    return;
  }
  const bool degrees = scenario_->isDegrees();
  // The chain stops at the first bad value, and one message serves all three; 450 degrees of
  // azimuth becomes pi/2.
  if (radianConvert_(degrees, ZERO_TO_TWO_PI, tokens[3], point_.azimuth) ||
      radianConvert_(degrees, MINUS_PI_TO_PI, tokens[4], point_.elevation) ||
      !kelCore::isValidNumber(tokens[5], point_.length, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid BeamRAE coordinate");
    return;
  }
  // A negative range sets the warning flag but stays in point_.
  if (point_.length < 0.0)
    setMessage(ZADezuri::NOTIFY_WARN, "Beam range must be >= 0");
}

}
