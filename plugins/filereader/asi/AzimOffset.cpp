/*
 * Reads a beam's azimuth offset in stage 1 and writes it straight into the beam's header, keeping
 * nothing in the command.
 */
#include "plugins/filereader/asi/AzimOffset.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

AzimOffset::AzimOffset(std::shared_ptr<ScenarioProvider> scenario) : BeamParser(ASI_AZIMOFFSET, std::move(scenario)) {}

void AzimOffset::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  BeamEntity* beam = getBeam_(tokens[1], id);
  if (beam == nullptr)
    return;
  double degrees = 0.0;
  if (!kelCore::isValidNumber(tokens[2], degrees, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid azimuth offset");
    return;
  }
  // The header takes radians: 90 degrees becomes about 1.5708, and 450 is not folded back to 90.
  const double offset = degrees * 0.017453292519943295;
  changeHeader_(*beam, [offset](DOVeri::PIBeamHeader& header) { header.azimuthOffset = offset; });
}

}
